// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Link helpers over the piece table.
#include "PieceLinks.h"

#include <vector>

namespace tasselio {

void unlinkPieces(std::span<PieceRecord> pieces, std::int32_t a, std::int32_t b) {
    // The order top, bottom, right, left is the one joins were always undone in.
    for (Side side : {sideTop, sideBottom, sideRight, sideLeft}) {
        if (pieces[a].links[side] != b) continue;
        pieces[a].links[side] = -1;
        // Both ends go together, so a join is never left recorded on one piece only. If a holds b
        // on its right (2), b's side (2 + 2) % 4 = 0, its left, is cleared.
        pieces[b].links[oppositeSide(side)] = -1;
    }
}

void unlinkAll(std::span<PieceRecord> pieces, std::int32_t a) {
    // A copy, because unlinkPieces writes -1 into the very array this loop would otherwise be
    // reading.
    const auto links = pieces[a].links;
    for (auto b : links)
        if (b >= 0) unlinkPieces(pieces, a, b);
}

void unlinkFromOutside(std::span<PieceRecord> pieces, std::span<const PieceIndex> moving) {
    std::vector<bool> inside(pieces.size());
    for (PieceIndex p : moving)
        inside[std::size_t(p)] = true;
    for (PieceIndex p : moving) {
        const auto links = pieces[std::size_t(p)].links;
        for (auto b : links)
            if (b >= 0 && !inside[std::size_t(b)]) unlinkPieces(pieces, p, b);
    }
}

std::int32_t isLinkedTo(std::span<const PieceRecord> pieces, std::int32_t a, std::int32_t b) {
    for (auto link : pieces[a].links)
        if (link == b) return 1;
    return 0;
}

std::int32_t hasLinks(std::span<const PieceRecord> pieces, std::int32_t a) {
    for (auto link : pieces[a].links)
        if (link >= 0) return 1;
    return 0;
}

} // namespace tasselio
