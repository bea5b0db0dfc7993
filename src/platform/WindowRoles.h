// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The role a screen reader announces for each of the program's own windows:
// a frame for those that are not dialogs, which Qt would otherwise give the
// role of a plain pane.
#pragma once

namespace tasselio {

// Once is enough; later calls do nothing. Before the first window is made.
void installWindowRoles();

} // namespace tasselio
