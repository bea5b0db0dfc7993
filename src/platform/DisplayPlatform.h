// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The window system the program asks Qt for. It places its windows itself
// (the tables under the main strip, the status strip along the bottom),
// which a Wayland compositor does not let a client do, so X11 comes first;
// on a Wayland desktop that is XWayland.
#pragma once

#include <QStringList>

namespace tasselio {

// Before the application object exists. A platform the user named (in
// QT_QPA_PLATFORM, or with -platform, which Qt reads after it) stands.
void preferX11Platform();

// Before the application object exists: false when no display can be
// reached on the platform that will be asked for (no X server and no
// Wayland compositor named in the environment), so the program can say so
// instead of Qt ending it with an abort. `arguments` may name the platform
// or the display.
bool displayNamed(const QStringList& arguments);

// Around the creation of the application object: a platform that cannot
// start ends the program with `message` on standard error and exit status 1,
// where Qt would abort. Any other message goes on as before.
void exitWhenNoDisplay(const char* message);
void endExitWhenNoDisplay();

} // namespace tasselio
