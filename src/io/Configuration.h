// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The one setting kept on disk: whether the quick-start window opens at
// start-up, one integer in "Tasselio.ini". A Tasselio.ini in the working
// directory is the one used when it is there; otherwise the per-user one in
// the desktop's configuration folder (~/.config/Orvanti/Tasselio.ini), so a
// program started from the desktop menu leaves no stray file in the home folder.
#pragma once

#include <QString>

namespace tasselio {

class Dialogs;
struct PuzzleModel;

constexpr const char* configurationFileName = "Tasselio.ini";

// The file read and written, by the rule above.
QString configurationFilePath();

// Reads the first integer of the file into quickStartAtStart; a file without
// one leaves it as it is. A missing file is created holding 1, and the
// setting becomes 1 even when the file cannot be created.
void readConfiguration(PuzzleModel& model);

// Replaces the file's content with quickStartAtStart; when the file cannot
// be written, says so and the setting holds for this run only.
void writeConfiguration(const PuzzleModel& model, Dialogs& dialogs);

} // namespace tasselio
