// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Progress.h"

#include "rules/PictureNeighbour.h"

#include <algorithm>
#include <vector>

namespace tasselio {
namespace {

// The link on p's screen side s holds p where the picture has it: the piece
// at its other end is p's neighbour there, turned as p and linked back.
bool linkInPlace(const PuzzleModel& m, std::int32_t p, int s) {
    const PieceRecord& piece = m.pieces[std::size_t(p)];
    const std::int32_t n = piece.links[std::size_t(s)];
    if (n < 0) return false;
    const PieceRecord& other = m.pieces[std::size_t(n)];
    return other.place == placeMainTable && other.rotation == piece.rotation &&
           other.links[oppositeSide(Side(s))] == p &&
           n == pictureNeighbour(m, p, (s - piece.rotation + 4) % 4);
}

} // namespace

std::int32_t piecesInPlace(const PuzzleModel& m) {
    std::vector<std::uint8_t> reached(std::size_t(std::max<std::int32_t>(m.total, 0)), 0);
    std::vector<std::int32_t> group;
    std::int32_t largest = 0;
    for (std::int32_t start = 0; start < m.total; ++start) {
        if (reached[std::size_t(start)] || m.pieces[std::size_t(start)].place != placeMainTable)
            continue;
        group.assign(1, start);
        reached[std::size_t(start)] = 1;
        for (std::size_t next = 0; next < group.size(); ++next)
            for (int s = 0; s < 4; ++s) {
                if (!linkInPlace(m, group[next], s)) continue;
                const std::int32_t n = m.pieces[std::size_t(group[next])].links[std::size_t(s)];
                if (reached[std::size_t(n)]) continue;
                reached[std::size_t(n)] = 1;
                group.push_back(n);
            }
        largest = std::max(largest, std::int32_t(group.size()));
    }
    return largest;
}

} // namespace tasselio
