// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The table tests' program, puzzle and reference drawings.
#include "TableFixture.h"

#include "TableState.h"
#include "UserActions.h"

#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "support/SmallPuzzle.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace tasselio::test {

void TableFixture::SetUp() {
    ProgramFixture::SetUp();
    start();
}

void TableFixture::makePuzzle(std::int16_t unit, std::int16_t nx, std::int16_t ny) {
    auto colour = [](std::int32_t x, std::int32_t y) {
        return rgb(std::uint8_t(x * 3), std::uint8_t(y * 5), std::uint8_t(x + y));
    };
    // Codes run from 1 to 19 in size and are never 0, the code of a flat border side. The sign
    // follows the parity of i: right side 0 gives -(3 + 1) = -4, right side 1 gives 10 + 1 = 11.
    auto code = [](std::int32_t i, Side side) {
        const int salt = side == sideRight ? 3 : 11;
        return std::int8_t(((i * 7 + salt) % 19 + 1) * (i % 2 ? 1 : -1));
    };
    PuzzleModel& m = model();
    cutSmallPuzzle(m, {unit, nx, ny, colour, code});
    // Neighbours start with differing turns; a test that joins pieces sets the rotations itself
    // afterwards.
    for (std::int32_t i = 0; i < m.total; ++i)
        m.pieces[i].rotation = std::uint8_t(i % 4);
}

void TableFixture::showTable(TableWindow& table, int width, int height, int extentWidth,
                             int extentHeight) {
    table.resize(width, height);
    table.setExtent(extentWidth, extentHeight);
    table.show();
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    ASSERT_EQ(table.canvas.width(), table.viewport()->width());
    ASSERT_EQ(table.canvas.height(), table.viewport()->height());
}

void TableFixture::place(TableWindow& table, std::int32_t p, std::int32_t x, std::int32_t y) {
    // The position must be set first, since PlacePieceOnTable is given only the piece's number.
    piece(p).x = x;
    piece(p).y = y;
    table.PlacePieceOnTable(p, false, false);
}

void TableFixture::press(TableWindow& table, QPoint at, Qt::MouseButton button,
                         Qt::KeyboardModifiers keys) {
    // A press on a table that is not ready would only make it ready and pick up nothing.
    table.readyForPress = 1;
    QTest::mousePress(table.viewport(), button, keys, at);
}

void TableFixture::moveTo(TableWindow& table, QPoint at) {
    moveHolding(table, at);
}

void TableFixture::release(TableWindow& table, QPoint at, Qt::MouseButton button,
                           Qt::KeyboardModifiers keys) {
    QTest::mouseRelease(table.viewport(), button, keys, at);
}

void TableFixture::drag(TableWindow& table, QPoint from, std::initializer_list<QPoint> through) {
    press(table, from);
    // With no points to pass through, the button is released where it was pressed.
    QPoint last = from;
    for (QPoint at : through) {
        moveTo(table, at);
        last = at;
    }
    release(table, last);
}

void TableFixture::shiftClick(TableWindow& table, QPoint at) {
    press(table, at, Qt::LeftButton, Qt::ShiftModifier);
    release(table, at, Qt::LeftButton, Qt::ShiftModifier);
}

void TableFixture::doubleClick(TableWindow& table, QPoint at) {
    table.readyForPress = 1;
    doubleClickOn(table.viewport(), at);
}

QPoint TableFixture::centreOf(std::int32_t p) {
    // The box is six units wide and high, so its middle lies three units in: with unit 10, a piece
    // at (100, 100) has its centre at (130, 130).
    return {piece(p).x + 3 * u(), piece(p).y + 3 * u()};
}

Bitmap TableFixture::expectedCanvas(TableWindow& table) {
    return fullRepaintOf(model(), table);
}

Bitmap TableFixture::expectedSave(std::int32_t p, const Bitmap& under, std::int32_t x,
                                  std::int32_t y) {
    PuzzleModel& m = model();
    // This overwrites the model's one pieceMask, so the mask must be built for p right before the
    // loop reads it.
    buildPieceMask(m, p);
    Bitmap save(m.sizeUnit6, m.sizeUnit6);
    for (std::int32_t j = 0; j < save.height(); ++j)
        for (std::int32_t i = 0; i < save.width(); ++i) {
            const bool inside = m.pieceMask.pixel(i, j) == clBlack;
            // The piece's shape is black in the mask. The save counts from the box's corner, under
            // from its own: with the box at (100, 60), save pixel (5, 7) comes from (105, 67).
            save.setPixel(i, j, inside ? complementColour(under.pixel(x + i, y + j)) : clWhite);
        }
    return save;
}

} // namespace tasselio::test
