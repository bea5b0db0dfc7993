// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A puzzle held in the game value alone, for the rules' tests: nx x ny
// upright pieces of 4u whose inner sides fit their picture neighbours, all
// in the main container until laid on a table.
#pragma once

#include "model/PuzzleModel.h"
#include "rules/Stacking.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tasselio::test {

struct GridPuzzle {
    std::unique_ptr<PuzzleModel> model = std::make_unique<PuzzleModel>();
    PuzzleModel& m = *model;
    TablePlay& mainTable = m.game.tables[0];
    TablePlay& supportTable = m.game.tables[1];

    GridPuzzle(std::int16_t u, std::int16_t nx, std::int16_t ny) {
        m.setPieceSizeUnit(u);
        m.nx = nx, m.ny = ny, m.total = std::int16_t(nx * ny);
        for (std::int32_t i = 0; i < m.total; ++i) {
            const std::int32_t column = i % nx, row = i / nx;
            auto& edges = piece(i).edges;
            // Right codes run 1, 2, ... and bottom codes 19, 18, ..., tab out.
            edges[sideRight] = column == nx - 1 ? 0 : std::int8_t(1 + i % 19);
            edges[sideBottom] = row == ny - 1 ? 0 : std::int8_t(19 - i % 19);
            edges[sideLeft] = column == 0 ? 0 : std::int8_t(-piece(i - 1).edges[sideRight]);
            edges[sideTop] = row == 0 ? 0 : std::int8_t(-piece(i - nx).edges[sideBottom]);
        }
    }
    PieceRecord& piece(std::int32_t p) { return m.pieces[std::size_t(p)]; }
    TablePlay& table(std::uint8_t place) {
        return place == placeMainTable ? mainTable : supportTable;
    }
    // p laid last on a table at client position (x, y), over what lies there.
    void lay(std::int32_t p, std::int32_t x, std::int32_t y, std::uint8_t place = placeMainTable) {
        PieceRecord& laid = piece(p);
        laid.x = x, laid.y = y, laid.place = place;
        listAppend(table(place).tablePieces, PieceIndex(p));
        ++table(place).tablePieceCount;
        coverDrop(m, table(place), p);
    }
    // a's screen side holds b, and b's opposite side a.
    void link(std::int32_t a, Side side, std::int32_t b) {
        piece(a).links[side] = std::int16_t(b);
        piece(b).links[oppositeSide(side)] = std::int16_t(a);
    }
    std::array<std::int16_t, 4> links(std::int32_t p) { return piece(p).links; }
};

constexpr std::array<std::int16_t, 4> noLinks{-1, -1, -1, -1};

} // namespace tasselio::test
