// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview's print command over our printer layer.
#include "views/OverviewPrint.h"

#include "platform/Dialogs.h"
#include "platform/raster/Bitmap.h"
#include <QCoreApplication>

namespace tasselio {
namespace {

// Prints the overview picture on a single page: after a confirmation it compares the paper's
// orientation with the picture's, offers to turn the paper, then fits the picture to the page and
// hands it to the printer. The two longer messages are only marked for translation here and are
// looked up when shown.
constexpr const char* printTitle = "Tasselio";
constexpr const char* orientationQuestion = QT_TRANSLATE_NOOP(
    "tasselio::TForm9", "L'orientamento della carta nella stampante non corrisponde all'immagine.\n"
                        "Correggere automaticamnete?");
constexpr const char* printFailed = QT_TRANSLATE_NOOP(
    "tasselio::TForm9", "La stampante non ha accettato la panoramica: non è stato stampato nulla.");

PageOrientation otherOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Portrait ? PageOrientation::Landscape
                                                    : PageOrientation::Portrait;
}

} // namespace

// The smaller factor fits the whole picture with its proportions kept, enlarging it if the page is
// larger. A 400 x 200 picture on a 1000 x 2000 page has factors 2.5 and 10, giving {0, 750, 1000,
// 1250}. Width and height must not be zero: both are divisors.
Rect pageTarget(std::int32_t width, std::int32_t height, std::int32_t pageWidth,
                std::int32_t pageHeight) {
    const float fx = float(pageWidth) / float(width);
    const float fy = float(pageHeight) / float(height);
    const float f = fx < fy ? fx : fy;
    const std::int32_t scaledWidth = std::int32_t(float(width) * f);
    const std::int32_t scaledHeight = std::int32_t(float(height) * f);
    // The margin left over on the looser axis is shared between both sides.
    const std::int32_t left = (pageWidth - scaledWidth) / 2;
    const std::int32_t top = (pageHeight - scaledHeight) / 2;
    return {left, top, left + scaledWidth, top + scaledHeight};
}

// Both comparisons are strict, so a square picture suits either orientation.
bool orientationMismatch(PageOrientation orientation, std::int32_t width, std::int32_t height) {
    return orientation == PageOrientation::Portrait ? width > height : width < height;
}

void printOverview(Dialogs& dialogs, PrintTarget& printer, const Bitmap& picture) {
    if (picture.isEmpty() || !dialogs.confirmPrint()) return;
    // Any answer but Yes still prints, with the orientation left as it is.
    if (orientationMismatch(printer.orientation(), picture.width(), picture.height()) &&
        dialogs.message("Tasselio",
                        QCoreApplication::translate("tasselio::TForm9", orientationQuestion),
                        MessageIcon::Question, MessageButtons::YesNo) == Answer::Yes)
        printer.setOrientation(otherOrientation(printer.orientation()));
    // The page size is read only after the orientation is settled, since turning the paper can
    // change it.
    const Rect target =
        pageTarget(picture.width(), picture.height(), printer.pageWidth(), printer.pageHeight());
    if (!printer.printPage(printTitle, picture, target))
        dialogs.message("Tasselio", QCoreApplication::translate("tasselio::TForm9", printFailed),
                        MessageIcon::Warning, MessageButtons::Ok);
}

} // namespace tasselio
