// Link helpers over the piece table.
#include "PieceLinks.h"

namespace tasselio {

void unlinkPieces(std::span<PieceRecord> pieces, std::int32_t a, std::int32_t b) {
    // The order top, bottom, right, left is the one joins were always undone in.
    for (Side side : {sideTop, sideBottom, sideRight, sideLeft}) {
        if (pieces[a].links[side] != b) continue;
        pieces[a].links[side] = -1;
        pieces[b].links[oppositeSide(side)] = -1;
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
