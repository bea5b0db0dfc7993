// Whatever the player does, the tables show what a full repaint of their
// state shows, and every background save holds what lies under its piece:
// seeded random sequences of user actions on crowded tables, undoing and
// redoing among them, checked after every action; an undo gives back the
// state before the move it takes back, a redo the state after it. TASSELIO_PROPERTY_SEEDS and
// TASSELIO_PROPERTY_ACTIONS make the run longer on demand; TASSELIO_PROPERTY_FIRST_SEED replays a
// failing seed.
#include "TableFixture.h"
#include "TableState.h"
#include "UserActions.h"

#include "app/PlayStateCapture.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"

#include <QAction>

#include <cstdlib>
#include <deque>
#include <sstream>

namespace tasselio::test {
namespace {

std::int32_t fromEnvironment(const char* name, std::int32_t otherwise) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : otherwise;
}

class TablePropertyTest : public TableFixture {
  protected:
    // A 8 x 6 puzzle of pieces 32 pixels wide, most of them upright so that
    // joins happen, on two tables that show part of their extent.
    void setUpPuzzle(std::uint32_t seed) {
        makePuzzle(8, 8, 6);
        for (std::int32_t p = 0; p < model().total; ++p) {
            if ((p * 2654435761u + seed) % 5 != 0) piece(p).rotation = 0;
            app().form5->AddToContainer(0, p);
        }
        app().form5->RebuildBrowseOrder(0);
        app().form5->show();
        showTable(mainTable(), 380, 280, 560, 420);
        showTable(supportTable(), 300, 220, 420, 320);
        model().tableColour = rgb(40, 160, 90);
        mainTable().repaintTable();
        supportTable().repaintTable();
        // Crowded from the start: most pieces on the main table.
        app().form5->Sultavolo2->trigger();
        app().form5->Sultavolo3->trigger();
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
        // The states before the moves that can be taken back, and after
        // those taken back; what the history must give back.
        std::vector<PlayState> past, undone;
        std::string wrongState;
        auto takeBack = [&](std::vector<PlayState>& from, std::vector<PlayState>& to,
                            QAction* command) {
            if (from.empty()) return std::string(command->isEnabled() ? "enabled" : "nothing");
            to.push_back(capturePlayState(app()));
            command->trigger();
            if (!(capturePlayState(app()) == from.back()))
                wrongState = command->objectName().toStdString();
            from.pop_back();
            return std::string();
        };
        player.add("undo", 8, [&] { return takeBack(past, undone, app().form1->Annulla1); });
        player.add("redo", 4, [&] { return takeBack(undone, past, app().form1->Ripeti1); });
        app().form1->clearUndoHistory();
        std::deque<std::string> recent;
        for (std::int32_t k = 0; k < actions; ++k) {
            const PlayState before = capturePlayState(app());
            const std::size_t undoneBefore = undone.size(), pastBefore = past.size();
            recent.push_back(player.next());
            const bool tookBack = undone.size() != undoneBefore || past.size() != pastBefore;
            if (!tookBack && !(capturePlayState(app()) == before)) {
                past.push_back(before);
                if (past.size() > UndoHistory::defaultLimit) past.erase(past.begin());
                undone.clear();
            }
            ASSERT_EQ(wrongState, "") << "seed " << seed << ", action " << k;
            ASSERT_EQ(app().form1->Annulla1->isEnabled(), !past.empty())
                << "seed " << seed << ", action " << k;
            ASSERT_EQ(app().form1->Ripeti1->isEnabled(), !undone.empty())
                << "seed " << seed << ", action " << k;
            if (recent.size() > 12) recent.pop_front();
            for (TableWindow* table : {static_cast<TableWindow*>(&mainTable()),
                                       static_cast<TableWindow*>(&supportTable())}) {
                const ::testing::AssertionResult state = showsItsState(model(), *table);
                if (state) continue;
                std::ostringstream story;
                for (const std::string& action : recent)
                    story << "\n  " << action;
                FAIL() << state.message() << "\nseed " << seed << ", action " << k
                       << ", the last actions:" << story.str();
            }
            ++clean;
        }
    }
    RecordProperty("clean_actions", std::to_string(clean));
    std::printf("%lld actions ran clean\n", static_cast<long long>(clean));
}

} // namespace
} // namespace tasselio::test
