// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The piece view's double-click: a table's selection, or else the selected
// pieces of every other container, gathered into the current container.
#include "containers/TForm5.h"

#include "app/PlaySound.h"
#include "app/PlayerAction.h"
#include "platform/WaitCursor.h"
#include "rules/SelectionMove.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

namespace tasselio {

void TForm5::Image1DblClick() {
    const PlayerAction move(app);
    const WaitCursor hourglass;
    shownSelected = 0;
    TableWindow* tableWithSelection = nullptr;
    if (app.form2->selectedCount != 0)
        tableWithSelection = app.form2;
    else if (app.form3->selectedCount != 0)
        tableWithSelection = app.form3;
    if (tableWithSelection) {
        playSound(app, *app.model, "contenitore.wav");
        tableWithSelection->MoveSelectionToContainer(currentContainer);
    } else if (gatherSelectedMembers(*app.model, currentContainer) > 0) {
        showCount(currentContainer);
    }
    RebuildBrowseOrder(currentContainer);
    ShuffleBrowseOrder(currentContainer);
    ShowContainerPiece();
}

} // namespace tasselio
