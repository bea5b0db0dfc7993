// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The per-user folders the program keeps its own files in or starts its
// dialogs in, by the desktop's base directory rules.
#pragma once

#include <QString>

namespace tasselio {

// The program's state folder: "tasselio" in $XDG_STATE_HOME, or in
// ~/.local/state when that variable is unset, empty or not an absolute
// path. Created, with whatever folders lead to it, readable by the user
// alone; empty when it cannot be made.
QString stateFolder();

// The user's Documents folder and Pictures folder; the home folder when
// that folder is not there.
QString documentsFolder();
QString picturesFolder();

} // namespace tasselio
