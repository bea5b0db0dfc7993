// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A window that is part of another one's chrome, as the status strip is part
// of the main window's, or one of its tool windows: the taskbar and the
// pager do not list it.
#pragma once

class QWidget;

namespace tasselio {

// Call before the window is first shown. Under X11 the window asks the
// window manager to leave it out each time it is shown (the window manager
// forgets a window's states when it is hidden); elsewhere nothing changes.
// The native window is made only when the window is shown, so that a tool
// window is by then known as its owner's.
void keepOffTaskbar(QWidget* window);

} // namespace tasselio
