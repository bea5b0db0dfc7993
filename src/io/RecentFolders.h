// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The folders the file dialogs come back to from one run to the next: that
// of the last puzzle saved or opened and that of the last picture chosen for
// a new puzzle. They live in their own small settings file beside the
// per-user Tasselio.ini (~/.config/Orvanti/Tasselio-recenti.ini), so that
// the one setting's file keeps its one line.
#pragma once

#include <QString>

namespace tasselio {

enum class RecentFolder { Puzzle, Picture };

// The file the folders are kept in.
QString recentFoldersFilePath();

// The folder kept for which, when it is still there; empty otherwise.
QString recentFolder(RecentFolder which);

// Keeps the folder of the file at filePath for which. A file that cannot
// be written only loses the memory of it.
void rememberFolderOf(RecentFolder which, const QString& filePath);

} // namespace tasselio
