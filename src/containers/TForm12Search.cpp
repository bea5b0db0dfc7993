// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The search itself: the checks before it, the pieces found by shape, by
// colour or both, gathered into the target container, the count told to the
// user; and cancelling.
#include "containers/TForm12.h"

#include "app/PlayerAction.h"
#include "containers/PieceSearch.h"
#include "containers/TForm5.h"
#include "model/PuzzleModel.h"
#include "platform/Dialogs.h"
#include "platform/WaitCursor.h"
#include "ui/TForm8.h"

#include <QCoreApplication>
#include <QSlider>
#include <QToolButton>

namespace tasselio {
namespace {

constexpr const char* nothingSought = QT_TRANSLATE_NOOP(
    "tasselio::TForm12", "Occorre prima selezionare un lato o un colore del puzzle!");
constexpr const char* noSideChosen =
    QT_TRANSLATE_NOOP("tasselio::TForm12", "Occorre prima selezinare un lato del puzzle!");
constexpr const char* noColourPicked =
    QT_TRANSLATE_NOOP("tasselio::TForm12", "Occorre prima selezinare un colore del puzzle!");
constexpr const char* targetNotEmpty = QT_TRANSLATE_NOOP(
    "tasselio::TForm12", "Il contenitore selezionato non è vuoto! Inserire i puzzle ugualmente?");
constexpr const char* foundNone =
    QT_TRANSLATE_NOOP("tasselio::TForm12", "Non è stato trovato alcun pezzo!");
// Said on the status strip while the search runs, as the other long operations do.
constexpr const char* searching =
    QT_TRANSLATE_NOOP("tasselio::TForm12", "Tasselio sta cercando i pezzi!");

QString foundText(std::int32_t found) {
    if (found == 0) return QCoreApplication::translate("tasselio::TForm12", foundNone);
    return QCoreApplication::translate("tasselio::TForm12", "Sono stati trovati %n pezzi!", nullptr,
                                       found);
}

} // namespace

// With neither search on there is nothing to look for, and OK would only
// tell that nothing was found: the user is told what to choose instead.
bool TForm12::readyToSearch() {
    const bool byShape = ToolButton1->isChecked(), byColour = ToolButton3->isChecked();
    const char* missing = nullptr;
    if (!byShape && !byColour)
        missing = nothingSought;
    else if (byShape && (sideCode == 0 || pickSideMode == 1))
        missing = noSideChosen;
    else if (byColour && (searchColour == noSearchColour || pickColourMode == 1))
        missing = noColourPicked;
    if (missing) {
        app.dialogs->message("Tasselio", QCoreApplication::translate("tasselio::TForm12", missing),
                             MessageIcon::None, MessageButtons::Ok);
        return false;
    }
    if (app.form5->containers[targetContainer].count > 0)
        return app.dialogs->message(
                   "Tasselio", QCoreApplication::translate("tasselio::TForm12", targetNotEmpty),
                   MessageIcon::Information, MessageButtons::YesNo) == Answer::Yes;
    return true;
}

void TForm12::BitBtn1Click() {
    if (!readyToSearch()) return;
    std::int32_t found = 0;
    {
        const WaitCursor hourglass;
        app.form8->setPanelText(0, QCoreApplication::translate("tasselio::TForm12", searching));
        app.form8->repaintNow();
        const PuzzleModel& model = *app.model;
        const std::vector<std::int32_t> pieces =
            findPieces(model, model.searchModelPiece, {sideCode, searchColour, TrackBar1->value()});
        found = std::int32_t(pieces.size());
        const PlayerAction move(app);
        gatherIntoContainer(app, pieces, targetContainer);
        app.form8->setPanelText(0, QString());
    }
    // The container manager may be open over this window: it shows the
    // containers as they are now.
    if (app.form5->isVisible()) app.form5->FormActivate();
    sideCode = 0;
    searchColour = noSearchColour;
    pickSideMode = 0;
    pickColourMode = 0;
    restoreScreenCursor();
    app.dialogs->message("Tasselio", foundText(found), MessageIcon::Information,
                         MessageButtons::Ok);
    closeResult = found > 0 ? searchFoundPieces : searchShowsNothing;
    done(closeResult);
}

void TForm12::BitBtn2Click() {
    closeResult = searchShowsNothing;
    done(closeResult);
}

} // namespace tasselio
