// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// F1 opens the help topic of the focused widget, or of its window: each
// window (and any widget with a topic of its own) carries a context number.
#pragma once

class QWidget;

namespace tasselio {

class HelpViewer;

// Gives widget the help context number. For a window this also adds the F1
// shortcut; a child widget must already sit in its window, whose own
// context it overrides while it has the focus. help must outlive the window.
void installHelpContext(QWidget* widget, int context, HelpViewer& help);

// The context F1 would open with focus inside window: that of the nearest
// widget from focus up to window that has one; 0 when none has.
int helpContextFor(const QWidget* focus, const QWidget* window);

} // namespace tasselio
