// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Annulla and Ripeti: every kind of move the player makes is taken back to
// the exact state before it and made again to the exact state after it, the
// tables showing what a full repaint shows; the commands are on only when
// there is something to take back or make again, and a new puzzle clears them.
#include "TableFixture.h"
#include "TableState.h"
#include "UserActions.h"

#include "app/PlayStateCapture.h"
#include "containers/TForm5.h"
#include "ui/TForm14.h"
#include "ui/TForm8.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace tasselio::test {
namespace {

class TableUndoTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        makePuzzle(10, 4, 3);
        app().form1->enablePuzzleCommands(true);
        for (std::int32_t p = 0; p < model().total; ++p)
            piece(p).rotation = 0;
        showTable(mainTable(), 500, 360);
        showTable(supportTable(), 420, 320);
        place(mainTable(), 0, 100, 100);
        place(mainTable(), 1, 300, 200);
        place(mainTable(), 2, 60, 240);
        place(supportTable(), 5, 80, 80);
        place(supportTable(), 6, 100, 90);
        for (std::int32_t p : {3, 4, 7, 8, 9, 10, 11})
            app().form5->AddToContainer(0, p);
        app().form5->RebuildBrowseOrder(0);
        app().form5->show();
        app().form5->ShowContainerPiece();
    }
    TForm1& form1() { return *app().form1; }
    TForm5& manager() { return *app().form5; }
    PlayState state() { return capturePlayState(app()); }
    // A puzzle of two pieces, apart on the main table; join() completes it.
    void pictureOfTwo() {
        form1().discardPuzzle();
        makePuzzle(10, 2, 1);
        for (std::int32_t p = 0; p < 2; ++p)
            piece(p).rotation = 0;
        showTable(mainTable(), 500, 360);
        place(mainTable(), 0, 100, 100);
        place(mainTable(), 1, 300, 200);
    }
    // Piece 1 dropped so that its left side meets piece 0's right side.
    void join() { drag(mainTable(), centreOf(1), {{140 + 3 * u(), 100 + 3 * u()}}); }
    ::testing::AssertionResult tablesShowTheirState() {
        for (TableWindow* table : {static_cast<TableWindow*>(&mainTable()),
                                   static_cast<TableWindow*>(&supportTable())}) {
            const ::testing::AssertionResult shows = showsItsState(model(), *table);
            if (!shows) return shows;
        }
        return ::testing::AssertionSuccess();
    }
    // The commands a group selection keeps off are off exactly while one is held.
    ::testing::AssertionResult showsItsModes() {
        const bool free = model().groupSelectionActive == 0;
        if (form1().Selezionatuttiipezzi1->isEnabled() != free ||
            form1().Selezionepezzicontenutinelretino1->isEnabled() != free)
            return ::testing::AssertionFailure()
                   << "the group selection is " << !free << " but the commands do not say so";
        return ::testing::AssertionSuccess();
    }
};

// Makes the protected helpers public, because the lambdas in the case table are not members of the
// fixture and could not call them otherwise.
class TableUndoMoveTest : public TableUndoTest {
  public:
    using TableUndoTest::centreOf;
    using TableUndoTest::doubleClick;
    using TableUndoTest::join;
    using TableUndoTest::mainTable;
    using TableUndoTest::manager;
    using TableUndoTest::press;
    using TableUndoTest::release;
    using TableUndoTest::shiftClick;
    using TableUndoTest::supportTable;
    TForm1& main() { return form1(); }
};

// One move to undo. It must change the play state and count as a single step, however many events
// it sends: the test expects Annulla to be off after one undo. A null prepare means that the
// fixture's layout is enough.
struct MoveCase {
    const char* name;
    std::function<void(TableUndoMoveTest&)> prepare; // before the move, not undone
    std::function<void(TableUndoMoveTest&)> move;
};

const MoveCase moveCases[] = {
    {"DragThatJoins", nullptr, [](TableUndoMoveTest& m) { m.join(); }},
    {"TurnOfAPiece", nullptr,
     [](TableUndoMoveTest& m) {
         m.press(m.mainTable(), m.centreOf(2), Qt::RightButton);
         m.release(m.mainTable(), m.centreOf(2), Qt::RightButton);
     }},
    {"TurnOfAGroup", [](TableUndoMoveTest& m) { m.join(); },
     [](TableUndoMoveTest& m) {
         m.press(m.mainTable(), m.centreOf(0), Qt::RightButton);
         m.release(m.mainTable(), m.centreOf(0), Qt::RightButton);
     }},
    {"DoubleClickTransfer",
     [](TableUndoMoveTest& m) {
         m.shiftClick(m.mainTable(), m.centreOf(0));
         m.shiftClick(m.mainTable(), m.centreOf(2));
     },
     [](TableUndoMoveTest& m) {
         m.doubleClick(m.supportTable(), {250, 200});
     }},
    {"Net", nullptr,
     [](TableUndoMoveTest& m) {
         m.main().Selezionepezzicontenutinelretino1->trigger();
         m.press(m.mainTable(), {20, 20});
         moveHolding(m.mainTable(), {200, 320});
         m.release(m.mainTable(), {200, 320});
     }},
    {"SelectAll", nullptr,
     [](TableUndoMoveTest& m) {
         m.mainTable().tableActive = 1;
         m.supportTable().tableActive = 0;
         m.main().Selezionatuttiipezzi1->trigger();
     }},
    {"ExportOfTheBorder", nullptr, [](TableUndoMoveTest& m) { m.manager().Sultavolo2->trigger(); }},
    {"DealOfTheShownPiece",
     [](TableUndoMoveTest& m) {
         QTest::mouseClick(m.manager().Image1, Qt::LeftButton, Qt::ShiftModifier);
     },
     [](TableUndoMoveTest& m) {
         m.doubleClick(m.mainTable(), {400, 300});
     }},
    {"MoveIntoAContainer",
     [](TableUndoMoveTest& m) {
         m.shiftClick(m.supportTable(), {88 + 20, 130});
     },
     [](TableUndoMoveTest& m) {
         doubleClickOn(m.manager().Image1, m.manager().Image1->rect().center());
     }},
    {"GatheringFromTheOtherContainers",
     [](TableUndoMoveTest& m) {
         m.manager().Selezionatuttiipezzi1->trigger();
         m.manager().ToolButton13->click();
     },
     [](TableUndoMoveTest& m) {
         doubleClickOn(m.manager().Image1, m.manager().Image1->rect().center());
     }},
    {"TurnInTheContainer", nullptr, [](TableUndoMoveTest& m) { m.manager().ToolButton3->click(); }},
    {"ShuffleInTheContainer", nullptr,
     [](TableUndoMoveTest& m) { m.manager().ToolButton7->click(); }},
    {"SelectionInTheContainer", nullptr,
     [](TableUndoMoveTest& m) {
         QTest::mouseClick(m.manager().Image1, Qt::LeftButton, Qt::ShiftModifier);
     }},
    {"ExportOfTheSelected",
     [](TableUndoMoveTest& m) { m.manager().Selezionatuttiipezzi1->trigger(); },
     [](TableUndoMoveTest& m) { m.manager().Sultavolodappoggio1->trigger(); }},
    {"ExportOfAll", nullptr, [](TableUndoMoveTest& m) { m.manager().Sultavolo3->trigger(); }},
    {"SelectionOfAGroup", [](TableUndoMoveTest& m) { m.join(); },
     [](TableUndoMoveTest& m) { m.shiftClick(m.mainTable(), m.centreOf(0)); }},
    {"DoubleClickOfAGroup",
     [](TableUndoMoveTest& m) {
         m.join();
         m.shiftClick(m.mainTable(), m.centreOf(0));
     },
     [](TableUndoMoveTest& m) {
         m.doubleClick(m.supportTable(), {250, 200});
     }},
};

// Found by GoogleTest through the namespace of MoveCase. Without it a failure would print the
// bytes of the struct instead of the name.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class TableUndoEveryMoveTest : public TableUndoMoveTest,
                               public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TableUndoEveryMoveTest, UndoRestoresTheStateBeforeAndRedoTheStateAfter) {
    const MoveCase& c = GetParam();
    if (c.prepare) c.prepare(*this);
    form1().clearUndoHistory();
    const PlayState before = state();
    c.move(*this);
    const PlayState after = state();
    ASSERT_NE(after, before) << "the move changed nothing";
    ASSERT_TRUE(form1().Annulla1->isEnabled());
    model().modified = 0;

    form1().Annulla1->trigger();
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(tablesShowTheirState());
    EXPECT_TRUE(showsItsModes());
    EXPECT_EQ(model().modified, 1);
    EXPECT_FALSE(form1().Annulla1->isEnabled());

    form1().Ripeti1->trigger();
    EXPECT_EQ(state(), after);
    EXPECT_TRUE(tablesShowTheirState());
    EXPECT_TRUE(showsItsModes());
    EXPECT_FALSE(form1().Ripeti1->isEnabled());
}

// The case names become parts of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, TableUndoEveryMoveTest, ::testing::ValuesIn(moveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableUndoTest, AnUndoneJoinUnlinksAndCountsBack) {
    const std::int32_t joined = model().joinedCount;
    join();
    // The drag takes piece 1's box from (300, 200) to (140, 100), four units of 10 to the right of
    // piece 0, where the two sides meet and link. A link of -1 means no neighbour.
    ASSERT_EQ(piece(1).links[sideLeft], 0);
    form1().Annulla1->trigger();
    EXPECT_EQ(piece(1).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(piece(0).links[sideRight], -1);
    EXPECT_EQ(model().joinedCount, joined);
}

TEST_F(TableUndoTest, TheCommandsAreOnOnlyWithSomethingToTakeBackOrMakeAgain) {
    EXPECT_FALSE(form1().Annulla1->isEnabled());
    EXPECT_FALSE(form1().Ripeti1->isEnabled());
    // A press that changes nothing is no move.
    press(mainTable(), {480, 20});
    release(mainTable(), {480, 20});
    EXPECT_FALSE(form1().Annulla1->isEnabled());
    join();
    EXPECT_TRUE(form1().Annulla1->isEnabled());
    EXPECT_FALSE(form1().Ripeti1->isEnabled());
    form1().Annulla1->trigger();
    EXPECT_FALSE(form1().Annulla1->isEnabled());
    EXPECT_TRUE(form1().Ripeti1->isEnabled());
    // A new move drops the move that was taken back.
    press(mainTable(), centreOf(2), Qt::RightButton);
    release(mainTable(), centreOf(2), Qt::RightButton);
    EXPECT_TRUE(form1().Annulla1->isEnabled());
    EXPECT_FALSE(form1().Ripeti1->isEnabled());
    // Annulla is on at this point because of the turn, so it is the discard that switches it off.
    form1().discardPuzzle();
    EXPECT_FALSE(form1().Annulla1->isEnabled());
    EXPECT_FALSE(form1().Ripeti1->isEnabled());
}

TEST_F(TableUndoTest, MovesUndoneAfterAScrollComeBackWhereTheyWereOnTheTable) {
    join();
    // The capture must not depend on the scroll position, as the same state is expected below with
    // the bars moved. On screen piece 1 goes from (140, 100) to (80, 60).
    const PlayState joined = state();
    mainTable().horizontalScrollBar()->setValue(60);
    mainTable().verticalScrollBar()->setValue(40);
    form1().Annulla1->trigger();
    form1().Ripeti1->trigger();
    EXPECT_EQ(state(), joined);
    EXPECT_EQ(piece(1).x, 140 - 60);
    EXPECT_EQ(piece(1).y, 100 - 40);
    EXPECT_TRUE(tablesShowTheirState());
}

TEST_F(TableUndoTest, TheKeysTakeBackAndMakeAgain) {
    const PlayState before = state();
    join();
    const PlayState after = state();
    // The keys work while a table, a window of its own, is active.
    form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
    mainTable().activateWindow();
    // Activation comes from the window system some time after the request, and the shortcuts
    // depend on the active window, so no key is sent before it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &mainTable(); }));
    QTest::keyClick(&mainTable(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(), before);
    QTest::keyClick(&mainTable(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state(), after);
    QTest::keyClick(&mainTable(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second key for making a move again, beside Ctrl+Y.
    QTest::keyClick(&mainTable(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state(), after);
}

// The whole picture on the main table: its completion window came with the
// join, and making the join again does not bring it back.
TEST_F(TableUndoTest, ARedoneCompletingJoinDoesNotShowTheCompletionWindowAgain) {
    pictureOfTwo();
    join();
    ASSERT_TRUE(app().form14->isVisible());
    app().form14->hide();
    form1().Annulla1->trigger();
    form1().Ripeti1->trigger();
    EXPECT_EQ(piece(1).links[sideLeft], 0);
    EXPECT_FALSE(app().form14->isVisible());
}

// The whole picture undone: the completion window goes with the join that
// made it, while a move taken back that leaves the picture whole keeps it.
TEST_F(TableUndoTest, AnUndoThatBreaksThePictureClosesTheCompletionWindow) {
    pictureOfTwo();
    app().form8->startClock();
    join();
    ASSERT_TRUE(app().form14->isVisible());
    // The whole picture turned: still whole.
    press(mainTable(), centreOf(0), Qt::RightButton);
    release(mainTable(), centreOf(0), Qt::RightButton);
    ASSERT_EQ(piece(1).rotation, 1);
    form1().Annulla1->trigger();
    EXPECT_TRUE(app().form14->isVisible());
    form1().Annulla1->trigger();
    EXPECT_FALSE(app().form14->isVisible());
    EXPECT_FALSE(app().form14->Timer1->isActive()); // its sound is not played either
    EXPECT_EQ(app().form8->running, 1);             // completion never stopped the clock
}

// The press that begins a double-click and the double-click are one move:
// here the press raises a covered piece and the double-click brings the main
// table's selection over. The player never saw the raise alone.
TEST_F(TableUndoTest, ADoubleClickIsOneStepWithTheClickThatBeganIt) {
    shiftClick(mainTable(), centreOf(2));
    ASSERT_EQ(piece(5).coverCount, 1); // 6 lies on it
    const PlayState before = state();
    doubleClick(supportTable(), {95, 95}); // on 5, beside 6
    ASSERT_EQ(piece(2).place, placeSupportTable);
    const PlayState after = state();
    form1().Annulla1->trigger();
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(tablesShowTheirState());
    form1().Ripeti1->trigger();
    EXPECT_EQ(state(), after);
    EXPECT_TRUE(tablesShowTheirState());
}

} // namespace
} // namespace tasselio::test
