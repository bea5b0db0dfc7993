// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The printer's page through QPrinter, the picture through a zero-copy view.
#include "platform/PrinterPrintTarget.h"

#include "platform/BitmapView.h"
#include "platform/QtDialogs.h"

#include <QPainter>
#include <QPrinter>

namespace tasselio {

PageOrientation PrinterPrintTarget::orientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape
               ? PageOrientation::Landscape
               : PageOrientation::Portrait;
}

void PrinterPrintTarget::setOrientation(PageOrientation orientation) {
    printer_.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

std::int32_t PrinterPrintTarget::pageWidth() const {
    return printer_.pageRect(QPrinter::DevicePixel).toRect().width();
}

std::int32_t PrinterPrintTarget::pageHeight() const {
    return printer_.pageRect(QPrinter::DevicePixel).toRect().height();
}

// The painter of a printer starts at the printable part's top-left corner.
// No smoothing: the stretch samples pixels, as on the screen.
bool PrinterPrintTarget::printPage(const QString& title, const Bitmap& picture,
                                   const Rect& target) {
    printer_.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer_)) return false;
    painter.drawImage(QRect(target.left, target.top, target.width(), target.height()),
                      viewAsImage(picture));
    return painter.end();
}

} // namespace tasselio
