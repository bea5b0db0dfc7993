// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The reference image window: the picture fitted into the image, the detail
// view's size, switching views with clicks, panning within bounds, the press
// readiness handed back to the tables, and the rebuild after a new puzzle.
#include "app/ProgramFixture.h"
#include "platform/PaletteColour.h"

#include "RectPrinting.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/BitmapImage.h"
#include "views/TForm6.h"

#include <QAction>
#include <QTest>

#include <ostream>

namespace tasselio {

void PrintTo(const PictureSize& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

namespace {

constexpr Colour red = rgb(220, 0, 0);

// Every pixel has its own colour, none of them the window's background.
Colour patternColour(std::int32_t x, std::int32_t y) {
    return rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(40 + (x >> 8) * 60));
}

class ReferenceWindowTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }

    // A new puzzle picture, as the wizard or a file leaves it.
    void setPicture(std::int32_t width, std::int32_t height, bool patterned = true) {
        auto picture = std::make_unique<Bitmap>(width, height);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                picture->setPixel(x, y, patterned ? patternColour(x, y) : red);
        model().puzzlePicture = std::move(picture);
        model().pictureLoaded = 1;
        form1().enablePuzzleCommands(true);
    }
    // The main window's command.
    void showReference() {
        form1().Immaginediriferimento1->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form6()));
    }

    TForm6& form6() { return *app().form6; }
    QWidget* image() { return form6().Image1; }
    const Bitmap& shown() { return form6().image1Canvas(); }

    // What the picture leaves of the image: the window's background.
    Colour background() { return paletteColour(*image(), QPalette::Window); }

    Rect pictureArea() {
        const Colour room = background();
        Rect area;
        for (std::int32_t y = 0; y < shown().height(); ++y)
            for (std::int32_t x = 0; x < shown().width(); ++x)
                if (shown().pixel(x, y) != room) area = unionRect(area, {x, y, x + 1, y + 1});
        return area;
    }

    // The image shows detailPicture from origin, the background beyond its edges.
    ::testing::AssertionResult showsDetailAt(QPoint origin) {
        if (form6().viewMode != detailView) return ::testing::AssertionFailure() << "not in detail";
        if (form6().detailOrigin != origin)
            return ::testing::AssertionFailure()
                   << "origin " << form6().detailOrigin.x() << ", " << form6().detailOrigin.y();
        const Bitmap& detail = form6().detailPicture;
        for (std::int32_t y = 0; y < shown().height(); ++y)
            for (std::int32_t x = 0; x < shown().width(); ++x) {
                const Colour inDetail = detail.pixel(origin.x() + x, origin.y() + y);
                const Colour expected = inDetail == clInvalid ? background() : inDetail;
                if (shown().pixel(x, y) != expected)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
            }
        return ::testing::AssertionSuccess();
    }

    void click(Qt::MouseButton button, QPoint at = {60, 60}) {
        QTest::mousePress(image(), button, {}, at);
        QTest::mouseRelease(image(), button, {}, at);
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(image(), Qt::LeftButton, {}, from);
        QTest::mouseMove(image(), to);
        QTest::mouseRelease(image(), Qt::LeftButton, {}, to);
    }
};

struct FitCase {
    std::int32_t width, height;
    Rect fitted;
};

TEST_F(ReferenceWindowTest, WindowDesign) {
    setPicture(184, 128);
    showReference();
    EXPECT_EQ(form6().windowTitle(), "Anteprima Immagine");
    EXPECT_TRUE(form6().windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form6().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form6().size(), QSize(185, 129));
    EXPECT_EQ(image()->size(), QSize(184, 128));
    EXPECT_EQ(form6().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(image()->cursor().shape(), Qt::PointingHandCursor);

    form6().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form6()));
    QTest::keyClick(&form6(), Qt::Key_F1);
    EXPECT_EQ(help.topics, std::vector<int>{110});
}

TEST_F(ReferenceWindowTest, ThePictureIsFittedIntoTheImage) {
    const FitCase cases[] = {
        {736, 256, {0, 32, 184, 96}},  // the width limits: 0.25 against 0.5
        {256, 736, {69, 0, 114, 128}}, // the height limits, centred across
        {400, 300, {6, 0, 177, 128}},
        {92, 64, {0, 0, 184, 128}}, // both factors 2: enlarged to fill the image
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        form6().resetReferenceWindow();
        setPicture(c.width, c.height, false);
        showReference();
        EXPECT_EQ(shown().width(), 184);
        EXPECT_EQ(shown().height(), 128);
        EXPECT_EQ(pictureArea(), c.fitted);
        EXPECT_EQ(shown().pixel(c.fitted.left, c.fitted.top), red);
        EXPECT_EQ(form6().viewMode, fittedView);
        EXPECT_EQ(form6().needsRebuild, 0);
    }
}

struct DetailSizeCase {
    std::int32_t width, height, screenWidth, screenHeight;
    PictureSize detail;
};

TEST_F(ReferenceWindowTest, TheDetailIsHalfThePictureWithinTheScreen) {
    const DetailSizeCase cases[] = {
        {736, 256, 1024, 768, {368, 128}},
        {737, 257, 1024, 768, {368, 128}},
        // 2000 x 480 is too wide: half a screen across (qx = 3 against qy = 1).
        {4000, 960, 1024, 768, {512, 122}},
        // 480 x 2000 is too tall: half a screen down (qx = 0 against qy = 5).
        {960, 4000, 1024, 768, {92, 384}},
        // So thin that the proportion leaves no row: one is kept.
        {80000, 64, 1024, 768, {512, 1}},
    };
    for (const DetailSizeCase& c : cases)
        EXPECT_EQ(detailPictureSize(c.width, c.height, c.screenWidth, c.screenHeight), c.detail)
            << c.width << " x " << c.height;
}

TEST_F(ReferenceWindowTest, ALeftClickShowsTheDetailAndDragsPanItWithinItsEdges) {
    setPicture(736, 256);
    showReference();
    const Bitmap& detail = form6().detailPicture;
    ASSERT_EQ(detail.width(), 368);
    ASSERT_EQ(detail.height(), 128);
    EXPECT_EQ(detail.pixel(100, 50), patternColour(200, 100)); // half size: every other pixel

    click(Qt::LeftButton);
    EXPECT_TRUE(showsDetailAt({0, 0}));
    drag({50, 50}, {90, 70}); // right and down: already at the top-left edge
    EXPECT_TRUE(showsDetailAt({0, 0}));
    drag({100, 50}, {40, 50});
    EXPECT_TRUE(showsDetailAt({60, 0}));
    drag({180, 100}, {0, 10}); // far left and up: the right edges meet, no height to pan
    EXPECT_TRUE(showsDetailAt({184, 0}));

    click(Qt::LeftButton); // already the detail
    EXPECT_TRUE(showsDetailAt({184, 0}));
    click(Qt::RightButton);
    EXPECT_EQ(form6().viewMode, fittedView);
    EXPECT_EQ(pictureArea(), (Rect{0, 32, 184, 96}));
    click(Qt::RightButton); // already fitted
    EXPECT_EQ(form6().viewMode, fittedView);
    EXPECT_EQ(form6().buttonDown, 0);
    EXPECT_EQ(form6().pointerMoved, 0);
}

TEST_F(ReferenceWindowTest, ADragSwitchesNoView) {
    setPicture(736, 256);
    showReference();
    drag({50, 50}, {51, 50});
    EXPECT_EQ(form6().viewMode, fittedView);
    click(Qt::LeftButton);
    QTest::mousePress(image(), Qt::RightButton, {}, {50, 50});
    QTest::mouseMove(image(), {52, 50});
    QTest::mouseRelease(image(), Qt::RightButton, {}, {52, 50});
    EXPECT_EQ(form6().viewMode, detailView);
}

TEST_F(ReferenceWindowTest, ADetailSmallerThanTheImageStaysAtItsCorner) {
    setPicture(200, 100); // a detail of 100 x 50
    showReference();
    click(Qt::LeftButton);
    EXPECT_TRUE(showsDetailAt({0, 0}));
    EXPECT_EQ(pictureArea(), (Rect{0, 0, 100, 50}));
    drag({100, 100}, {10, 10});
    EXPECT_TRUE(showsDetailAt({0, 0}));
}

TEST_F(ReferenceWindowTest, ActivationLeavesTheLastActiveTableReadyForAPress) {
    setPicture(736, 256);
    for (const std::int32_t table : {1, 2}) {
        model().currentTable = table;
        app().form2->readyForPress = 0;
        app().form3->readyForPress = 0;
        form6().FormActivate();
        EXPECT_EQ(app().form2->readyForPress, table == 1 ? 1 : 0);
        EXPECT_EQ(app().form3->readyForPress, table == 2 ? 1 : 0);
    }
}

TEST_F(ReferenceWindowTest, ANewPuzzleIsShownFittedWhateverTheViewWas) {
    setPicture(736, 256);
    showReference();
    click(Qt::LeftButton);
    ASSERT_EQ(form6().viewMode, detailView);

    form6().resetReferenceWindow(); // the puzzle is discarded
    EXPECT_FALSE(form6().isVisible());
    EXPECT_EQ(form6().needsRebuild, 1);
    setPicture(400, 300, false);
    showReference();
    EXPECT_EQ(form6().viewMode, fittedView);
    EXPECT_EQ(pictureArea(), (Rect{6, 0, 177, 128}));
    EXPECT_EQ(form6().detailPicture.width(), 200);
    EXPECT_EQ(shown().canvas.stretchMode, StretchMode::ColorOnColor);
}

} // namespace
} // namespace tasselio
