// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Search by shape: turning it on and off, and choosing a free side of the
// model piece on its enlarged image, marked with a focus rectangle.
#include "containers/TForm12.h"

#include "containers/PieceSearch.h"
#include "model/PuzzleModel.h"
#include "platform/Dialogs.h"
#include "platform/raster/Canvas.h"
#include "rules/Join.h"
#include "ui/BitmapImage.h"
#include "ui/ProgramResources.h"

#include <QCoreApplication>
#include <QToolButton>

namespace tasselio {
namespace {

constexpr const char* noFreeSide =
    QT_TRANSLATE_NOOP("tasselio::TForm12", "Il puzzle selezionato non ha nessun lato libero per "
                                           "effettuare una ricerca per forma!");

} // namespace

// Turned off, it also ends a choice in progress, so that no side can be
// chosen while the search by shape is off.
void TForm12::ToolButton1Click() {
    if (ToolButton1->isChecked()) {
        if (hasFreeSide(modelPiece()))
            ToolButton4->setEnabled(true);
        else
            app.dialogs->message("Tasselio",
                                 QCoreApplication::translate("tasselio::TForm12", noFreeSide),
                                 MessageIcon::None, MessageButtons::Ok);
        return;
    }
    ToolButton4->setEnabled(false);
    if (sideRectShown == 1) toggleSideRect();
    sideRectShown = 0;
    sideCode = 0;
    chosenSideRect_ = {};
    endSidePicking();
}

void TForm12::ToolButton4Click() {
    showPickCursor(cursorSidePick);
    pickSideMode = 1;
    pickColourMode = 0;
}

// Drawn twice, the exclusive-or rectangle is gone.
void TForm12::toggleSideRect() {
    drawFocusRect(image1Picture, sideRect);
    image1Picture.changed = {};
    Image1->update();
}

void TForm12::Image1MouseMove(std::int32_t x, std::int32_t y) {
    if (pickSideMode != 1) return;
    if (sideRectShown == 1) toggleSideRect();
    const SideZone zone = sideZoneAt(modelPiece(), app.model->sizeUnit, scale(), x, y);
    if (zone.side >= 0) sideRect = zone.rect;
    toggleSideRect();
    sideRectShown = 1;
}

// A click in no zone keeps the side chosen before, and the rectangle goes
// back onto it.
void TForm12::chooseSideAt(std::int32_t x, std::int32_t y) {
    if (sideRectShown == 1) toggleSideRect();
    sideRectShown = 1;
    const PieceRecord& piece = modelPiece();
    const SideZone zone = sideZoneAt(piece, app.model->sizeUnit, scale(), x, y);
    if (zone.side >= 0) {
        chosenSideRect_ = zone.rect;
        sideCode = -shownCode(piece, Side(zone.side));
    }
    sideRect = chosenSideRect_;
    toggleSideRect();
    endSidePicking();
}

void TForm12::endSidePicking() {
    if (pickSideMode == 1) restoreScreenCursor();
    pickSideMode = 0;
}

} // namespace tasselio
