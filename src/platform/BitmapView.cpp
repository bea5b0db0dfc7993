// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Zero-copy QImage views of bitmaps.
#include "BitmapView.h"

namespace tasselio {

QImage viewAsImage(Bitmap& bitmap) {
    // Rows follow each other without padding: 3 pixels make a stride of 12 bytes.
    return QImage(reinterpret_cast<uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  qsizetype(bitmap.width()) * 4, QImage::Format_RGB32);
}

QImage viewAsImage(const Bitmap& bitmap) {
    // Over const data QImage copies before a write, so the bitmap stays unchanged.
    return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                  qsizetype(bitmap.width()) * 4, QImage::Format_RGB32);
}

} // namespace tasselio
