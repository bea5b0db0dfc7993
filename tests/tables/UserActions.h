// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A player at random: seeded sequences of what a user does to the tables,
// each through the events the user's mouse and commands cause. Every action
// says what it did, so that a failing sequence can be read back. Further
// kinds of action (undoing, redoing) join the mix through add().
#pragma once

#include "app/AppContext.h"
#include "tables/TableWindow.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tasselio::test {

// The events of one mouse gesture on a widget, in viewport coordinates.
void moveHolding(TableWindow& table, QPoint at);
// Where the viewport shows a client position, at the table's zoom.
QPoint onViewport(const TableWindow& table, QPoint client);
// A click, then the double-click that takes the second press's place.
void doubleClickOn(QWidget* widget, QPoint at);

class UserActions {
  public:
    // The tables and the container manager of a started program with a
    // puzzle whose pieces lie in the main container.
    UserActions(AppContext& app, std::uint32_t seed);

    using Action = std::function<std::string()>;
    // Another kind of action, chosen in proportion to its weight.
    void add(std::string name, int weight, Action act);
    // One action chosen at random; what it did.
    std::string next();

    // Random numbers from the sequence's seed, for the actions added.
    std::int32_t below(std::int32_t n);
    bool chance(int percent);
    TableWindow& someTable();

  private:
    std::string drag();
    std::string click();
    std::string turn();
    std::string shiftClick();
    std::string net();
    std::string doubleClick();
    std::string selectAll();
    std::string deselectAll();
    std::string scroll();
    std::string exportPieces();
    std::string gather();
    std::string containerPlay();
    std::string changeLook();
    std::string zoom();

    // A point of the viewport: mostly over the body of one of the pieces, of
    // a joined one in view when joinedFirst and the table holds any.
    QPoint target(TableWindow& table, std::int32_t& piece, bool joinedFirst = false);
    QPoint anywhere(TableWindow& table);
    // Where p's box goes to meet a picture neighbour lying on the table,
    // nearly: within a little more than the drop's tolerance.
    bool nearNeighbour(TableWindow& table, std::int32_t p, QPoint& box);
    PuzzleModel& model();

    struct Kind {
        std::string name;
        int weight;
        Action act;
    };
    AppContext& app_;
    std::mt19937 random_;
    std::vector<Kind> kinds_;
    int totalWeight_ = 0;
};

} // namespace tasselio::test
