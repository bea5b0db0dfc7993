// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the program's windows go, worked out on outer frames: the main strip
// across the top of the screen's work area, the tables between it and the
// status strip, the tool windows and message boxes where they cover no menu.
#pragma once

#include "platform/FramePlacement.h"

#include <QMargins>
#include <QRect>

namespace tasselio {

struct TableArrangement {
    QRect main, support; // outer frames
    bool supportShownLast;
};

TableArrangement overlapped(const QRect& area);
TableArrangement sideBySide(const QRect& area);
TableArrangement oneAboveOther(const QRect& area);

// Across the top of the work area, as tall as the contents and the frame.
QRect mainStripFrame(const QRect& workArea, int contentHeight, const QMargins& frame);

// Below the main strip's frame down to the top of the status strip, as wide
// as the main strip, and never outside the work area.
QRect tableArea(const QRect& mainFrame, int statusStripTop, const QRect& workArea);

// A frame of the given size in one corner of area, kept in the work area.
QRect inCorner(const QSize& frame, const QRect& area, Qt::Corner corner, const QRect& workArea);

} // namespace tasselio
