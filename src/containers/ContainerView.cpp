// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The piece view: drawing the shown piece, browsing, turning and selecting it,
// and shuffling the order in which the pieces come up.
#include "containers/TForm5.h"

#include "app/PlayerAction.h"
#include "model/PuzzleModel.h"
#include "platform/BitmapView.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace tasselio {

// Shows one piece of the current container and applies the user's actions to it. The piece is
// looked up through the container's cursor in its browse order, giving -1 when the container is
// empty or the cursor lies outside that order. The handlers move the cursor, reshuffle the order
// or change the piece in the model, then call ShowContainerPiece so that the view follows.
std::int32_t TForm5::shownPiece() const {
    const Container& container = containers[currentContainer];
    if (container.count == 0 || container.cursor < 0 ||
        container.cursor >= std::int32_t(container.browseOrder.size()))
        return -1;
    return container.browseOrder[container.cursor];
}

void TForm5::clearView() {
    Image1->setPixmap(QPixmap());
}

void TForm5::ShowContainerPiece() {
    const std::int32_t p = shownPiece();
    if (p < 0) {
        clearView();
        return;
    }
    PuzzleModel& model = *app.model;
    // The mask and image are built into the model, and drawPieceMasked is given no piece index, so
    // all these calls must come for the same p before the drawing.
    buildPieceMask(model, p);
    shownSelected = model.pieces[p].selected != 0 ? 1 : 0;
    if (shownSelected)
        buildSelectedPieceImage(model, p);
    else
        buildPieceImage(model, p);
    viewBitmap.setSize(model.sizeUnit6, model.sizeUnit6);
    fillBitmap(viewBitmap, model.tableColour);
    drawPieceMasked(model, viewBitmap, 0, 0);
    viewBitmap.changed = {};
    // Pieces over 64 pixels exceed the view; the label centres them and cuts the border.
    Image1->setPixmap(QPixmap::fromImage(viewAsImage(viewBitmap).copy()));
}

void TForm5::showCurrentContainer() {
    ShowContainerPiece();
    Edit1->setText(CountText(currentContainer));
    showNote();
}

void TForm5::showNote() {
    Memo1->setPlainText(QString::fromStdString(containers[currentContainer].note));
    // Text loaded here is no edit by the user, so the flag has to start cleared for each note
    // shown.
    Memo1->document()->setModified(false);
}

void TForm5::ToolButton1Click() {
    Container& container = containers[currentContainer];
    if (container.cursor > 0) --container.cursor;
    ShowContainerPiece();
}

void TForm5::ToolButton2Click() {
    Container& container = containers[currentContainer];
    // The count is widened to int before the subtraction, so an empty container compares with -1
    // and the cursor stays put; with 5 pieces it stops at 4.
    if (container.cursor < container.count - 1) ++container.cursor;
    ShowContainerPiece();
}

void TForm5::turnShownPiece(std::int32_t quarterTurns) {
    const std::int32_t p = shownPiece();
    if (p < 0) return;
    const PlayerAction move(app);
    std::uint8_t& rotation = app.model->pieces[p].rotation;
    // Adding 4 keeps the dividend from going negative on a turn back: 0 - 1 + 4 gives 3, and 3 + 1
    // + 4 gives 0.
    rotation = std::uint8_t((rotation + quarterTurns + 4) % 4);
    ShowContainerPiece();
}

void TForm5::ToolButton3Click() {
    turnShownPiece(1);
}

void TForm5::ToolButton4Click() {
    turnShownPiece(-1);
}

void TForm5::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (button == Qt::RightButton) {
        turnShownPiece(shift ? -1 : 1);
        return;
    }
    if (button != Qt::LeftButton || !shift) return;
    const std::int32_t p = shownPiece();
    if (p < 0) return;
    // Made only after the checks, so a click that changes nothing starts no player action.
    const PlayerAction move(app);
    std::int32_t& selected = app.model->pieces[p].selected;
    selected = selected ? 0 : 1;
    ShowContainerPiece();
}

void TForm5::setSelectedOfCurrent(std::int32_t selected) {
    const PlayerAction move(app);
    PuzzleModel& model = *app.model;
    // Goes through the members, not the browse order, then redraws because the shown piece may be
    // among them.
    for (PieceIndex p : containers[currentContainer].members.values)
        model.pieces[p].selected = selected;
    ShowContainerPiece();
}

void TForm5::Selezionatuttiipezzi1Click() {
    setSelectedOfCurrent(1);
}

void TForm5::Deselezionatuttiipezzi1Click() {
    setSelectedOfCurrent(0);
}

void TForm5::ToolButton7Click() {
    if (containers[currentContainer].count == 0) return;
    const PlayerAction move(app);
    ShuffleBrowseOrder(currentContainer);
    // Back to the start, so that browsing runs through the whole new order.
    containers[currentContainer].cursor = 0;
    ShowContainerPiece();
}

} // namespace tasselio
