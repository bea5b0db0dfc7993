// The one setting kept on disk: whether the quick-start window opens at
// start-up, one integer in "Tasselio.ini" in the current working directory.
#pragma once

namespace tasselio {

class Dialogs;
struct PuzzleModel;

constexpr const char* configurationFileName = "Tasselio.ini";

// Reads the first integer of the file into quickStartAtStart; a file without
// one leaves it as it is. A missing file is created holding 1, and the
// setting becomes 1 even when the file cannot be created.
void readConfiguration(PuzzleModel& model);

// Replaces the file's content with quickStartAtStart; when the file cannot
// be written, says so and the setting holds for this run only.
void writeConfiguration(const PuzzleModel& model, Dialogs& dialogs);

} // namespace tasselio
