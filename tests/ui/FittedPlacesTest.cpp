// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A window with controls at fixed places: where its texts fit nothing moves;
// a text that lacks room opens a gap that moves what lies beyond and widens
// what spans it, pictures keep their size, and a change of the font fits
// the window again from its design.
#include "ui/FittedPlaces.h"
#include "ui/TextRoom.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// Two columns: a caption and a button on the left, a picture on the right
// (holding a child of its own), and a group spanning both below.
struct PlacedWindow {
    PlacedWindow() {
        window->setFixedSize(300, 200);
        caption = new QLabel("Didascalia", window.get());
        caption->setGeometry(10, 10, 120, 20);
        button = new QPushButton("Bottone", window.get());
        button->setGeometry(10, 40, 120, 30);
        picture = new QFrame(window.get());
        picture->setGeometry(150, 10, 100, 60);
        inPicture = new QWidget(picture);
        inPicture->setGeometry(2, 2, 96, 56);
        group = new QGroupBox("Gruppo", window.get());
        group->setGeometry(10, 90, 280, 100);
        inGroup = new QLabel("Valore", group);
        inGroup->setGeometry(10, 30, 100, 20);
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel* caption;
    QPushButton* button;
    QFrame* picture;
    QWidget* inPicture;
    QGroupBox* group;
    QLabel* inGroup;
};

TEST(FittedPlacesTest, WhereEveryTextFitsNothingMoves) {
    PlacedWindow w;
    fitPlacesToTexts(*w.window, {w.picture});
    EXPECT_EQ(w.window->size(), QSize(300, 200));
    EXPECT_EQ(w.caption->geometry(), QRect(10, 10, 120, 20));
    EXPECT_EQ(w.button->geometry(), QRect(10, 40, 120, 30));
    EXPECT_EQ(w.picture->geometry(), QRect(150, 10, 100, 60));
    EXPECT_EQ(w.group->geometry(), QRect(10, 90, 280, 100));
    EXPECT_EQ(w.inGroup->geometry(), QRect(10, 30, 100, 20));
}

TEST(FittedPlacesTest, AWiderCaptionMovesWhatLiesBeyondAndWidensWhatSpansIt) {
    PlacedWindow w;
    w.caption->setText(QString(40, QChar('M')));
    const int lacking = textShortfall(*w.caption).width();
    ASSERT_GT(lacking, 0);
    fitPlacesToTexts(*w.window, {w.picture});
    EXPECT_EQ(textShortfall(*w.caption), QSize(0, 0));
    EXPECT_EQ(w.caption->geometry(), QRect(10, 10, 120 + lacking, 20));
    // The button ends where the caption ends, so it widens with it.
    EXPECT_EQ(w.button->geometry(), QRect(10, 40, 120 + lacking, 30));
    EXPECT_EQ(w.picture->geometry(), QRect(150 + lacking, 10, 100, 60));
    EXPECT_EQ(w.inPicture->geometry(), QRect(2, 2, 96, 56));
    EXPECT_EQ(w.group->geometry(), QRect(10, 90, 280 + lacking, 100));
    EXPECT_EQ(w.window->size(), QSize(300 + lacking, 200));
}

TEST(FittedPlacesTest, ATallerTextMovesTheRowsBelowAndATitleItsGroupsControls) {
    PlacedWindow w;
    w.button->setText("Bottone\nsu due righe\ne una terza");
    const int lacking = textShortfall(*w.button).height();
    ASSERT_GT(lacking, 0);
    fitPlacesToTexts(*w.window, {w.picture});
    EXPECT_EQ(textShortfall(*w.button), QSize(0, 0));
    EXPECT_EQ(w.button->geometry(), QRect(10, 40, 120, 30 + lacking));
    EXPECT_EQ(w.group->geometry(), QRect(10, 90 + lacking, 280, 100));
    EXPECT_EQ(w.window->size(), QSize(300, 200 + lacking));
    for (QWidget* control : w.window->findChildren<QWidget*>())
        EXPECT_EQ(textShortfall(*control), QSize(0, 0)) << control->metaObject()->className();
}

// The font reaches the window as it handles events; the fit comes after.
void takeTheFont(const QFont& font) {
    QApplication::setFont(font);
    QApplication::processEvents();
    QApplication::processEvents();
}

// A font change fits again from the design, so the places at the first
// font come back with it.
TEST(FittedPlacesTest, TheWindowFollowsTheFontBothWays) {
    const QFont first = QApplication::font();
    PlacedWindow w;
    fitPlacesToTexts(*w.window, {w.picture});
    QFont large = first;
    large.setPointSize(40);
    takeTheFont(large);
    EXPECT_GT(w.window->width(), 300);
    EXPECT_GT(w.window->height(), 200);
    EXPECT_EQ(w.picture->size(), QSize(100, 60));
    for (QWidget* control : w.window->findChildren<QWidget*>())
        EXPECT_EQ(textShortfall(*control), QSize(0, 0)) << control->metaObject()->className();
    takeTheFont(first);
    EXPECT_EQ(w.window->size(), QSize(300, 200));
    EXPECT_EQ(w.group->geometry(), QRect(10, 90, 280, 100));
    EXPECT_EQ(w.picture->geometry(), QRect(150, 10, 100, 60));
}

} // namespace
} // namespace tasselio
