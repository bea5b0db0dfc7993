// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The game taken into plain values for the undo history, and put back. Each
// part of the game is walked field by field by a structured binding that
// names every field, so a field added to a part fails to build until it is
// walked, and undo never misses it.
#pragma once

#include "Game.h"
#include "UndoHistory.h"

#include <array>
#include <cstdint>

namespace tasselio {

// How far each table's view is scrolled: pieces on it lie at client
// positions, which the state holds as positions on the whole table.
struct TableScroll {
    std::int32_t x = 0, y = 0;
};
using TableScrolls = std::array<TableScroll, tableCount>;

PlayState capturePlay(const Game& game, std::int32_t pieceCount, const TableScrolls& scroll);
// The game becomes state; every piece's drawing saves are dropped, so the
// tables must be painted anew.
void restorePlay(Game& game, const PlayState& state, const TableScrolls& scroll);

} // namespace tasselio
