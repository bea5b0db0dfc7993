// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Drawing on bitmaps: block copies with the canvas's copy mode and stretch
// mode (mirrored when one rectangle is reversed), fills, the pen-and-brush
// rectangle with its hatch, and the exclusive-or focus rectangle. Every
// operation clips to both bitmaps and adds what it changed to dst.changed.
#pragma once

#include "Bitmap.h"

namespace tasselio {

// Copies srcRect of src onto dstRect of dst with dst.canvas.copyMode, stretching
// with dst.canvas.stretchMode when the sizes differ. A rectangle given with
// right < left (or bottom < top) mirrors the copy in that direction; reversing
// both rectangles cancels out. Destination pixels whose source lies outside src
// are left alone.
void copyRect(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect);

// The whole of src at (x, y), one to one, with dst's copy mode.
void drawBitmap(Bitmap& dst, std::int32_t x, std::int32_t y, const Bitmap& src);

// The masked draw of a piece whose box lies at (x, y), limited to part (in
// box coordinates): d = (d AND mask) OR NOT image, which is a source-and copy
// of the mask followed by a merge paint of the image, done in one pass.
// Leaves dst's copy mode at source copy.
void drawMasked(Bitmap& dst, std::int32_t x, std::int32_t y, const Bitmap& mask,
                const Bitmap& image, const Rect& part);

// The capture of what lies under a piece: save = mask OR NOT source over part,
// the source read where the box lies at (x, y); a plain copy of the mask
// followed by a merge paint of the source, in one pass.
void captureMasked(Bitmap& save, const Bitmap& mask, const Bitmap& source, std::int32_t x,
                   std::int32_t y, const Rect& part);

// The same capture over the whole box from the rectangle from of source
// turned half a turn: save(x, y) = mask(x, y) OR NOT source(from.right - 1 - x,
// from.bottom - 1 - y). False, and nothing done, unless all three fit exactly.
bool captureMaskedHalfTurn(Bitmap& save, const Bitmap& mask, const Bitmap& source,
                           const Rect& from);

// Asks the processor to bring the rows of a block into its cache ahead of
// use; changes nothing. For blocks at scattered places of a large bitmap.
void prefetchBlock(const Bitmap& bitmap, const Rect& r);

// Paints r with dst's brush: solid fills, a hatch draws only its lines, clear draws nothing.
void fillRect(Bitmap& dst, const Rect& r);

// Sets every pixel to colour.
void fillBitmap(Bitmap& dst, Colour colour);

// Interior with the brush, then a one-pixel frame on r's edge with the pen colour.
void drawRectangle(Bitmap& dst, const Rect& r);

// Dotted frame drawn by inverting every other pixel: drawn twice, it is gone.
void drawFocusRect(Bitmap& dst, const Rect& r);

} // namespace tasselio
