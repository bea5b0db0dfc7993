// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What a table must show and hold whatever the user did before: its canvas
// as a full paint of its pieces draws it, its screen as the canvas at its
// zoom, behind every piece in view a background save that holds what lies
// under it, and a selection whose flags and count follow its list.
#pragma once

#include "tables/TableWindow.h"

#include <gtest/gtest.h>

namespace tasselio::test {

// The table colour, then every piece in drawing order with its mask and its
// look.
Bitmap fullRepaintOf(PuzzleModel& m, const TableWindow& table);

// Holds when, for every piece with a save, the save holds the complement of
// what the pieces below it and the table show, inside its outline and where
// the piece is in view.
::testing::AssertionResult savesAreTrue(PuzzleModel& m, const TableWindow& table);

// The selection is the table's list: its members lie on the table, each
// once; they and no other piece of the table are flagged selected, and the
// count is the list's length.
::testing::AssertionResult selectionFollowsItsList(const PuzzleModel& m, const TableWindow& table);

// The viewport shows the canvas at the table's zoom: the canvas itself at
// 100 %, else the scaled copy of all of it.
::testing::AssertionResult screenShowsCanvas(PuzzleModel& m, TableWindow& table);

// The canvas equals a full repaint, the screen shows it, every save is true
// and the selection follows its list.
::testing::AssertionResult showsItsState(PuzzleModel& m, TableWindow& table);

} // namespace tasselio::test
