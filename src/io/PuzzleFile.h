// The puzzle file: the one writer used by every save, and the two readers,
// from the open dialog and from the command line, which replace the puzzle
// with the one in the file or leave the program without a puzzle.
#pragma once

namespace tasselio {

struct AppContext;

// Writes the model to puzzleFilePath through a temporary file that replaces
// the old one only when complete, so a failed save never damages it. On
// success modified is 0 and the save commands are disabled; on failure the
// user is told and nothing changes. False when nothing was written.
bool writePuzzleFile(AppContext& app);

// Reads puzzleFilePath, which the open command has set after discarding the
// previous puzzle; the loaded puzzle counts as modified.
void readPuzzleFileFromDialog(AppContext& app);

// Reads the file named by the first command-line parameter at start-up,
// under the hourglass the main window has shown.
void readPuzzleFileFromCommandLine(AppContext& app);

} // namespace tasselio
