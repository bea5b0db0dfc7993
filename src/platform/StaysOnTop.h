// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A tool window that stays above the program's other windows while the
// program is in use: in the top layer while the application is active, in
// the ordinary layer while another program's window is active (so it never
// covers that window). A modal window of ours that blocks it joins it in the
// top layer, above it, so the modal window is never hidden under a window
// that takes no clicks, and the tool window still lies over the tables.
#pragma once

class QWidget;

namespace tasselio {

// The stays-on-top flag that the window carries as a widget reaches its
// native window only while the application is active; so does the same flag
// on a modal window that blocks it.
void keepAboveWhileActive(QWidget* window);

} // namespace tasselio
