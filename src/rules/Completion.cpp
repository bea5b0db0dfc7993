// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Completion.h"

#include "rules/Group.h"
#include "rules/PictureNeighbour.h"

#include <algorithm>
#include <vector>

namespace tasselio {
namespace {

// Every link of p joins the picture neighbour on that side for pieces
// turned by rotation, and the neighbour holds it back.
bool linkedAsInThePicture(const PuzzleModel& m, std::int32_t p, std::uint8_t rotation) {
    const PieceRecord& piece = m.pieces[std::size_t(p)];
    for (int s = 0; s < 4; ++s) {
        const std::int32_t n = piece.links[std::size_t(s)];
        if (n < 0) continue;
        if (n != pictureNeighbour(m, p, (s - rotation + 4) % 4) ||
            m.pieces[std::size_t(n)].links[oppositeSide(Side(s))] != p)
            return false;
    }
    return true;
}

} // namespace

bool pictureComplete(const PuzzleModel& m, const TablePlay& mainTable) {
    if (m.total == 0 || mainTable.tablePieceCount != m.total) return false;
    const std::vector<PieceIndex> group = groupOf(m, mainTable.tablePieces.values.front());
    if (std::int32_t(group.size()) != m.total) return false;
    const std::uint8_t rotation = m.pieces[std::size_t(group.front())].rotation;
    return std::all_of(group.begin(), group.end(), [&](PieceIndex p) {
        const PieceRecord& piece = m.pieces[std::size_t(p)];
        return piece.place == placeMainTable && piece.rotation == rotation &&
               linkedAsInThePicture(m, p, rotation);
    });
}

} // namespace tasselio
