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

// Reads puzzleFilePath, which the open command has set after discarding the
// previous puzzle; the loaded puzzle counts as modified.
void readPuzzleFileFromDialog(AppContext& app);

// Reads the file named by the first command-line parameter at start-up,
// under the hourglass the main window has shown.
void readPuzzleFileFromCommandLine(AppContext& app);

// Replaces the puzzle (there is none: it has been discarded) with the one
// read from path, or tells why not and leaves no puzzle. Takes the hourglass
// and the status text of the load away either way. True when it is loaded.
bool applyPuzzleFileRead(AppContext& app, PuzzleFileRead& read, const QString& path);

} // namespace tasselio
