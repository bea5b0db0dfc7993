// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's side of the puzzle file: the model written as a file's
// contents, and a puzzle read from a file applied to the model, the tables
// and the containers, with the messages of a load that fails.
#pragma once

#include "io/PuzzleFile.h"

namespace tasselio {

struct AppContext;

// What a save writes: the model, the tables' pieces at table coordinates
// and the containers' notes.
PuzzleFileContents contentsOfModel(const AppContext& app);

// Writes the model to puzzleFilePath; the previous file stays whole when
// that fails. On success modified is 0 and the save commands are disabled;
// on failure the user is told and nothing changes. False when nothing was
// written.
bool writePuzzleFile(AppContext& app);

// Reads the file at path, chosen in the open dialog; once it is loaded it
// replaces the puzzle there was and path is the puzzle's file.
void readPuzzleFileFromDialog(AppContext& app, const QString& path);

// Reads the file named by the first command-line parameter at start-up,
// under the hourglass the main window has shown.
void readPuzzleFileFromCommandLine(AppContext& app);

// Replaces the puzzle with the one read from path and takes the hourglass
// and the status text of the load away. A picture no longer at its place
// may be looked for; the puzzle then opens modified, else unmodified. When
// the read has failed the user is told why and the puzzle there was stays
// as it was. True when the read puzzle is loaded.
bool applyPuzzleFileRead(AppContext& app, PuzzleFileRead& read, const QString& path);

} // namespace tasselio
