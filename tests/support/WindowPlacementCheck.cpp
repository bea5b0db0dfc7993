// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "support/WindowPlacementCheck.h"

#include <QScreen>

namespace tasselio {

::testing::AssertionResult centredOnWorkAreaByFrame(const QWidget& window, bool framed) {
    const QRect frame = window.frameGeometry();
    // Without a frame both rectangles are equal, so their difference tells whether the platform
    // drew one; a mismatch with framed fails before any position is judged.
    if ((frame != window.geometry()) != framed)
        return ::testing::AssertionFailure() << (framed ? "no frame drawn" : "a frame drawn");
    const QRect work = window.screen()->availableGeometry();
    // The two offsets are added: one pixel off in x alone passes, one pixel off in both x and y
    // gives 2 and fails.
    if ((frame.center() - work.center()).manhattanLength() <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "frame at " << frame.x() << "," << frame.y() << " "
                                         << frame.width() << "x" << frame.height();
}

} // namespace tasselio
