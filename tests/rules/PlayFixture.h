// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A game without windows: a 5 x 4 puzzle of u = 10 (boxes of 60), its pieces
// laid on the tables or put into containers by hand, as a saved game holds
// them.
#pragma once

#include "rules/ContainerMembers.h"
#include "rules/Deal.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace tasselio {

struct Play {
    std::unique_ptr<PuzzleModel> m = std::make_unique<PuzzleModel>();
    Play() {
        m->setPieceSizeUnit(10);
        m->nx = 5, m->ny = 4, m->total = 20;
    }
    PieceRecord& piece(std::int32_t p) { return m->pieces[std::size_t(p)]; }
    TablePlay& table(std::uint8_t place) { return m->game.tables[std::size_t(place - 1)]; }
    Container& container(std::int32_t k) { return m->game.containers[std::size_t(k)]; }
    void lay(std::uint8_t place, std::int32_t p, std::int32_t x, std::int32_t y) {
        piece(p).x = x, piece(p).y = y;
        layOnTable(*m, table(place), place, p, true);
    }
    struct Spot {
        std::int32_t p, x, y;
    };
    void lay(std::uint8_t place, std::initializer_list<Spot> spots) {
        for (const Spot& spot : spots)
            lay(place, spot.p, spot.x, spot.y);
    }
    void join(std::int32_t a, Side side, std::int32_t b) {
        piece(a).links[side] = std::int16_t(b);
        piece(b).links[oppositeSide(side)] = std::int16_t(a);
    }
    void put(std::int32_t k, std::int32_t p) {
        addToContainer(*m, k, p);
        rebuildBrowseOrder(container(k));
    }
};

} // namespace tasselio
