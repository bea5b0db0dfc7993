// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Printing the overview: the print dialog, the orientation question, and
// the one page with the picture scaled by the tighter axis and centred.
#include "views/OverviewPrint.h"

#include "RectPrinting.h"
#include "support/RecordingPrintTarget.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

// Tests printing from the bare arithmetic up to the whole command. The scaling and the orientation
// rule are checked as plain functions; the other tests run printOverview against scripted dialogs
// and a printer that records its pages. The dialog answers are queued before the call, because
// printOverview asks for them while it runs. The shared picture is 1000 x 500, so portrait paper
// raises the question and landscape paper does not.
const QString orientationQuestion =
    QString::fromUtf8("L'orientamento della carta nella stampante non corrisponde all'immagine.\n"
                      "Correggere automaticamnete?");

struct PageCase {
    std::int32_t width, height, pageWidth, pageHeight;
    Rect target;
};

// The scale is the tighter factor's; what the other axis leaves over is
// split into equal margins.
TEST(OverviewPrintTest, ThePictureTakesTheTighterFactorCentredOnThePage) {
    const PageCase cases[] = {
        {1000, 500, 4000, 6000, {0, 2000, 4000, 4000}}, // fx = 4 < fy = 12
        {500, 1000, 4000, 6000, {500, 0, 3500, 6000}},  // fy = 6 < fx = 8
        {1000, 500, 2000, 1000, {0, 0, 2000, 1000}},    // a tie fills the page
        {1000, 300, 4960, 7016, {0, 2764, 4960, 4252}}, // 4.96 x 300, truncated
        {100, 100, 301, 200, {50, 0, 250, 200}},        // the odd pixel on the right
        {100, 100, 200, 301, {0, 50, 200, 250}},        // and at the bottom
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(pageTarget(c.width, c.height, c.pageWidth, c.pageHeight), c.target)
            << c.width << " x " << c.height;
}

// A square picture fits either way, so equal sides count as no mismatch on both kinds of paper.
TEST(OverviewPrintTest, OnlyAPictureLyingAcrossThePaperMismatches) {
    EXPECT_TRUE(orientationMismatch(PageOrientation::Portrait, 1000, 500));
    EXPECT_FALSE(orientationMismatch(PageOrientation::Portrait, 500, 1000));
    EXPECT_FALSE(orientationMismatch(PageOrientation::Portrait, 500, 500));
    EXPECT_TRUE(orientationMismatch(PageOrientation::Landscape, 500, 1000));
    EXPECT_FALSE(orientationMismatch(PageOrientation::Landscape, 1000, 500));
    EXPECT_FALSE(orientationMismatch(PageOrientation::Landscape, 500, 500));
}

class PrintOverviewTest : public ::testing::Test {
  protected:
    ScriptedDialogs dialogs;
    RecordingPrintTarget printer{4000, 6000};
    Bitmap wide{1000, 500};
};

TEST_F(PrintOverviewTest, CancellingTheDialogPrintsNothing) {
    dialogs.expectPrint(false);
    printOverview(dialogs, printer, wide);
    EXPECT_TRUE(printer.pages.empty());
}

TEST_F(PrintOverviewTest, AWideOverviewOnPortraitPaperAsks) {
    struct Case {
        Answer answer;
        PageOrientation orientation;
        Rect target;
    };
    const Case cases[] = {
        // No: across the narrow page, scaled to its width, halfway down.
        {Answer::No, PageOrientation::Portrait, {0, 2000, 4000, 4000}},
        // Yes: the paper turns and the picture fills the page's width.
        {Answer::Yes, PageOrientation::Landscape, {0, 500, 6000, 3500}},
    };
    for (const Case& c : cases) {
        printer.setOrientation(PageOrientation::Portrait);
        printer.pages.clear();
        dialogs.expectPrint(true);
        dialogs.expectMessage("Tasselio", orientationQuestion, MessageIcon::Question,
                              MessageButtons::YesNo, c.answer);
        printOverview(dialogs, printer, wide);
        dialogs.verifyDone();
        ASSERT_EQ(printer.pages.size(), 1u);
        const RecordingPrintTarget::Page& page = printer.pages.front();
        EXPECT_EQ(page.title, "Tasselio");
        EXPECT_EQ(page.orientation, c.orientation);
        EXPECT_EQ(page.pictureWidth, 1000);
        EXPECT_EQ(page.pictureHeight, 500);
        EXPECT_EQ(page.target, c.target);
    }
}

TEST_F(PrintOverviewTest, PaperLyingTheRightWayIsNotQuestioned) {
    printer.setOrientation(PageOrientation::Landscape);
    dialogs.expectPrint(true);
    printOverview(dialogs, printer, wide);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages.front().target, (Rect{0, 500, 6000, 3500}));
}

TEST_F(PrintOverviewTest, ARefusedPageIsReported) {
    // Landscape keeps the orientation question out of the way, which leaves the warning as the
    // only message.
    printer.setOrientation(PageOrientation::Landscape);
    printer.refuse = true;
    dialogs.expectPrint(true);
    dialogs.expectMessage(
        "Tasselio",
        QString::fromUtf8(
            "La stampante non ha accettato la panoramica: non è stato stampato nulla."),
        MessageIcon::Warning, MessageButtons::Ok);
    printOverview(dialogs, printer, wide);
}

} // namespace
} // namespace tasselio
