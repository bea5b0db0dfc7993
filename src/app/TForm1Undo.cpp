// Annulla and Ripeti: the moves of the player taken back and made again, and
// the one place where a move begins and ends.
#include "app/PlayStateCapture.h"
#include "app/PlayerAction.h"
#include "app/Recovery.h"
#include "app/TForm1.h"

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
    if (model.pictureLoaded && !actionStart_.pieces.empty())
        undoHistory.record(actionStart_, capturePlayState(app));
    actionStart_ = {};
    updateUndoCommands();
    recovery->noteChange(); // the end of a drag is the player's last change
}

void TForm1::closePlayerAction() {
    if (actionDepth_ == 0) return;
    actionDepth_ = 1;
    endPlayerAction();
}

void TForm1::clearUndoHistory() {
    undoHistory.clear();
    actionDepth_ = 0;
    actionStart_ = {};
    updateUndoCommands();
}

void TForm1::takeBackOrRedo(bool back) {
    closePlayerAction();
    if (!model.pictureLoaded) return;
    PlayState state = capturePlayState(app);
    if (!(back ? undoHistory.undo(state) : undoHistory.redo(state))) return;
    // A net half drawn when the key came is dropped with its frame.
    if (model.lassoToolState == 2) model.lassoToolState = 1;
    restorePlayState(app, state);
    markModified();
    updateUndoCommands();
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
