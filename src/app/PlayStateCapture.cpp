// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "app/PlayStateCapture.h"

#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace tasselio {
namespace {

// The slots of the lists and values: per table its pieces and selection,
// per container its members and browse order.
constexpr std::size_t tableLists = 2, containerLists = 2;
constexpr std::size_t firstContainerList = 2 * tableLists;
enum Value : std::size_t {
    joinedValue,
    groupSelectionValue,
    firstSelectedCountValue,
    firstCursorValue = firstSelectedCountValue + 2
};

std::array<TableWindow*, 2> tablesOf(AppContext& app) {
    return {app.form2, app.form3};
}

TableWindow* tableOfPlace(AppContext& app, std::uint8_t place) {
    for (TableWindow* table : tablesOf(app))
        if (table->description.place == place) return table;
    return nullptr;
}

std::vector<PieceIndex> indicesOf(const std::vector<std::int32_t>& values) {
    return {values.begin(), values.end()};
}

void captureContainers(const TForm5& manager, PlayState& s) {
    for (std::size_t k = 0; k < containerCount; ++k) {
        const Container& c = manager.containers[k];
        s.lists[firstContainerList + containerLists * k] = c.members.values;
        s.lists[firstContainerList + containerLists * k + 1] = indicesOf(c.browseOrder);
        s.values[firstCursorValue + k] = c.cursor;
    }
}

void restorePieces(AppContext& app, const PlayState& s) {
    PuzzleModel& m = *app.model;
    for (std::size_t p = 0; p < s.pieces.size(); ++p) {
        const PieceState& saved = s.pieces[p];
        PieceRecord& piece = m.pieces[p];
        const TableWindow* table = tableOfPlace(app, saved.place);
        piece.x = saved.x - (table ? table->lastScrollX : 0);
        piece.y = saved.y - (table ? table->lastScrollY : 0);
        piece.links = saved.links;
        piece.rotation = saved.rotation;
        piece.place = saved.place;
        piece.selected = saved.selected;
        piece.coverList.values = s.covers[p];
        piece.coverCount = std::int16_t(s.covers[p].size());
        // The full paint that follows takes every save anew.
        piece.backgroundCache.reset();
        piece.cacheComplete = 0;
    }
}

void restoreTables(AppContext& app, const PlayState& s) {
    PuzzleModel& m = *app.model;
    const std::int32_t currentTable = m.currentTable;
    const std::array<TableWindow*, 2> tables = tablesOf(app);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        TableWindow& table = *tables[t];
        table.tablePieces.values = s.lists[tableLists * t];
        table.tablePieceCount = std::int16_t(table.tablePieces.values.size());
        table.selectionList.values = s.lists[tableLists * t + 1];
        table.selectedCount = s.values[firstSelectedCountValue + t];
        listClear(table.joinCandidates);
        table.joinCandidateCount = 0;
        table.singleDragActive = 0;
        table.shiftPressActive = 0;
        table.rebuildPieceOrder();
        table.TableCaption();
        table.repaintTable();
    }
    m.currentTable = currentTable; // a paint sets it; taking a move back does not
}

void restoreContainers(TForm5& manager, const PlayState& s) {
    for (std::size_t k = 0; k < containerCount; ++k) {
        Container& c = manager.containers[k];
        c.members.values = s.lists[firstContainerList + containerLists * k];
        c.count = std::int16_t(c.members.values.size());
        const std::vector<PieceIndex>& order = s.lists[firstContainerList + containerLists * k + 1];
        c.browseOrder.assign(order.begin(), order.end());
        c.cursor = s.values[firstCursorValue + k];
        // A container the player emptied and deleted after the move comes back.
        if (c.count > 0 && !c.inUse) {
            c.inUse = 1;
            manager.addContainerEntry(std::int32_t(k));
        }
    }
    manager.ShowContainerPiece();
    manager.Edit1->setText(manager.CountText(manager.currentContainer));
}

} // namespace

PlayState capturePlayState(AppContext& app) {
    const PuzzleModel& m = *app.model;
    PlayState s;
    s.pieces.resize(std::size_t(m.total));
    s.covers.resize(std::size_t(m.total));
    for (std::size_t p = 0; p < s.pieces.size(); ++p) {
        const PieceRecord& piece = m.pieces[p];
        const TableWindow* table = tableOfPlace(app, piece.place);
        PieceState& saved = s.pieces[p];
        saved.x = piece.x + (table ? table->lastScrollX : 0);
        saved.y = piece.y + (table ? table->lastScrollY : 0);
        saved.links = piece.links;
        saved.rotation = piece.rotation;
        saved.place = piece.place;
        saved.selected = std::uint8_t(piece.selected);
        s.covers[p] = piece.coverList.values;
    }
    s.lists.resize(firstContainerList + containerLists * containerCount);
    s.values.resize(firstCursorValue + containerCount);
    s.values[joinedValue] = m.joinedCount;
    s.values[groupSelectionValue] = m.groupSelectionActive;
    const std::array<TableWindow*, 2> tables = tablesOf(app);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        s.lists[tableLists * t] = tables[t]->tablePieces.values;
        s.lists[tableLists * t + 1] = tables[t]->selectionList.values;
        s.values[firstSelectedCountValue + t] = tables[t]->selectedCount;
    }
    captureContainers(*app.form5, s);
    return s;
}

void restorePlayState(AppContext& app, const PlayState& s) {
    TForm1& form1 = *app.form1;
    if (s.pieces.size() != std::size_t(form1.model.total)) return;
    form1.model.joinedCount = s.values[joinedValue];
    form1.showGroupSelectionMode(s.values[groupSelectionValue]);
    restorePieces(app, s);
    restoreTables(app, s);
    restoreContainers(*app.form5, s);
}

} // namespace tasselio
