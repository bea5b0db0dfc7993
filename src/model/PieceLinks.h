// Reading and clearing the joins recorded in the piece links.
#pragma once

#include "PieceRecord.h"

#include <cstdint>
#include <span>

namespace tasselio {

// Clears every screen side of a that holds b, and b's opposite side.
void unlinkPieces(std::span<PieceRecord> pieces, std::int32_t a, std::int32_t b);
std::int32_t isLinkedTo(std::span<const PieceRecord> pieces, std::int32_t a, std::int32_t b);
std::int32_t hasLinks(std::span<const PieceRecord> pieces, std::int32_t a);

} // namespace tasselio
