// The window system the program asks Qt for. It places its windows itself
// (the tables under the main strip, the status strip along the bottom),
// which a Wayland compositor does not let a client do, so X11 comes first;
// on a Wayland desktop that is XWayland.
#pragma once

namespace tasselio {

// Before the application object exists. A platform the user named (in
// QT_QPA_PLATFORM, or with -platform, which Qt reads after it) stands.
void preferX11Platform();

} // namespace tasselio
