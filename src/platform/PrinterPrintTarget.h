// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Printing on a Qt printer: the one the program's print dialogs set up.
#pragma once

#include "platform/PrintTarget.h"

class QPrinter;

namespace tasselio {

class PrinterPrintTarget : public PrintTarget {
  public:
    explicit PrinterPrintTarget(QPrinter& printer) : printer_(printer) {}

    PageOrientation orientation() const override;
    void setOrientation(PageOrientation orientation) override;
    std::int32_t pageWidth() const override;
    std::int32_t pageHeight() const override;
    bool printPage(const QString& title, const Bitmap& picture, const Rect& target) override;

  private:
    QPrinter& printer_;
};

} // namespace tasselio
