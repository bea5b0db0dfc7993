// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The colours of the user's palette as our bitmaps hold colours, for the
// parts of a canvas that are no picture (the room around one, an empty view).
#pragma once

#include "platform/raster/Colour.h"

#include <QPalette>
#include <QWidget>

namespace tasselio {

inline Colour paletteColour(const QWidget& widget, QPalette::ColorRole role) {
    return colourFromPixel(widget.palette().color(role).rgb());
}

} // namespace tasselio
