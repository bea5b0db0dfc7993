// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Whatever the player does, at whatever zoom, the tables show what a full
// repaint of their state shows, and every background save holds what lies
// under its piece: seeded random sequences of user actions on crowded
// tables, zooming, undoing and
// redoing among them, checked after every action. An undo gives back what
// the player saw before the move it takes back and what a save would have
// written then, a redo what came after it; at the end every move is undone
// and then made again, each checked the same way. TASSELIO_PROPERTY_SEEDS and
// TASSELIO_PROPERTY_ACTIONS make the run longer on demand;
// TASSELIO_PROPERTY_FIRST_SEED replays a failing seed.
#include "TableFixture.h"
#include "TableState.h"
#include "UserActions.h"

#include "app/PlayStateCapture.h"
#include "app/PuzzleFileCommands.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "io/PuzzleFileFormat.h"
#include "rules/ContainerMembers.h"

#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <vector>

namespace tasselio::test {
namespace {

std::int32_t fromEnvironment(const char* name, std::int32_t otherwise) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : otherwise;
}

// A canvas told apart from another by its pixels alone.
std::uint64_t fingerprint(const Bitmap& canvas) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::int32_t y = 0; y < canvas.height(); ++y) {
        const Pixel* row = canvas.row(y);
        for (std::int32_t x = 0; x < canvas.width(); ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    return hash;
}

// Every piece lies once, in the list of the table or container its place
// names, with the count of that list; a container's browse order shows only
// its members; a link is held at both ends by pieces of one table.
::testing::AssertionResult piecesLieOnce(const PuzzleModel& m) {
    std::vector<int> lists(std::size_t(m.total), 0);
    auto tally = [&](const std::vector<PieceIndex>& list, std::int32_t count, std::uint8_t place,
                     const char* what) -> ::testing::AssertionResult {
        if (std::int32_t(list.size()) != count)
            return ::testing::AssertionFailure()
                   << what << " counts " << count << " for " << list.size();
        for (PieceIndex p : list) {
            ++lists[std::size_t(p)];
            if (m.pieces[std::size_t(p)].place != place)
                return ::testing::AssertionFailure() << "piece " << p << " in " << what
                                                     << " has place " << int(m.pieces[p].place);
        }
        return ::testing::AssertionSuccess();
    };
    for (std::size_t t = 0; t < m.game.tables.size(); ++t) {
        const TablePlay& table = m.game.tables[t];
        const auto held = tally(table.tablePieces.values, table.tablePieceCount,
                                std::uint8_t(placeMainTable + t), "a table");
        if (!held) return held;
    }
    for (std::int32_t k = 0; k < containerCount; ++k) {
        const Container& c = m.game.containers[std::size_t(k)];
        const auto held = tally(c.members.values, c.count, placeOfMember(k), "a container");
        if (!held) return held;
        for (std::int32_t p : c.browseOrder)
            if (!listContains(c.members, PieceIndex(p)))
                return ::testing::AssertionFailure() << "container " << k << " shows piece " << p;
    }
    for (std::int32_t p = 0; p < m.total; ++p) {
        if (lists[std::size_t(p)] != 1)
            return ::testing::AssertionFailure()
                   << "piece " << p << " lies in " << lists[std::size_t(p)] << " lists";
        for (int s = 0; s < 4; ++s) {
            const std::int16_t n = m.pieces[std::size_t(p)].links[std::size_t(s)];
            if (n < 0) continue;
            if (m.pieces[std::size_t(n)].links[std::size_t(oppositeSide(Side(s)))] != p ||
                m.pieces[std::size_t(n)].place != m.pieces[std::size_t(p)].place ||
                m.pieces[std::size_t(p)].place > placeSupportTable)
                return ::testing::AssertionFailure() << "the link of " << p << " to " << n;
        }
    }
    return ::testing::AssertionSuccess();
}

// A group selection's mode is on only while a table holds a selection, and
// the commands it keeps off say whether it is on.
::testing::AssertionResult groupModeShowsItself(AppContext& app) {
    const PuzzleModel& m = *app.model;
    const bool on = m.groupSelectionActive != 0;
    if (on && m.game.tables[0].selectedCount == 0 && m.game.tables[1].selectedCount == 0)
        return ::testing::AssertionFailure() << "a group selection with nothing selected";
    if (m.pictureLoaded && app.form1->Selezionatuttiipezzi1->isEnabled() == on)
        return ::testing::AssertionFailure() << "the commands say the group selection is " << !on;
    return ::testing::AssertionSuccess();
}

// What the player saw at one moment and what a save would have written then.
struct Seen {
    std::string file;
    std::array<std::uint64_t, 2> canvases{};
    // What changes without a move: the views' zoom and scroll positions and
    // the look.
    std::array<int, 2> zoom{};
    std::array<int, 4> scroll{};
    std::int32_t invertedColours = 0, screening = 0;
};

class TablePropertyTest : public TableFixture {
  protected:
    // A 8 x 6 puzzle of pieces 32 pixels wide, most of them upright so that
    // joins happen, on two tables that show part of their extent; a joined
    // block in view on each table gives the groups' moves something to act on.
    void setUpPuzzle(std::uint32_t seed) {
        makePuzzle(8, 8, 6);
        const std::array<std::int32_t, 6> joined{0, 1, 8, 9, 2, 3};
        for (std::int32_t p = 0; p < model().total; ++p) {
            if ((p * 2654435761u + seed) % 5 != 0) piece(p).rotation = 0;
            if (std::find(joined.begin(), joined.end(), p) == joined.end())
                app().form5->AddToContainer(0, p);
        }
        app().form5->RebuildBrowseOrder(0);
        app().form5->show();
        // Two more containers to move pieces between; the main one, listed
        // last, stays current.
        for (int k = 0; k < 2; ++k)
            app().form5->ToolButton13->click();
        app().form5->ComboBox1->setCurrentIndex(app().form5->ComboBox1->count() - 1);
        app().form5->ComboBox1Change();
        showTable(mainTable(), 380, 280, 560, 420);
        showTable(supportTable(), 300, 220, 420, 320);
        model().tableColour = rgb(40, 160, 90);
        mainTable().repaintTable();
        supportTable().repaintTable();
        layJoined(mainTable(), {0, 1, 8, 9});
        layJoined(supportTable(), {2, 3});
        // Crowded from the start: most pieces on the main table.
        app().form5->Sultavolo2->trigger();
        app().form5->Sultavolo3->trigger();
        // Each seed starts at zooms of its own; the player zooms on the way.
        const std::int32_t zooms[][2] = {{100, 100}, {40, 160}, {64, 25}};
        mainTable().setZoom(zooms[seed % 3][0]);
        supportTable().setZoom(zooms[seed % 3][1]);
    }

    std::array<TableWindow*, 2> tables() { return {&mainTable(), &supportTable()}; }

    // Picture neighbours, upright, laid joined near the view's corner.
    void layJoined(TableWindow& table, const std::vector<std::int32_t>& block) {
        const std::int32_t u4 = model().pieceSize;
        for (std::int32_t p : block) {
            piece(p).rotation = 0;
            piece(p).x = 40 + u4 * (p % model().nx - block.front() % model().nx);
            piece(p).y = 40 + u4 * (p / model().nx);
            for (std::int32_t n : block) {
                if (n == p + 1 && n % model().nx != 0) piece(p).links[sideRight] = std::int16_t(n);
                if (n == p - 1 && p % model().nx != 0) piece(p).links[sideLeft] = std::int16_t(n);
                if (n == p + model().nx) piece(p).links[sideBottom] = std::int16_t(n);
                if (n == p - model().nx) piece(p).links[sideTop] = std::int16_t(n);
            }
        }
        for (std::int32_t p : block)
            table.PlacePieceOnTable(p, true, false);
    }

    Seen seen() {
        PuzzleFileContents contents = contentsOfModel(app());
        contents.elapsedSeconds = 0; // the clock runs on whatever is undone
        Seen now{formatPuzzleFile(contents)};
        for (std::size_t t = 0; t < 2; ++t) {
            now.canvases[t] = fingerprint(tables()[t]->canvas);
            now.zoom[t] = tables()[t]->zoomPercent;
            now.scroll[2 * t] = tables()[t]->horizontalScrollBar()->value();
            now.scroll[2 * t + 1] = tables()[t]->verticalScrollBar()->value();
        }
        now.invertedColours = model().invertedColours;
        now.screening = model().screening;
        return now;
    }

    // Scrolls and looks as then, as the player would, so that what the
    // tables show can be compared.
    void viewAs(const Seen& then) {
        for (std::size_t t = 0; t < 2; ++t) {
            tables()[t]->setZoom(then.zoom[t]);
            tables()[t]->horizontalScrollBar()->setValue(then.scroll[2 * t]);
            tables()[t]->verticalScrollBar()->setValue(then.scroll[2 * t + 1]);
        }
        if (model().invertedColours != then.invertedColours)
            app().form1->Coloriinvertiti1->trigger();
        if (model().screening != then.screening) app().form1->Retinatura1->trigger();
    }

    // Empty when the tables show and the file holds what they did then, and
    // the tables show what a full repaint of their state shows.
    std::string differsFrom(const Seen& then) {
        viewAs(then);
        const Seen now = seen();
        std::string what;
        if (now.file != then.file) what += " the saved file;";
        for (std::size_t t = 0; t < 2; ++t) {
            if (now.canvases[t] != then.canvases[t])
                what += t == 0 ? " the main table;" : " the support table;";
            const ::testing::AssertionResult state = showsItsState(model(), *tables()[t]);
            if (!state) what += std::string(" ") + state.message();
        }
        return what;
    }
};

TEST_F(TablePropertyTest, EveryActionLeavesTheTablesAsAFullRepaintShowsThem) {
    const std::int32_t firstSeed = fromEnvironment("TASSELIO_PROPERTY_FIRST_SEED", 1);
    const std::int32_t seeds = fromEnvironment("TASSELIO_PROPERTY_SEEDS", 3);
    const std::int32_t actions = fromEnvironment("TASSELIO_PROPERTY_ACTIONS", 200);
    std::int64_t clean = 0;
    for (std::int32_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        if (seed > firstSeed) {
            TearDown();
            SetUp();
        }
        setUpPuzzle(std::uint32_t(seed));
        UserActions player(app(), std::uint32_t(seed));
        // What was seen before the moves that can be taken back, and after
        // those taken back: what the history must give back.
        std::vector<Seen> past, undone;
        std::string wrong;
        auto takeBack = [&](std::vector<Seen>& from, std::vector<Seen>& to, QAction* command) {
            if (from.empty()) return std::string(command->isEnabled() ? "enabled" : "nothing");
            to.push_back(seen());
            command->trigger();
            const std::string differs = differsFrom(from.back());
            if (!differs.empty()) wrong = command->objectName().toStdString() + ":" + differs;
            from.pop_back();
            return std::string();
        };
        player.add("undo", 8, [&] { return takeBack(past, undone, app().form1->Annulla1); });
        player.add("redo", 4, [&] { return takeBack(undone, past, app().form1->Ripeti1); });
        app().form1->clearUndoHistory();
        std::deque<std::string> recent;
        auto story = [&] {
            std::ostringstream text;
            text << "seed " << seed << ", the last actions:";
            for (const std::string& action : recent)
                text << "\n  " << action;
            return text.str();
        };
        for (std::int32_t k = 0; k < actions; ++k) {
            // Whether a move was kept is the history's to say; what it gives
            // back is checked against what the player saw.
            const PlayState before = capturePlayState(app());
            const Seen seenBefore = seen();
            const std::size_t undoneBefore = undone.size(), pastBefore = past.size();
            recent.push_back(player.next());
            if (recent.size() > 12) recent.pop_front();
            const bool tookBack = undone.size() != undoneBefore || past.size() != pastBefore;
            if (!tookBack && !(capturePlayState(app()) == before)) {
                past.push_back(seenBefore);
                if (past.size() > UndoHistory::defaultLimit) past.erase(past.begin());
                undone.clear();
            }
            ASSERT_EQ(wrong, "") << "action " << k << ", " << story();
            ASSERT_EQ(app().form1->Annulla1->isEnabled(), !past.empty())
                << "action " << k << ", " << story();
            ASSERT_EQ(app().form1->Ripeti1->isEnabled(), !undone.empty())
                << "action " << k << ", " << story();
            for (TableWindow* table : tables()) {
                const ::testing::AssertionResult state = showsItsState(model(), *table);
                ASSERT_TRUE(state) << "action " << k << ", " << story();
            }
            ASSERT_TRUE(piecesLieOnce(model())) << "action " << k << ", " << story();
            ASSERT_TRUE(groupModeShowsItself(app())) << "action " << k << ", " << story();
            ++clean;
        }
        // Every move taken back, then every one made again.
        recent.push_back("then every move undone and redone");
        while (!past.empty()) {
            takeBack(past, undone, app().form1->Annulla1);
            ASSERT_EQ(wrong, "") << past.size() << " moves left to undo, " << story();
        }
        EXPECT_FALSE(app().form1->Annulla1->isEnabled());
        while (!undone.empty()) {
            takeBack(undone, past, app().form1->Ripeti1);
            ASSERT_EQ(wrong, "") << undone.size() << " moves left to redo, " << story();
        }
        EXPECT_FALSE(app().form1->Ripeti1->isEnabled());
    }
    RecordProperty("clean_actions", std::to_string(clean));
    std::printf("%lld actions ran clean\n", static_cast<long long>(clean));
}

} // namespace
} // namespace tasselio::test
