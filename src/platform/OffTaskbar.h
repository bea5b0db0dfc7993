// A window that is part of another one's chrome, as the status strip is part
// of the main window's: the taskbar and the pager do not list it.
#pragma once

class QWidget;

namespace tasselio {

// Call before the window is first shown. Under X11 the window asks the
// window manager to leave it out; elsewhere nothing changes.
void keepOffTaskbar(QWidget* window);

} // namespace tasselio
