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

// Paints r with dst's brush: solid fills, a hatch draws only its lines, clear draws nothing.
void fillRect(Bitmap& dst, const Rect& r);

// Sets every pixel to colour.
void fillBitmap(Bitmap& dst, Colour colour);

// Interior with the brush, then a one-pixel frame on r's edge with the pen colour.
void drawRectangle(Bitmap& dst, const Rect& r);

// Dotted frame drawn by inverting every other pixel: drawn twice, it is gone.
void drawFocusRect(Bitmap& dst, const Rect& r);

} // namespace tasselio
