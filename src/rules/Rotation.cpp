// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Rotation.h"

namespace tasselio {
namespace {

struct Position {
    std::int32_t x, y;
};

// Where c's box lies after a quarter turn about the pivot's box corner; all
// boxes being one size, that is the turn about the pivot's centre.
Position turnedPlace(const PieceRecord& pivot, const PieceRecord& c, std::int32_t d) {
    const std::int32_t dx = c.x - pivot.x, dy = c.y - pivot.y;
    return d > 0 ? Position{pivot.x - dy, pivot.y + dx} : Position{pivot.x + dy, pivot.y - dx};
}

// The links are held by screen side, so they turn with the piece.
void turnLinks(PieceRecord& piece, std::int32_t d) {
    const auto old = piece.links;
    for (int s = 0; s < 4; ++s)
        piece.links[std::size_t(s)] = old[std::size_t((s + (d > 0 ? 3 : 1)) % 4)];
}

} // namespace

std::uint8_t turned(std::uint8_t rotation, std::int32_t d) {
    return std::uint8_t((rotation + d + 4) % 4);
}

void turnSingle(PuzzleModel& m, TablePlay& table, std::int32_t p, std::int32_t d) {
    PieceRecord& piece = m.pieces[std::size_t(p)];
    piece.rotation = turned(piece.rotation, d);
    bringToTop(table, p);
}

bool groupTurnFits(const PuzzleModel& m, const TableArea& area, std::span<const PieceIndex> group,
                   std::int32_t pivot, std::int32_t d) {
    const PieceRecord& centre = m.pieces[std::size_t(pivot)];
    for (PieceIndex c : group) {
        const Position to = turnedPlace(centre, m.pieces[std::size_t(c)], d);
        if (!insideTable(m, area, to.x, to.y)) return false;
    }
    return true;
}

void turnGroup(PuzzleModel& m, std::span<const PieceIndex> group, std::int32_t pivot,
               std::int32_t d) {
    // The pivot does not move, so every place is taken from where it lies.
    const PieceRecord& centre = m.pieces[std::size_t(pivot)];
    for (PieceIndex c : group) {
        PieceRecord& member = m.pieces[std::size_t(c)];
        const Position to = turnedPlace(centre, member, d);
        member.x = to.x;
        member.y = to.y;
        turnLinks(member, d);
        member.rotation = turned(member.rotation, d);
    }
}

} // namespace tasselio
