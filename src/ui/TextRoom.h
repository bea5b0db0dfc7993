// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// How much room a control's text lacks in its own font: what a window that
// places its controls itself must add so that no caption is cut.
#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace tasselio {

// The width and height by which the control's text (with its icon, for a
// button) overflows the rectangle the style draws it in: the contents of a
// label, button, check box or radio button, a field's line (and the text of
// a field the user cannot edit), a combo box's field for its longest entry, a group box's title
// above its first control, a tool bar's buttons. Zero where it fits or there is no text.
QSize textShortfall(const QWidget& control);

// Keeps a label or a field at least as wide as the widest of the texts it may
// come to show, so that a window fitted to its texts leaves room for them.
void reserveRoomFor(QWidget& control, const QStringList& texts);

} // namespace tasselio
