// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Annulla and Ripeti: the moves of the player taken back and made again, and
// the one place where a move begins and ends.
#include "app/PlayStateCapture.h"
#include "app/PlayerAction.h"
#include "app/Recovery.h"
#include "app/TForm1.h"
#include "tables/TForm2.h"
#include "ui/TForm14.h"
#include "ui/TForm8.h"

#include <QAction>
#include <QToolButton>

namespace tasselio {

PlayerAction::PlayerAction(AppContext& app) : app_(app) {
    app_.form1->beginPlayerAction();
}

PlayerAction::~PlayerAction() {
    app_.form1->endPlayerAction();
}

void TForm1::beginPlayerAction() {
    if (actionDepth_++ == 0 && model.pictureLoaded) actionStart_ = capturePlayState(app);
}

void TForm1::endPlayerAction() {
    if (actionDepth_ == 0 || --actionDepth_ > 0) return;
    bool kept = false;
    if (model.pictureLoaded && !actionStart_.pieces.empty()) {
        const PlayState now = capturePlayState(app);
        kept = joinLastStep_ ? undoHistory.recordWithLast(std::move(actionStart_), now)
                             : undoHistory.record(actionStart_, now);
        // A move that changed nothing leaves modified as it was; a double-click
        // that undid its press's step may come back to the saved game.
        if (kept || joinLastStep_) showChangeSinceSave();
    }
    // A press that changed nothing leaves no step for its double-click.
    if (kept || pressActionOpen_) lastStepFromPress_ = kept && pressActionOpen_;
    pressActionOpen_ = joinLastStep_ = false;
    actionStart_ = {};
    updateUndoCommands();
}

void TForm1::closePlayerAction() {
    if (actionDepth_ == 0) return;
    actionDepth_ = 1;
    endPlayerAction();
}

void TForm1::beginPressAction() {
    closePlayerAction();
    beginPlayerAction();
    pressActionOpen_ = true;
}

// The first press of a double-click already made its step, or is still
// open when its release never came: either way the double-click is part
// of it, and the player never sees the state between the two.
void TForm1::continuePressAction() {
    if (actionDepth_ > 0 && pressActionOpen_) return;
    const bool joinPress = lastStepFromPress_ && actionDepth_ == 0;
    beginPressAction();
    joinLastStep_ = joinPress;
}

void TForm1::clearUndoHistory() {
    undoHistory.clear();
    actionDepth_ = 0;
    actionStart_ = {};
    pressActionOpen_ = joinLastStep_ = lastStepFromPress_ = false;
    updateUndoCommands();
}

void TForm1::takeBackOrRedo(bool back) {
    closePlayerAction();
    if (!model.pictureLoaded) return;
    PlayState state = capturePlayState(app);
    if (!(back ? undoHistory.undo(state) : undoHistory.redo(state))) return;
    lastStepFromPress_ = false;
    // A net half drawn when the key came is dropped with its frame.
    if (model.lassoToolState == 2) model.lassoToolState = 1;
    restorePlayState(app, state);
    // The completion it showed is taken back with the last join.
    if (back && app.form14 && app.form14->isVisible() && !app.form2->pictureComplete())
        app.form14->withdraw();
    showChangeSinceSave();
    updateUndoCommands();
}

void TForm1::showChangeSinceSave() {
    const bool changed = !undoHistory.atClean();
    showSaveNeeded(changed);
    if (changed)
        recovery->noteChange();
    else
        recovery->forget(); // the file holds this game again
}

void TForm1::Annulla1Click() {
    takeBackOrRedo(true);
}

void TForm1::Ripeti1Click() {
    takeBackOrRedo(false);
}

void TForm1::updateUndoCommands() {
    Annulla1->setEnabled(undoHistory.canUndo());
    Ripeti1->setEnabled(undoHistory.canRedo());
    if (app.form8) app.form8->showProgress(); // every move, undo and redo ends here
}

void TForm1::showGroupSelectionMode(std::int32_t active) {
    model.groupSelectionActive = active;
    if (model.pictureLoaded == 0) return; // they stay off without a puzzle
    for (QAction* command :
         {Selezionepezzicontenutinelretino1, Ricercapezzi1, Selezionatuttiipezzi1})
        command->setEnabled(active == 0);
    ToolButton13->setEnabled(active == 0);
    ToolButton18->setEnabled(active == 0);
}

} // namespace tasselio
