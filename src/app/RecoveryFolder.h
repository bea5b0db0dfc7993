// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the recovery files live: the program's state folder, one slot
// `recupero-N` for each running program, its lock beside it, and the puzzles
// of recoveries that could not be restored, set aside as
// `recupero-N-non-ripristinato.pzl`. Earlier versions kept all this in the
// per-user data folder; what their dead programs left there is brought over
// once, at start.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tasselio {

constexpr int recoverySlots = 8;

// The folder in use now, and the one earlier versions used (not created).
QString recoveryFolder();
QString oldRecoveryFolder();

QString recoverySlotFile(const QString& folder, int slot);

// The slot's lock, held until it is destroyed; none when a running program
// holds it. A dead holder frees the slot.
std::unique_ptr<QLockFile> takeSlotLock(const QString& folder, int slot);

// Removes what killed saves of the slot's recovery and set-aside puzzles
// left in folder; a save in progress keeps its own.
void removeSlotLeftovers(const QString& folder, int slot);

// The first name beside the recovery file that nothing holds yet for its
// set-aside puzzle.
QString setAsideName(const QString& recoveryFile);

// Moves what dead programs left in the old folder into folder: each
// recovery into ownSlotFile when that has none (so that it is offered at
// this start), else into another slot no one holds; each set-aside puzzle
// under a free name. The temporaries of killed saves there go, and the old
// folder goes once it holds nothing else. A slot of the old folder that a
// running program holds is left alone, and so is every file that is not
// one of ours.
void bringOverOldRecoveries(const QString& oldFolder, const QString& folder,
                            const QString& ownSlotFile);

} // namespace tasselio
