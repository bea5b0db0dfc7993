// Masked piece draws and background captures on parts of a piece box.
#include "tables/TableRaster.h"

#include "platform/raster/Canvas.h"

namespace tasselio {

// Where the mask is 0, AND clears the target and merge paint ORs in the complemented image; where
// mask and image are all ones, the target stays.
void drawPiecePart(Bitmap& target, std::int32_t x, std::int32_t y, const Bitmap& mask,
                   const Bitmap& image, const Rect& part) {
    const Rect onTarget = part.translated(x, y);
    target.canvas.copyMode = CopyMode::SourceAnd;
    copyRect(target, onTarget, mask, part);
    target.canvas.copyMode = CopyMode::MergePaint;
    copyRect(target, onTarget, image, part);
    target.canvas.copyMode = CopyMode::SourceCopy;
}

void capturePiecePart(Bitmap& save, const Bitmap& mask, const Bitmap& source, std::int32_t x,
                      std::int32_t y, const Rect& part) {
    // Where the mask is 0 the save gets the complement: a source byte 0x30 is kept as 0xCF, and
    // drawPiecePart complements it back to 0x30.
    save.canvas.copyMode = CopyMode::SourceCopy;
    copyRect(save, part, mask, part);
    save.canvas.copyMode = CopyMode::MergePaint;
    copyRect(save, part, source, part.translated(x, y));
    save.canvas.copyMode = CopyMode::SourceCopy;
}

} // namespace tasselio
