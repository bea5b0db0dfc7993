// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Printing the overview: one page, the picture scaled to the page by the
// tighter axis and centred on it, after offering to turn the paper when it
// lies the other way.
#pragma once

#include "platform/PrintTarget.h"
#include "platform/raster/Rect.h"

#include <cstdint>

namespace tasselio {

class Bitmap;
class Dialogs;

// Where a width x height picture goes on a pageWidth x pageHeight page:
// scaled by the smaller of the two factors (the height's on a tie) and
// centred, so the margins left on the other axis are equal (the odd printer
// pixel, if any, goes to the right or the bottom).
Rect pageTarget(std::int32_t width, std::int32_t height, std::int32_t pageWidth,
                std::int32_t pageHeight);

// True when the paper lies across a picture that stands, or the other way.
bool orientationMismatch(PageOrientation orientation, std::int32_t width, std::int32_t height);

// The print dialog, the orientation question, the page. Nothing is printed
// when the dialog is cancelled; a page the printer refuses is reported.
void printOverview(Dialogs& dialogs, PrintTarget& printer, const Bitmap& picture);

} // namespace tasselio
