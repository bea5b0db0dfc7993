// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Shows a bitmap to Qt without copying it: the pixels already have the
// layout of QImage::Format_RGB32.
#pragma once

#include "platform/raster/Bitmap.h"

#include <QImage>

namespace tasselio {

// The image shares the bitmap's pixels: it is valid while the bitmap lives
// and keeps its size.
QImage viewAsImage(Bitmap& bitmap);
QImage viewAsImage(const Bitmap& bitmap);

} // namespace tasselio
