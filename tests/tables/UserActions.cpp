// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The random player's actions: mouse gestures on the tables, the commands of
// the main window and the container manager, scrolling.
#include "UserActions.h"

#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace tasselio::test {
namespace {

// Plays a random user against the application: each call of next() draws one kind of action by
// weight, carries it out with mouse events or menu commands, and returns a line of text telling
// what was done. Mouse gestures choose a table, then a point in viewport coordinates, often aimed
// at a piece, while piece positions are held in the table's client coordinates and converted at
// the current zoom. The draws share one seeded generator, so adding, removing or reordering a draw
// changes everything that follows for a given seed.
std::string at(QPoint p) {
    return std::string("(") + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

// The table's own size, 100, is left out because zoom() has a separate branch for it.
constexpr std::int32_t zoomChoices[] = {10, 25, 40, 64, 80, 125, 200};

std::string nameOf(const TableWindow& table) {
    return table.description.number == placeMainTable ? "main" : "support";
}

} // namespace

void moveHolding(TableWindow& table, QPoint at) {
    // A move event names no button as its cause, so the held left button appears only in the set
    // of pressed buttons. The event is delivered at once, and the table has handled it when this
    // returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(table.viewport()->mapToGlobal(at)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &move);
}

QPoint onViewport(const TableWindow& table, QPoint client) {
    return table.viewportFromClient(client);
}

// Sends the whole sequence a real double click produces: press, release, then the double-click
// event in place of a second press, and its release.
void doubleClickOn(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), QPointF(widget->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &twice);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The weights add up to 102, so a drag comes about 30 times in 102. Order and weights both decide
// what a seed plays. The actions capture this, so they work on the object built here and not on a
// copy of it.
UserActions::UserActions(AppContext& app, std::uint32_t seed) : app_(app), random_(seed) {
    add("drag", 30, [this] { return drag(); });
    add("click", 6, [this] { return click(); });
    add("turn", 10, [this] { return turn(); });
    add("shift click", 12, [this] { return shiftClick(); });
    add("net", 6, [this] { return net(); });
    add("double-click", 10, [this] { return doubleClick(); });
    add("select all", 3, [this] { return selectAll(); });
    add("deselect all", 3, [this] { return deselectAll(); });
    add("scroll", 5, [this] { return scroll(); });
    add("export", 2, [this] { return exportPieces(); });
    add("gather", 3, [this] { return gather(); });
    add("container", 6, [this] { return containerPlay(); });
    add("look", 2, [this] { return changeLook(); });
    add("zoom", 4, [this] { return zoom(); });
}

void UserActions::add(std::string name, int weight, Action act) {
    kinds_.push_back({std::move(name), weight, std::move(act)});
    totalWeight_ += weight;
}

std::string UserActions::next() {
    // Walks the kinds, taking off each weight passed. A pick of 33 is not below drag's 30, leaves
    // 3, and 3 is below click's 6, so a click is played. The pick is below the total, so some kind
    // is found whenever there is one.
    std::int32_t pick = below(totalWeight_);
    for (const Kind& kind : kinds_) {
        if (pick < kind.weight) return kind.name + ": " + kind.act();
        pick -= kind.weight;
    }
    return {};
}

std::int32_t UserActions::below(std::int32_t n) {
    // Gives 0 to n - 1. For n of 1 or less it gives 0 without touching the generator, which also
    // keeps the distribution from getting an upper bound below its lower one.
    return n <= 1 ? 0 : std::uniform_int_distribution<std::int32_t>(0, n - 1)(random_);
}

bool UserActions::chance(int percent) {
    // The draw is 0 to 99, so 0 percent never succeeds and 100 always does.
    return below(100) < percent;
}

PuzzleModel& UserActions::model() {
    return *app_.model;
}

TableWindow& UserActions::someTable() {
    if (chance(60)) return *app_.form2;
    return *app_.form3;
}

QPoint UserActions::anywhere(TableWindow& table) {
    return {below(table.viewport()->width()), below(table.viewport()->height())};
}

// Returns a viewport point and sets piece to the one aimed at, or to -1 for a random spot. Such a
// spot may still happen to lie on a piece. With joinedFirst, linked pieces whose middle is in view
// are preferred, and the whole list serves when there are none.
QPoint UserActions::target(TableWindow& table, std::int32_t& piece, bool joinedFirst) {
    piece = -1;
    // A copy, so that narrowing it down to the joined pieces leaves the table's own list alone.
    std::vector<PieceIndex> pieces = table.tablePieces.values;
    if (joinedFirst) {
        std::vector<PieceIndex> joined;
        std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(joined), [&](PieceIndex p) {
            const PieceRecord& r = model().pieces[p];
            const std::int32_t u3 = 3 * model().sizeUnit;
            return hasLinks(model().pieces, p) != 0 &&
                   table.clientRect().contains(r.x + u3, r.y + u3);
        });
        if (!joined.empty()) pieces = std::move(joined);
    }
    if (pieces.empty() || !chance(85)) return anywhere(table);
    const std::int32_t p = pieces[std::size_t(below(std::int32_t(pieces.size())))];
    const PieceRecord& r = model().pieces[p];
    const std::int32_t u = model().sizeUnit;
    // Scatters the point around the middle of the piece's box: with u = 10 it lies 20 to 49 from
    // the left and top edges, inside the body and clear of its rim.
    const QPoint centre(r.x + 3 * u + below(3 * u) - u, r.y + 3 * u + below(3 * u) - u);
    if (!table.clientRect().contains(centre.x(), centre.y())) return anywhere(table);
    piece = p;
    return onViewport(table, centre);
}

// Picks one side of p at random and, if the neighbour there lies on this table, sets box to a
// position for p next to it. On false, box is left untouched, so the caller must test the result
// first.
bool UserActions::nearNeighbour(TableWindow& table, std::int32_t p, QPoint& box) {
    const PuzzleModel& m = model();
    const PieceRecord& piece = m.pieces[p];
    const std::int32_t side = below(4); // p's own side
    // The column and row checks stop a neighbour from wrapping round: with 6 columns, piece 6 is
    // in column 0 and has no left neighbour, although piece 5 exists.
    const std::int32_t column = p % m.nx, row = p / m.nx;
    std::int32_t n = -1;
    if (side == sideLeft && column > 0) n = p - 1;
    if (side == sideRight && column < m.nx - 1) n = p + 1;
    if (side == sideTop && row > 0) n = p - m.nx;
    if (side == sideBottom && row < m.ny - 1) n = p + m.nx;
    if (n < 0 || m.pieces[n].place != table.description.place) return false;
    // Where the neighbour shows on screen, and p's box next to it.
    const std::int32_t shown = (side + piece.rotation) % 4;
    // The slack goes 2 beyond one unit, so that some drops join and others just miss. With a unit
    // of 10 the offset is -12 to 12 each way.
    const std::int32_t u4 = m.pieceSize, slack = m.sizeUnit + 2;
    // A neighbour on p's left means p belongs one piece size to the right of it, hence the plus
    // sign; the other sides follow the same way.
    const std::int32_t dx = shown == sideLeft ? u4 : shown == sideRight ? -u4 : 0;
    const std::int32_t dy = shown == sideTop ? u4 : shown == sideBottom ? -u4 : 0;
    box = QPoint(m.pieces[n].x + dx + below(2 * slack + 1) - slack,
                 m.pieces[n].y + dy + below(2 * slack + 1) - slack);
    return true;
}

std::string UserActions::drag() {
    TableWindow& table = someTable();
    std::int32_t p = -1;
    const QPoint from = target(table, p);
    // The end may lie up to 30 pixels outside the viewport, so drags also cross the table's edges.
    QPoint to(below(table.viewport()->width() + 60) - 30,
              below(table.viewport()->height() + 60) - 30);
    QPoint box;
    if (p >= 0 && chance(60) && nearNeighbour(table, p, box)) {
        const QPoint grabbed = table.clientFromViewport(from);
        // Keeps the grip on the piece: one at (100, 50) grabbed at (130, 80) and meant for (140,
        // 50) needs the pointer at (170, 80).
        to = onViewport(table, grabbed + box - QPoint(model().pieces[p].x, model().pieces[p].y));
    }
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, from);
    const std::int32_t steps = 1 + below(4);
    for (std::int32_t k = 1; k <= steps; ++k) {
        if (k < steps && chance(15)) {
            moveHolding(table, anywhere(table)); // a long jump on the way
            continue;
        }
        // Multiplying before dividing makes the last step land exactly on the end point. Jumps are
        // barred from that step, so the release follows a move to the same place.
        moveHolding(table, from + (to - from) * k / steps);
    }
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, to);
    return nameOf(table) + " " + at(from) + " to " + at(to);
}

std::string UserActions::click() {
    TableWindow& table = someTable();
    std::int32_t p = -1;
    const QPoint where = target(table, p);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, where);
    return nameOf(table) + " " + at(where);
}

std::string UserActions::turn() {
    TableWindow& table = someTable();
    std::int32_t p = -1;
    // Aiming at joined pieces in 30 of 100 turns makes sure that groups are turned often, not just
    // single pieces.
    const QPoint where = target(table, p, chance(30));
    const bool back = chance(30);
    QTest::mouseClick(table.viewport(), Qt::RightButton,
                      back ? Qt::ShiftModifier : Qt::KeyboardModifiers{}, where);
    return nameOf(table) + (back ? " anticlockwise " : " clockwise ") + at(where);
}

std::string UserActions::shiftClick() {
    TableWindow& table = someTable();
    std::int32_t p = -1;
    const QPoint where = target(table, p, chance(30));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ShiftModifier, where);
    return nameOf(table) + " " + at(where);
}

std::string UserActions::net() {
    // The command comes before the press, so that the press starts a net instead of a drag.
    app_.form1->Selezionepezzicontenutinelretino1->trigger();
    TableWindow& table = someTable();
    const QPoint from = anywhere(table);
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, from);
    QPoint to = from;
    // Counts down to 0 inclusive, which gives one to three moves before the release.
    for (std::int32_t k = below(3); k >= 0; --k) {
        to = anywhere(table);
        moveHolding(table, to);
    }
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, to);
    return nameOf(table) + " " + at(from) + " to " + at(to);
}

std::string UserActions::doubleClick() {
    TableWindow& table = someTable();
    std::int32_t p = -1;
    const QPoint where = target(table, p);
    doubleClickOn(table.viewport(), where);
    return nameOf(table) + " " + at(where);
}

std::string UserActions::selectAll() {
    TableWindow& table = someTable();
    table.activateWindow();
    // The command takes no table, so the chosen one must be active first. Activation may come late
    // or not at all; after a second the action is given up and the text says so.
    if (!QTest::qWaitForWindowActive(&table, 1000)) return nameOf(table) + " not activated";
    app_.form1->Selezionatuttiipezzi1->trigger();
    return nameOf(table);
}

std::string UserActions::deselectAll() {
    app_.form1->Deselezionatuttiipezzi1->trigger();
    return {};
}

std::string UserActions::scroll() {
    TableWindow& table = someTable();
    QScrollBar* bar = chance(50) ? table.horizontalScrollBar() : table.verticalScrollBar();
    // The added 1 lets the end of the range be drawn. A bar with nothing to scroll gives 0.
    const int value = below(bar->maximum() + 1);
    bar->setValue(value);
    return nameOf(table) + (bar == table.horizontalScrollBar() ? " across to " : " down to ") +
           std::to_string(value);
}

std::string UserActions::exportPieces() {
    TForm5& manager = *app_.form5;
    const bool main = chance(60), all = chance(30);
    QAction* command = all ? (main ? manager.Sultavolo3 : manager.Sultavolodappoggio3)
                           : (main ? manager.Sultavolo2 : manager.Sultavolodappoggio2);
    command->trigger();
    return std::string(all ? "all" : "border") + (main ? " to main" : " to support");
}

std::string UserActions::gather() {
    TForm5& manager = *app_.form5;
    doubleClickOn(manager.Image1, manager.Image1->rect().center());
    return {};
}

// A step about a point, a level at random, or the whole table in view.
std::string UserActions::zoom() {
    TableWindow& table = someTable();
    const std::int32_t how = below(4);
    // Drawn for each way of zooming and reported each time, although zoomToFit does not use it.
    const QPoint about = anywhere(table);
    if (how == 0) table.zoomToFit();
    if (how == 1) table.stepZoom(chance(50) ? 1 : -1, QPointF(about));
    if (how == 2) table.setZoom(zoomChoices[below(std::int32_t(std::size(zoomChoices)))], about);
    if (how == 3) table.setZoom(100, about);
    // The zoom is read back after the change, so the text gives the level reached, even when a
    // step stopped at an end of the range.
    return nameOf(table) + " to " + std::to_string(table.zoomPercent) + " % about " + at(about);
}

// What the manager does to its own pieces, and a change of the container
// the next transfers use.
std::string UserActions::containerPlay() {
    TForm5& manager = *app_.form5;
    // Drawn on each call, though only two cases use it; in the selection case it decides between
    // selecting and deselecting.
    const bool toMain = chance(50);
    switch (below(6)) {
    case 0: manager.ToolButton3->click(); return "turn";
    case 1:
        QTest::mouseClick(manager.Image1, Qt::LeftButton, Qt::ShiftModifier);
        return "shift click";
    case 2:
        (toMain ? manager.Selezionatuttiipezzi1 : manager.Deselezionatuttiipezzi1)->trigger();
        return toMain ? "select all" : "deselect all";
    case 3: manager.ToolButton7->click(); return "shuffle";
    case 4:
        (toMain ? manager.Sultavolo1 : manager.Sultavolodappoggio1)->trigger();
        return toMain ? "selected to main" : "selected to support";
    default: {
        // The entry drawn may be the one already chosen. Setting it again then changes nothing,
        // but the handler below still runs.
        const int entry = below(manager.ComboBox1->count());
        manager.ComboBox1->setCurrentIndex(entry);
        manager.ComboBox1Change(); // as the user's choice in the list does
        return "choose " + manager.ComboBox1->itemText(entry).toStdString();
    }
    }
}

std::string UserActions::changeLook() {
    QAction* option = chance(50) ? app_.form1->Coloriinvertiti1 : app_.form1->Retinatura1;
    option->trigger();
    // Read after the trigger, so the text gives the new state. The option stays that way for the
    // following actions until it is drawn again.
    return option->objectName().toStdString() + (option->isChecked() ? " on" : " off");
}

} // namespace tasselio::test
