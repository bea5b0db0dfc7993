// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The status strip's count of the pieces in place follows the moves that
// change it: a join, a piece pulled out of its group, a group sent to the
// other table, and the undo of each.
#include "TableFixture.h"

#include "app/TForm1.h"
#include "ui/TForm8.h"

#include <QAction>

namespace tasselio::test {
namespace {

// A 3 x 2 puzzle, upright, on both tables.
class TableProgressTest : public PuzzleOnMainTable<3, 2, 500, 400> {
  protected:
    void SetUp() override {
        PuzzleOnMainTable::SetUp();
        showTable(supportTable(), 400, 300);
        for (std::int32_t p = 0; p < model().total; ++p) {
            piece(p).rotation = 0;
            place(mainTable(), p, 20 + 80 * p, 250);
        }
        model().pictureLoaded = 1;
        app().form8->startClock(); // as a puzzle made or opened starts it
        app().form1->clearUndoHistory();
    }
    std::string readout() { return app().form8->progressText().toStdString(); }
    // Piece p dropped where it meets q on q's right.
    void joinRightOf(std::int32_t p, std::int32_t q) {
        const QPoint to(piece(q).x + 4 * u() + 3 * u(), piece(q).y + 3 * u());
        drag(mainTable(), centreOf(p), {to});
    }
};

TEST_F(TableProgressTest, EachJoinSplitAndTransferCountsAgain) {
    EXPECT_EQ(readout(), "Pezzi al loro posto: 1 / 6 (17 %)");
    joinRightOf(1, 0);
    ASSERT_EQ(piece(1).links[sideLeft], 0);
    EXPECT_EQ(readout(), "Pezzi al loro posto: 2 / 6 (33 %)");
    joinRightOf(2, 1);
    EXPECT_EQ(readout(), "Pezzi al loro posto: 3 / 6 (50 %)");
    // Pressed alone, the middle piece leaves the chain.
    drag(mainTable(), centreOf(1), {centreOf(1) + QPoint(0, -100)});
    EXPECT_EQ(readout(), "Pezzi al loro posto: 1 / 6 (17 %)");
    app().form1->Annulla1->trigger();
    EXPECT_EQ(readout(), "Pezzi al loro posto: 3 / 6 (50 %)");
    // The chain selected and taken to the support table.
    shiftClick(mainTable(), centreOf(0));
    ASSERT_EQ(mainTable().selectedCount, 3);
    doubleClick(supportTable(), {150, 150});
    ASSERT_EQ(piece(0).place, placeSupportTable);
    EXPECT_EQ(readout(), "Pezzi al loro posto: 1 / 6 (17 %)");
}

} // namespace
} // namespace tasselio::test
