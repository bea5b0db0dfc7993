// Joining by drop: the tolerance of one unit, the nearest candidate by raw
// distance, the links on both sides, the sound, the join count, and the
// completion window that only the main table shows.
#include "TableFixture.h"

#include "ui/TForm14.h"

namespace tasselio::test {
namespace {

class TableJoinTest : public TableFixture {
  protected:
    void setUpRow(std::int16_t unit, std::int16_t nx) {
        makePuzzle(unit, nx, 1);
        for (std::int32_t p = 0; p < nx; ++p)
            piece(p).rotation = 0; // neighbours in the picture fit side by side
        showTable(mainTable(), 600, 400);
        mainTable().repaintTable();
    }
    // Drags p by its centre so that its box lands at (x, y).
    void dropAt(TableWindow& table, std::int32_t p, std::int32_t x, std::int32_t y) {
        const QPoint grip = centreOf(p);
        drag(table, grip, {{x + 3 * u(), y + 3 * u()}});
    }
    bool joinSounded() {
        for (const QString& path : sound.played)
            if (path.endsWith("attacca.wav")) return true;
        return false;
    }
};

TEST_F(TableJoinTest, ADropWithinOneUnitJoinsAndSnapsAndOneJustOutsideDoesNot) {
    struct Case {
        std::int32_t dx, dy;
        bool joins;
    } cases[] = {{0, 0, true},   {10, 0, true},   {-10, 10, true},
                 {11, 0, false}, {0, -11, false}, {-11, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        setUpRow(10, 3);
        place(mainTable(), 0, 100, 100);
        place(mainTable(), 1, 300, 200);
        sound.played.clear();
        dropAt(mainTable(), 1, 140 + c.dx, 100 + c.dy);
        if (c.joins) {
            EXPECT_EQ(piece(1).x, 140);
            EXPECT_EQ(piece(1).y, 100);
            EXPECT_EQ(piece(1).links[sideLeft], 0);
            EXPECT_EQ(piece(0).links[sideRight], 1);
            EXPECT_EQ(model().joinedCount, 2);
            // An exact drop joins silently.
            EXPECT_EQ(joinSounded(), c.dx != 0 || c.dy != 0);
        } else {
            EXPECT_EQ(piece(1).x, 140 + c.dx);
            EXPECT_EQ(piece(1).links[sideLeft], -1);
            EXPECT_EQ(piece(0).links[sideRight], -1);
            EXPECT_EQ(model().joinedCount, 1);
            EXPECT_FALSE(joinSounded());
        }
        // Linked pieces do not cover each other.
        EXPECT_EQ(piece(0).coverCount, c.joins ? 0 : 1);
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
        TearDown();
        SetUp();
    }
}

TEST_F(TableJoinTest, OnlyFacingCodesThatSumToZeroOnFreeSidesJoin) {
    struct Case {
        std::int8_t right, left; // 0's right side, 1's left side
        bool rightAlreadyLinked;
        bool joins;
    } cases[] = {{5, -5, false, true}, {-5, 5, false, true}, {5, 5, false, false},
                 {5, -4, false, false}, {0, 0, false, false}, {5, -5, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.right) << ", " << int(c.left) << ", "
                                        << c.rightAlreadyLinked);
        setUpRow(10, 3);
        piece(0).edges[sideRight] = c.right;
        piece(1).edges[sideLeft] = c.left;
        place(mainTable(), 0, 100, 100);
        place(mainTable(), 2, 400, 300);
        place(mainTable(), 1, 300, 200);
        if (c.rightAlreadyLinked) {
            piece(0).links[sideRight] = 2;
            piece(2).links[sideLeft] = 0;
        }
        dropAt(mainTable(), 1, 145, 100);
        EXPECT_EQ(piece(1).links[sideLeft] == 0, c.joins);
        EXPECT_EQ(piece(1).x, c.joins ? 140 : 145);
        TearDown();
        SetUp();
    }
}

TEST_F(TableJoinTest, TheNearerCandidateLeadsAndBothNeighboursAreLinked) {
    setUpRow(10, 3);
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 2, 180, 100);
    place(mainTable(), 1, 300, 250);
    dropAt(mainTable(), 1, 145, 95); // nearer to 2 than to 0
    EXPECT_EQ(piece(1).x, 140);
    EXPECT_EQ(piece(1).y, 100);
    EXPECT_EQ(piece(1).links, (std::array<std::int16_t, 4>{0, -1, 2, -1}));
    EXPECT_EQ(piece(0).links[sideRight], 1);
    EXPECT_EQ(piece(2).links[sideLeft], 1);
    EXPECT_EQ(model().joinedCount, 2); // one drop, one join
}

TEST_F(TableJoinTest, ANonFittingPieceInASlotNextToTheTargetRefusesTheJoin) {
    setUpRow(10, 4);
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 3, 140, 140); // below where 1 would go; it does not fit there
    place(mainTable(), 1, 300, 250);
    dropAt(mainTable(), 1, 142, 100);
    EXPECT_EQ(piece(1).x, 142);
    EXPECT_EQ(piece(1).links[sideLeft], -1);
    EXPECT_EQ(model().joinedCount, 1);
}

TEST_F(TableJoinTest, ACandidateFartherThanOneHundredPixelsIsNotTaken) {
    // Pieces of 80: the offset of 100 along and 20 across is within
    // tolerance, but its square distance exceeds 10000.
    struct Case {
        std::int32_t along;
        bool joins;
    } cases[] = {{100, false}, {96, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.along);
        setUpRow(20, 2);
        place(mainTable(), 0, 100, 100);
        place(mainTable(), 1, 400, 200);
        dropAt(mainTable(), 1, 100 + c.along, 120);
        EXPECT_EQ(piece(1).links[sideLeft] == 0, c.joins);
        TearDown();
        SetUp();
    }
}

TEST_F(TableJoinTest, TheLastJoinOnTheMainTableShowsTheCompletionWindow) {
    setUpRow(10, 2);
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 300, 200);
    ASSERT_FALSE(app().form14->isVisible());
    dropAt(mainTable(), 1, 145, 100);
    EXPECT_EQ(model().joinedCount, model().total);
    EXPECT_TRUE(app().form14->isVisible());
}

TEST_F(TableJoinTest, TheLastJoinOnTheSupportTableShowsNothing) {
    setUpRow(10, 2);
    showTable(supportTable(), 600, 400);
    place(supportTable(), 0, 100, 100);
    place(supportTable(), 1, 300, 200);
    dropAt(supportTable(), 1, 145, 100);
    EXPECT_EQ(piece(1).links[sideLeft], 0);
    EXPECT_EQ(model().joinedCount, model().total);
    EXPECT_FALSE(app().form14->isVisible());
}

} // namespace
} // namespace tasselio::test
