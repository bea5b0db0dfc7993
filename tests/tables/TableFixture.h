// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A started program on test services with a small puzzle in its model and
// the main table shown at a known size, plus the reference drawings the
// tables' canvas is checked against.
#pragma once

#include "app/ProgramFixture.h"
#include "support/BitmapCompare.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace tasselio {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
} // namespace tasselio

namespace tasselio::test {

class TableFixture : public ProgramFixture {
  protected:
    void SetUp() override;

    // A puzzle of nx x ny interlocking pieces of 4u cut from a picture whose
    // every pixel differs, turned in every way.
    void makePuzzle(std::int16_t u, std::int16_t nx, std::int16_t ny);
    // The table shown with a client area of the given size over a larger extent.
    void showTable(TableWindow& table, int width, int height, int extentWidth = 2000,
                   int extentHeight = 1500);
    void place(TableWindow& table, std::int32_t p, std::int32_t x, std::int32_t y);

    // The mouse on the table's viewport, in client coordinates. A press
    // makes the table ready first, as a paint would, so that it acts.
    void press(TableWindow& table, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {});
    void moveTo(TableWindow& table, QPoint at);
    void release(TableWindow& table, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = {});
    // Press on from, one move to every point, release at the last.
    void drag(TableWindow& table, QPoint from, std::initializer_list<QPoint> through);
    void shiftClick(TableWindow& table, QPoint at);
    // The first click, then the double-click that replaces the second press.
    void doubleClick(TableWindow& table, QPoint at);
    // The middle of piece p's body.
    QPoint centreOf(std::int32_t p);

    // The table as a full paint must show it: background, then every piece
    // in drawing order with its mask and its image.
    Bitmap expectedCanvas(TableWindow& table);
    // The save a piece must hold when the pixels under it are those of under.
    Bitmap expectedSave(std::int32_t p, const Bitmap& under, std::int32_t x, std::int32_t y);

    TForm2& mainTable() { return *program->app.form2; }
    TForm3& supportTable() { return *program->app.form3; }
    PieceRecord& piece(std::int32_t p) { return model().pieces[p]; }
    std::int32_t u() { return model().sizeUnit; }
};

// The start most table tests share: an nx x ny puzzle of u = 10 (boxes of
// 60, bodies from 10 to 50) and the main table shown at width x height.
template <std::int16_t nx, std::int16_t ny, int width, int height>
class PuzzleOnMainTable : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        makePuzzle(10, nx, ny);
        showTable(mainTable(), width, height);
    }
};

} // namespace tasselio::test
