// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The outline of a piece as shown on screen, in the model's pieceMask.
#pragma once

#include <array>
#include <cstdint>

namespace tasselio {

struct PuzzleModel;

// Codes of the sides as they appear on screen, in the order right, top, left,
// bottom, for stored edges (left, top, right, bottom) and a rotation.
std::array<std::int8_t, 4> shownEdges(const std::array<std::int8_t, 4>& edges,
                                      std::uint8_t rotation);

// Overwrites the whole pieceMask (6u square) with piece i's outline: black
// inside, white outside.
void buildPieceMask(PuzzleModel& model, std::int32_t i);

// The same for explicit stored edges and rotation, as for a sample piece.
void buildMaskForEdges(PuzzleModel& model, const std::array<std::int8_t, 4>& edges,
                       std::uint8_t rotation);

} // namespace tasselio
