// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where a picture is printed: the printer's page and orientation, and one
// page with one picture stretched onto it. The program prints on the printer
// its dialogs set up; the tests record what would have been printed.
#pragma once

#include "platform/raster/Bitmap.h"
#include "platform/raster/Rect.h"

#include <QString>

#include <cstdint>

namespace tasselio {

enum class PageOrientation { Portrait, Landscape };

class PrintTarget {
  public:
    virtual ~PrintTarget() = default;

    virtual PageOrientation orientation() const = 0;
    virtual void setOrientation(PageOrientation orientation) = 0;
    // The printable part of the page, in printer pixels.
    virtual std::int32_t pageWidth() const = 0;
    virtual std::int32_t pageHeight() const = 0;
    // A document of one page titled title: the whole picture stretched into
    // target, in printer pixels from the top-left corner of the printable
    // part. False when the printer refused the document.
    virtual bool printPage(const QString& title, const Bitmap& picture, const Rect& target) = 0;
};

} // namespace tasselio
