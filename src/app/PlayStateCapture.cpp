// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "app/PlayStateCapture.h"

#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "model/GamePlay.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QLineEdit>

namespace tasselio {
namespace {

TableScrolls scrollsOf(AppContext& app) {
    TableScrolls scroll;
    for (const TableWindow* table :
         {static_cast<TableWindow*>(app.form2), static_cast<TableWindow*>(app.form3)})
        scroll[std::size_t(table->tableNumber() - 1)] = {table->lastScrollX, table->lastScrollY};
    return scroll;
}

// The tables and the manager show the game put back.
void showRestoredGame(AppContext& app) {
    PuzzleModel& m = *app.model;
    const std::int32_t currentTable = m.currentTable;
    for (TableWindow* table :
         {static_cast<TableWindow*>(app.form2), static_cast<TableWindow*>(app.form3)}) {
        table->singleDragActive = 0;
        table->shiftPressActive = 0;
        table->rebuildPieceOrder();
        table->TableCaption();
        table->repaintTable();
    }
    m.currentTable = currentTable; // a paint sets it; taking a move back does not
    TForm5& manager = *app.form5;
    for (std::size_t k = 0; k < containerCount; ++k) {
        Container& c = manager.containers[k];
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
    return capturePlay(app.model->game, app.model->total, scrollsOf(app));
}

void restorePlayState(AppContext& app, const PlayState& s) {
    TForm1& form1 = *app.form1;
    if (s.pieces.size() != std::size_t(form1.model.total)) return;
    restorePlay(form1.model.game, s, scrollsOf(app));
    form1.showGroupSelectionMode(form1.model.groupSelectionActive);
    showRestoredGame(app);
}

} // namespace tasselio
