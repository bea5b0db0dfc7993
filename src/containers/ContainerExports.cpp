// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The export commands: the selected, border or all pieces of the current
// container scattered at random over a table; and dealing the shown piece onto
// the point of a table where the user double-clicked.
#include "containers/TForm5.h"

#include "app/PlaySound.h"
#include "app/PlayerAction.h"
#include "platform/WaitCursor.h"
#include "rules/Deal.h"
#include "rules/SelectionMove.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tasselio {
namespace {

// Pieces leave the current container by two ways: the menu commands through exportPieces, and a
// table's double-click through DealShownPiece. Both end in dealPieces, which moves a list built
// beforehand and gets each position from a callback. Afterwards the browse order is rebuilt or
// emptied and the view brought up to date. For the border export, a piece with at least one edge
// equal to 0 counts as a border piece.
bool isBorderPiece(const PieceRecord& piece) {
    return std::any_of(piece.edges.begin(), piece.edges.end(),
                       [](std::int8_t e) { return e == 0; });
}

} // namespace

// For each arriving piece, place sets the position before showArrival shows it there.
// finishPlacing runs once, after the whole list.
void TForm5::dealPieces(TableWindow& table, const std::vector<PieceIndex>& pieces,
                        const std::function<void(std::int32_t p)>& place) {
    movePieces(*app.model, pieces, table.description.place,
               {.arriving = [&](std::size_t, std::int32_t p) {
                   place(p);
                   table.showArrival(p, false);
               }});
    table.finishPlacing();
}

// ShowContainerPiece is called only while a piece is left; an empty container gets a cleared view
// and a fixed text instead.
void TForm5::showAfterRemoval() {
    Container& container = containers[currentContainer];
    if (container.count == 0) {
        listClear(container.members);
        clearView();
        Edit1->setText(tr("Non contiene pezzi"));
        return;
    }
    ShowContainerPiece();
    Edit1->setText(CountText(currentContainer));
}

// Collects the matching pieces in browse order before moving any, so the loop never walks a list
// that the move may change. Returns how many were chosen; d goes on to placeAtRandom.
template <typename Passes>
std::int32_t TForm5::exportWhere(TableWindow& table, std::int32_t d, Passes passes) {
    const PuzzleModel& model = *app.model;
    std::vector<PieceIndex> chosen;
    for (std::int32_t p : containers[currentContainer].browseOrder)
        if (passes(model.pieces[p])) chosen.push_back(PieceIndex(p));
    dealPieces(table, chosen,
               [&](std::int32_t p) { placeAtRandom(*app.model, table.area(), p, d); });
    RebuildBrowseOrder(currentContainer);
    return std::int32_t(chosen.size());
}

void TForm5::exportAll(TableWindow& table) {
    Container& container = containers[currentContainer];
    playSound(app, *app.model, container.count > 1 ? "contenitore.wav" : "sposta.wav");
    // A separate copy, so that the move does not depend on the browse order.
    const std::vector<PieceIndex> all(container.browseOrder.begin(), container.browseOrder.end());
    dealPieces(table, all, [&](std::int32_t p) { placeAtRandom(*app.model, table.area(), p, 1); });
    // Everything in the browse order has been dealt, so it is emptied directly rather than
    // rebuilt.
    container.browseOrder.clear();
    container.browseOrder.shrink_to_fit();
    clearView();
    Edit1->setText(CountText(currentContainer));
}

void TForm5::exportPieces(TableWindow& table, ExportKind kind) {
    const PlayerAction move(app);
    shownSelected = 0;
    // The table is shown and painted before the first piece arrives on it.
    table.show();
    table.repaintTable();
    // A named local, so the wait cursor lasts until the function returns, through the redrawing at
    // the end.
    const WaitCursor hourglass;
    switch (kind) {
    case ExportKind::All: exportAll(table); break;
    case ExportKind::Border:
        exportWhere(table, 1, isBorderPiece);
        ShowContainerPiece();
        Edit1->setText(CountText(currentContainer));
        break;
    case ExportKind::Selected: {
        const PuzzleModel& model = *app.model;
        const auto& members = containers[currentContainer].members.values;
        // Counted before the move, since both the sound and the spread depend on the number.
        const auto n = std::count_if(members.begin(), members.end(),
                                     [&](PieceIndex p) { return model.pieces[p].selected == 1; });
        if (n > 1) playSound(app, model, "contenitore.wav");
        // A few pieces stay together in the top-left quarter of the table.
        const std::int32_t d = n < 20 ? 4 : 1;
        exportWhere(table, d, [](const PieceRecord& piece) { return piece.selected == 1; });
        showAfterRemoval();
        break;
    }
    }
}

void TForm5::Sultavolo1Click() {
    exportPieces(*app.form2, ExportKind::Selected);
}

void TForm5::Sultavolodappoggio1Click() {
    exportPieces(*app.form3, ExportKind::Selected);
}

void TForm5::Sultavolo2Click() {
    exportPieces(*app.form2, ExportKind::Border);
}

void TForm5::Sultavolodappoggio2Click() {
    exportPieces(*app.form3, ExportKind::Border);
}

void TForm5::Sultavolo3Click() {
    exportPieces(*app.form2, ExportKind::All);
}

void TForm5::Sultavolodappoggio3Click() {
    exportPieces(*app.form3, ExportKind::All);
}

// A table's double-click can find shownSelected still set from a piece drawn
// before an empty container became current: then there is nothing to deal.
void TForm5::DealShownPiece(TableWindow& table, std::int32_t x, std::int32_t y) {
    const std::int32_t p = shownPiece();
    // A negative index means that no piece is shown; the table and the container then stay
    // untouched.
    if (p < 0) return;
    shownSelected = 0;
    // The list holds a single piece, so the callback runs for that one and gives it the clicked
    // point.
    dealPieces(table, {PieceIndex(p)}, [&](std::int32_t dealt) {
        PieceRecord& piece = app.model->pieces[dealt];
        piece.x = x;
        piece.y = y;
    });
    // Rebuilding comes first, so that the shuffle works on the pieces still in the container.
    RebuildBrowseOrder(currentContainer);
    ShuffleBrowseOrder(currentContainer);
    showAfterRemoval();
}

} // namespace tasselio
