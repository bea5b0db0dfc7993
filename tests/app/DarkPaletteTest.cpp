// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Under a dark palette every window takes its colours from the palette: the
// about box's links, the completion text, the room around the pictures, the
// container manager's button pictures. Only pictures and the tables' own
// colour keep theirs.
#include "ModalDriver.h"
#include "containers/ContainerFixture.h"
#include "containers/ContainerIcons.h"
#include "containers/TForm12.h"
#include "create/TAutocomposizione.h"
#include "platform/HelpWindow.h"
#include "platform/PaletteColour.h"
#include "ui/BitmapImage.h"
#include "ui/TForm10.h"
#include "ui/TForm11.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm7.h"
#include "views/TForm6.h"
#include "views/TForm9.h"

#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace tasselio {
namespace {

// A dark palette as a desktop theme gives it, each role in a colour of its own.
const QColor darkWindow(40, 44, 52), darkBase(24, 26, 30), lightText(225, 228, 232),
    linkColour(255, 190, 60), darkButton(58, 62, 70);

QPalette darkPalette() {
    QPalette p(darkButton, darkWindow);
    p.setColor(QPalette::WindowText, lightText);
    p.setColor(QPalette::Base, darkBase);
    p.setColor(QPalette::AlternateBase, darkWindow);
    p.setColor(QPalette::Text, lightText);
    p.setColor(QPalette::ButtonText, lightText);
    p.setColor(QPalette::ToolTipBase, darkBase);
    p.setColor(QPalette::ToolTipText, lightText);
    p.setColor(QPalette::Link, linkColour);
    p.setColor(QPalette::Highlight, QColor(60, 130, 220));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// How many pixels of what the widget shows have exactly that colour.
int pixelsIn(QWidget* widget, QColor colour) {
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixel(x, y) == colour.rgb();
    return count;
}

class DarkPaletteTest : public ContainerFixture {
  protected:
    void SetUp() override {
        if (QApplication::style()->name() != "fusion") {
            previousStyle_ = QApplication::style()->name();
            QApplication::setStyle(QStyleFactory::create("Fusion"));
        }
        previousPalette_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
        ContainerFixture::SetUp();
    }
    void TearDown() override {
        ContainerFixture::TearDown();
        QApplication::setPalette(previousPalette_);
        if (!previousStyle_.isEmpty()) QApplication::setStyle(previousStyle_);
    }

  private:
    QString previousStyle_;
    QPalette previousPalette_;
};

TEST_F(DarkPaletteTest, TheAboutBoxLinksAreDrawnInThePalettesLinkColour) {
    TForm10 about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (QLabel* link : {about.Label1, about.Label2}) {
        SCOPED_TRACE(link->objectName().toStdString());
        EXPECT_EQ(link->foregroundRole(), QPalette::Link);
        EXPECT_GT(pixelsIn(link, linkColour), 10);
        EXPECT_EQ(pixelsIn(link, QColor(0, 0, 128)), 0); // no navy of its own
    }
}

TEST_F(DarkPaletteTest, TheCompletionTextIsDrawnInThePalettesTextColour) {
    TForm14& completion = *app().form14;
    completion.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&completion));
    for (QLabel* text : {completion.Label1, completion.Label2}) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_GT(pixelsIn(text, lightText), 10);
        EXPECT_EQ(pixelsIn(text, Qt::black), 0);
    }
}

// The room a picture leaves, and an empty picture view, are background.
TEST_F(DarkPaletteTest, TheRoomAroundThePicturesIsThePalettesBackground) {
    TAutocomposizione wizard(app());
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    EXPECT_EQ(wizard.preview.pixel(90, 57), paletteColour(wizard, QPalette::Base));
    EXPECT_EQ(pixelsIn(wizard.Panel1, Qt::white), 0);

    // A picture as wide as two of the image's height leaves bands above and below.
    makePuzzle(8, 2);
    form1().enablePuzzleCommands(true);
    form1().Immaginediriferimento1->trigger();
    TForm6& reference = *app().form6;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reference));
    reference.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&reference));
    const Bitmap& shown = reference.image1Canvas();
    EXPECT_EQ(shown.pixel(shown.width() / 2, 0), colourFromPixel(darkWindow.rgb()));
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() - 1),
              colourFromPixel(darkWindow.rgb()));
    EXPECT_NE(shown.pixel(shown.width() / 2, shown.height() / 2),
              colourFromPixel(darkWindow.rgb())); // the picture itself
}

// The sample piece and the tables keep their own look: they are pictures.
TEST_F(DarkPaletteTest, PicturesAndTheTablesKeepTheirOwnColours) {
    TAutocomposizione wizard(app());
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    EXPECT_GT(pixelsIn(wizard.AnteprimaP, Qt::white), 0);
    EXPECT_GT(pixelsIn(wizard.AnteprimaP, Qt::black), 0);
    EXPECT_EQ(pixelsIn(wizard.AnteprimaP, darkBase), 0);
    mainTable().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainTable()));
    EXPECT_EQ(mainTable().viewport()->grab().toImage().pixel(5, 5), QColor(Qt::white).rgb());
}

// The lightest ink of the icon's pixels.
int inkLightness(const QIcon& icon) {
    const QImage image = icon.pixmap(containerIconSize).toImage();
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                lightest = std::max(lightest, QColor(image.pixel(x, y)).lightness());
    return lightest;
}

TEST_F(DarkPaletteTest, TheContainerButtonsInkReadsOnTheirButtons) {
    QToolButton* previous = form5().ToolButton1;
    const int onDark = inkLightness(previous->icon());
    EXPECT_GE(onDark - darkButton.lightness(), 100);
    // The desktop turns light while the program runs: the pictures follow.
    QApplication::setPalette(QPalette(QColor(240, 240, 240)));
    QApplication::processEvents();
    EXPECT_LE(inkLightness(previous->icon()), 64);
}

// Whether widget is one of pictures ("window/widget") or lies in one.
bool inPicture(const QWidget* widget, const QWidget* window, const QStringList& pictures) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (pictures.contains(window->objectName() + '/' + w->objectName())) return true;
        if (w == window) break;
    }
    return false;
}

// No window fixes a colour of its own, but for pictures and the tables: the
// version shown over the title picture and the sample piece's white.
TEST_F(DarkPaletteTest, NoOtherControlFixesAColourOfItsOwn) {
    makePuzzle(4, 4);
    form1().enablePuzzleCommands(true);
    std::vector<std::unique_ptr<QWidget>> windows;
    auto keep = [&windows](QWidget* window) {
        windows.emplace_back(window);
        window->show();
    };
    keep(new TAutocomposizione(app()));
    keep(new TForm9(app(), &printer));
    model().searchModelPiece = 5;
    keep(new TForm12(app(), &mainTable()));
    keep(new TForm7(app(), QString()));
    keep(new TForm10());
    keep(new TForm11());
    keep(new HelpWindow());
    std::vector<QWidget*> all{&form1(),    app().form8,  app().form5,
                              app().form6, app().form13, app().form14};
    for (const auto& window : windows)
        all.push_back(window.get());

    const QPalette dark = darkPalette();
    const QPalette::ColorRole roles[] = {
        QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
        QPalette::Button, QPalette::ButtonText, QPalette::Link, QPalette::ToolTipBase};
    const QStringList pictures{"TForm7/Label1", "TForm10/Label3", "TAutocomposizione/Panel2"};
    for (QWidget* window : all) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            const QString name = window->objectName() + '/' + widget->objectName();
            if (inPicture(widget, window, pictures)) continue;
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(widget->styleSheet().contains("color"))
                << widget->styleSheet().toStdString();
            for (QPalette::ColorRole role : roles)
                EXPECT_EQ(widget->palette().color(role), dark.color(role)) << role;
        }
    }
}

} // namespace
} // namespace tasselio
