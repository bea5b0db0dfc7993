// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// One piece of the puzzle: its cut, its turn, its joins, where it lies and the
// drawing state the tables keep for it.
#pragma once

#include "IndexList.h"
#include "platform/raster/Bitmap.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tasselio {

// Sides in the order the edges and links are stored.
enum Side : std::uint8_t { sideLeft = 0, sideTop = 1, sideRight = 2, sideBottom = 3 };
constexpr Side oppositeSide(Side s) {
    return Side((s + 2) % 4);
}

// Where a piece is: 0 main container, 1 main table, 2 support table, 3..11 the
// further containers 1..9 (place - 2).
enum Place : std::uint8_t { placeMainContainer = 0, placeMainTable = 1, placeSupportTable = 2 };
constexpr std::uint8_t placeOfContainer(std::int32_t container) {
    return std::uint8_t(container + 2);
}

constexpr std::int32_t maxPieces = 5000;
constexpr std::int32_t edgeShapeCount = 19;

// What play changes of a piece and a saved game holds: its cut, its turn, its
// joins, where it lies and what lies on it. Compared whole, so that undo
// keeps a field added here without being told.
struct PiecePlay {
    // The plain values first and without gaps, the cover list last: undo
    // compares every piece of the game at each move, and this way a piece
    // takes one cache line less.
    //
    // Top-left corner of the piece box in the client coordinates of its table.
    // Held wider than a 16-bit value so that very long tables still fit.
    std::int32_t x = 0, y = 0;
    // Piece joined at each screen side, -1 for none.
    std::array<std::int16_t, 4> links{-1, -1, -1, -1};
    std::int32_t selected = 0; // follows the selection list of its table
    // Cut of each side in the unrotated piece: 0 border, +k / -k edge shape k.
    std::array<std::int8_t, 4> edges{};
    std::int16_t coverCount = 0;
    std::uint8_t rotation = 0; // quarter turns clockwise
    std::uint8_t place = placeMainContainer;
    IndexList coverList; // pieces lying on this one, in the order laid on it
    bool operator==(const PiecePlay&) const = default;
};

// A piece with what its table keeps to draw it quickly: nothing of it is
// part of the game.
struct PieceRecord : PiecePlay {
    // Table pixels under the piece as last drawn: complemented inside the
    // outline, white outside; valid for cachedRect.
    std::unique_ptr<Bitmap> backgroundCache;
    std::int32_t cacheComplete = 0;
    Rect cachedRect;
};

} // namespace tasselio
