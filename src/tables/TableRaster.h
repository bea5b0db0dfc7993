// The masked draws of the tables on any bitmap, limited to a part of the
// piece box: a piece is drawn with its mask (AND) and its image or its save
// (merge paint), and a save is captured as the mask merged with the
// complemented pixels under it. Parts are in piece-box coordinates.
#pragma once

#include "platform/raster/Bitmap.h"

#include <cstdint>

namespace tasselio {

// Draws the part of the piece whose box lies at (x, y): image is the piece
// image to show it, or its save to erase it.
void drawPiecePart(Bitmap& target, std::int32_t x, std::int32_t y, const Bitmap& mask,
                   const Bitmap& image, const Rect& part);

// Takes the pixels of source under the part of the box at (x, y) into save.
void capturePiecePart(Bitmap& save, const Bitmap& mask, const Bitmap& source, std::int32_t x,
                      std::int32_t y, const Rect& part);

} // namespace tasselio
