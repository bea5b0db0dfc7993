// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "app/WindowPlacement.h"

#include <algorithm>

namespace tasselio {

// Works out outer frames by plain arithmetic and moves no window. The rectangle from tableArea is
// what the three arrangements share out between the two tables. Far edges are taken as left plus
// width, because QRect::right() lies one pixel short of that sum.
TableArrangement overlapped(const QRect& area) {
    return {area, area, false};
}

// The support table takes the odd pixel: a width of 1001 gives 500 and 501, without a gap.
TableArrangement sideBySide(const QRect& area) {
    const int half = area.width() / 2;
    return {{area.left(), area.top(), half, area.height()},
            {area.left() + half, area.top(), area.width() - half, area.height()},
            true};
}

// The lower table takes the odd pixel.
TableArrangement oneAboveOther(const QRect& area) {
    const int half = area.height() / 2;
    return {{area.left(), area.top(), area.width(), half},
            {area.left(), area.top() + half, area.width(), area.height() - half},
            true};
}

// Left and right margins are not added, as the work area's width is already the outer one.
QRect mainStripFrame(const QRect& workArea, int contentHeight, const QMargins& frame) {
    return {workArea.left(), workArea.top(), workArea.width(),
            contentHeight + frame.top() + frame.bottom()};
}

QRect tableArea(const QRect& mainFrame, int statusStripTop, const QRect& workArea) {
    const int top = std::max(mainFrame.top() + mainFrame.height(), workArea.top());
    const int bottom = std::min(statusStripTop, workArea.top() + workArea.height());
    const int left = std::max(mainFrame.left(), workArea.left());
    const int right =
        std::min(mainFrame.left() + mainFrame.width(), workArea.left() + workArea.width());
    // With the main frame ending at 700 and the status strip at 680, the height is 0, not -20.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

QRect inCorner(const QSize& frame, const QRect& area, Qt::Corner corner, const QRect& workArea) {
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const int left = right ? area.left() + area.width() - frame.width() : area.left();
    const int top = bottom ? area.top() + area.height() - frame.height() : area.top();
    // The clamp comes last, so it may move the frame out of the chosen corner.
    return keptInside(QRect(QPoint(left, top), frame), workArea);
}

} // namespace tasselio
