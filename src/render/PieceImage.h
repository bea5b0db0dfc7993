// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The picture of a piece, cut from the puzzle picture with its tab margins and
// turned, stored complemented in pieceImage; and the two-step masked draw that
// puts the piece on any canvas.
#pragma once

#include <cstdint>

namespace tasselio {

class Bitmap;
struct PuzzleModel;

// Both need buildPieceMask for the same piece first.
void buildPieceImage(PuzzleModel& model, std::int32_t i);
// The selected look: inverted colours and/or the hatch, as the options say.
void buildSelectedPieceImage(PuzzleModel& model, std::int32_t i);

// Draws the piece last built with its box at (x, y): mask with source-and,
// image with merge paint, then back to source copy.
void drawPieceMasked(const PuzzleModel& model, Bitmap& canvas, std::int32_t x, std::int32_t y);

// Swaps pixel (x, y) with (y, x) for the whole of a square bitmap.
void transposeInPlace(Bitmap& square);

} // namespace tasselio
