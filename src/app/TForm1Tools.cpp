// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The tool commands, which arm the lasso or the search tool on both tables,
// and the selection commands of the Sel menu.
#include "app/TForm1.h"

#include "app/PlayerAction.h"
#include "containers/TForm5.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QLabel>

namespace tasselio {

void TForm1::setToolCursor(const QCursor& cursor) {
    app.form2->setCursor(cursor);
    app.form3->setCursor(cursor);
}

void TForm1::ToolButton12Click() {
    // Clearing both states disarms both tools. The two arming commands each set one state to 1 and
    // clear the other, so they never leave both armed.
    model.searchToolState = 0;
    model.lassoToolState = 0;
    setToolCursor(Qt::PointingHandCursor);
    // Without a cursor of its own, the image shows the one of its parent widget.
    app.form5->Image1->unsetCursor();
}

void TForm1::Selezionepezzicontenutinelretino1Click() {
    setToolCursor(loadCursorResource(cursorLasso));
    model.lassoToolState = 1;
    model.searchToolState = 0;
}

void TForm1::ToolButton18Click() {
    setToolCursor(loadCursorResource(cursorSearch));
    model.searchToolState = 1;
    model.lassoToolState = 0;
}

void TForm1::Selezionatuttiipezzi1Click() {
    TableWindow* active = nullptr;
    if (app.form2->tableActive)
        active = app.form2;
    else if (app.form3->tableActive)
        active = app.form3;
    if (!active) return;
    const PlayerAction move(app);
    active->otherTable->DeselectAll();
    active->SelectAll();
}

void TForm1::Deselezionatuttiipezzi1Click() {
    const PlayerAction move(app);
    app.form2->DeselectAll();
    app.form3->DeselectAll();
    showGroupSelectionMode(0);
}

} // namespace tasselio
