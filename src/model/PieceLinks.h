// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reading and clearing the joins recorded in the piece links.
#pragma once

#include "IndexList.h"
#include "PieceRecord.h"

#include <cstdint>
#include <span>

namespace tasselio {

// Clears every screen side of a that holds b, and b's opposite side.
void unlinkPieces(std::span<PieceRecord> pieces, std::int32_t a, std::int32_t b);
// Ends every join of a: a piece that leaves its group lies loose.
void unlinkAll(std::span<PieceRecord> pieces, std::int32_t a);
// Ends every join between a piece of moving and one left behind, so that a
// group never reaches a piece lying elsewhere.
void unlinkFromOutside(std::span<PieceRecord> pieces, std::span<const PieceIndex> moving);
std::int32_t isLinkedTo(std::span<const PieceRecord> pieces, std::int32_t a, std::int32_t b);
std::int32_t hasLinks(std::span<const PieceRecord> pieces, std::int32_t a);

} // namespace tasselio
