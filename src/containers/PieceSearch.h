// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The piece search apart from its window: the sides of the model piece as the
// user sees them, the zones of the enlarged piece that name them, the shape and
// colour tests, and the gathering of the found pieces into a container.
#pragma once

#include "platform/raster/Colour.h"
#include "platform/raster/Rect.h"

#include <cstdint>
#include <vector>

namespace tasselio {

struct AppContext;
struct PieceRecord;
struct PuzzleModel;

constexpr std::int32_t noSearchColour = -1;

// Screen side q (0 left, 1 top, 2 right, 3 bottom) has no neighbour joined
// there and is not a flat border side.
bool sideIsFree(const PieceRecord& piece, std::int32_t q);
bool hasFreeSide(const PieceRecord& piece);

// A free screen side of the enlarged piece and the rectangle marking it;
// side -1 when the point lies in no zone.
struct SideZone {
    std::int32_t side = -1;
    Rect rect;
};
// The side of the piece drawn scale times its size that pixel (x, y) lies
// nearest, when that side is free: the box's diagonals part it into one
// triangle per side, so every pixel of the piece names a side.
SideZone sideZoneAt(const PieceRecord& piece, std::int32_t sizeUnit, float scale, std::int32_t x,
                    std::int32_t y);

// Piece has a side, in any rotation, that fits the sought code.
bool passesShapeTest(const PieceRecord& piece, std::int32_t sideCode);
// Some pixel of the piece's body square in the puzzle picture lies within
// tolerance of colour (0x00BBGGRR) in red, green and blue.
bool passesColourTest(const PuzzleModel& model, std::int32_t p, Colour colour,
                      std::int32_t tolerance);

struct SearchCriteria {
    std::int32_t sideCode = 0;                  // 0: no shape sought
    std::int32_t searchColour = noSearchColour; // 0x00BBGGRR, or noSearchColour
    std::int32_t tolerance = 12;
};
// The loose pieces other than the model piece that pass every test the
// criteria ask for, in index order; none when they ask for nothing.
std::vector<std::int32_t> findPieces(const PuzzleModel& model, std::int32_t modelPiece,
                                     const SearchCriteria& criteria);

// Moves the found pieces into container target, wherever they lie, and with
// them every piece already selected on a table or in another container. The
// target's pieces come up in the order they entered, none selected.
void gatherIntoContainer(AppContext& app, const std::vector<std::int32_t>& found,
                         std::int32_t target);

} // namespace tasselio
