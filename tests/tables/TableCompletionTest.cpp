// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The completion window: it shows when the main table holds the whole
// picture in one group, every link between true neighbours in one rotation,
// and only then, however the player got there.
#include "TableFixture.h"

#include "ui/TForm14.h"

#include <functional>
#include <vector>

namespace tasselio::test {
namespace {

class TableCompletionTest : public TableFixture {
  protected:
    // A 3 x 2 puzzle, upright, on two tables.
    void SetUp() override {
        TableFixture::SetUp();
        upright(3, 2);
        showTable(mainTable(), 600, 400);
        showTable(supportTable(), 600, 400);
    }
    void upright(std::int16_t nx, std::int16_t ny) {
        makePuzzle(10, nx, ny);
        for (std::int32_t p = 0; p < model().total; ++p)
            piece(p).rotation = 0;
    }
    // Where p's box lies in the finished picture whose first piece lies at origin.
    QPoint home(std::int32_t p, QPoint origin = {100, 60}) {
        return origin + QPoint(p % model().nx * 4 * u(), p / model().nx * 4 * u());
    }
    QPoint aside(std::int32_t p) { return {20 + 80 * p, 280}; }
    // Every piece loose on the table, away from the picture's place.
    void scatter(TableWindow& table) {
        for (std::int32_t p = 0; p < model().total; ++p)
            place(table, p, aside(p).x(), aside(p).y());
    }
    // Drags p by its centre so that its box lands at box.
    void dropAt(TableWindow& table, std::int32_t p, QPoint box) {
        drag(table, centreOf(p), {box + QPoint(3 * u(), 3 * u())});
    }
    void join(std::initializer_list<std::int32_t> pieces, TableWindow* table = nullptr,
              QPoint origin = {100, 60}) {
        for (std::int32_t p : pieces)
            dropAt(table ? *table : mainTable(), p, home(p, origin));
    }
    bool windowShown() { return app().form14->isVisible(); }
};

// Each case plays on the tables step by step and says after each step
// whether the window shows. The double-click steps run the table's
// double-click action alone: the press that follows it in a real
// double-click could join pieces by itself.
TEST_F(TableCompletionTest, TheWindowShowsWhenAndOnlyWhenTheWholePictureIsJoined) {
    struct Step {
        const char* what;
        std::function<void()> play;
        bool shown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const QPoint elsewhere{100, 160}; // the origin of a second, separate group
    const Case cases[] = {
        {"grown piece by piece",
         {{"scattered", [&] { scatter(mainTable()); }, false},
          {"0 to 4",
           [&] {
               join({0, 1, 2, 3, 4});
           },
           false},
          {"5", [&] { join({5}); }, true}}},
        // 1 joins the group {0, 3, 4} and the group {2, 5} with one drop.
        {"one piece bridging two groups",
         {{"two groups",
           [&] {
               scatter(mainTable());
               join({0, 3, 4, 2, 5});
           },
           false},
          {"the bridge", [&] { join({1}); }, true}}},
        // Pulled out of the top row, 1 takes two links along but the join
        // count loses one: the rest then makes the count without it.
        {"a chain's middle piece pulled out",
         {{"top row",
           [&] {
               scatter(mainTable());
               join({0, 1, 2});
           },
           false},
          {"1 pulled out, 2 set aside",
           [&] {
               dropAt(mainTable(), 1, aside(1));
               dropAt(mainTable(), 2, aside(2));
           },
           false},
          {"the rest",
           [&] {
               join({3, 4, 5, 2});
           },
           false},
          {"1 back", [&] { join({1}); }, true}}},
        // In a row of four, 1 and 2 have the same codes: 2 joins in 1's
        // place, 1 in 2's, and one group holds every piece.
        {"a wrong piece with a fitting code",
         {{"1 and 2 swapped",
           [&] {
               upright(4, 1);
               piece(1).edges[sideRight] = std::int8_t(-piece(1).edges[sideLeft]);
               piece(2).edges = piece(1).edges;
               piece(3).edges[sideLeft] = piece(1).edges[sideLeft];
               scatter(mainTable());
               join({0});
               dropAt(mainTable(), 2, home(1));
               dropAt(mainTable(), 1, home(2));
               join({3});
               ASSERT_EQ(piece(0).links[sideRight], 2);
               ASSERT_EQ(piece(3).links[sideLeft], 1);
           },
           false}}},
        {"finished by the group double-click",
         {{"two groups",
           [&] {
               scatter(mainTable());
               join({0, 1, 3, 4});
               join({2, 5}, &mainTable(), elsewhere);
           },
           false},
          {"the group to its place",
           [&] {
               shiftClick(mainTable(), centreOf(2));
               const QPoint grab(mainTable().grabOffsetX, mainTable().grabOffsetY);
               const QPoint at = home(2) + QPoint(7, -5) - grab; // within two units
               mainTable().FormDblClick(at.x(), at.y());
           },
           true}}},
        {"finished on the support table and moved over",
         {{"finished there",
           [&] {
               scatter(supportTable());
               join({0, 1, 2, 3, 4, 5}, &supportTable());
           },
           false},
          {"moved to the main table",
           [&] {
               shiftClick(supportTable(), centreOf(0));
               mainTable().FormDblClick(300, 100);
           },
           true}}},
    };
    for (const Case& c : cases) {
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << c.name << ": " << step.what);
            step.play();
            EXPECT_EQ(windowShown(), step.shown);
        }
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace tasselio::test
