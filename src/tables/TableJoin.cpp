// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Joining pieces on screen: the join rules decide and link, the table snaps
// the piece into place, sounds the join and shows the completion of the
// puzzle on the main table.
#include "tables/TableWindow.h"

#include "app/PlaySound.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "rules/Completion.h"
#include "rules/Join.h"
#include "ui/TForm14.h"

namespace tasselio {

void TableWindow::snapOnScreen(std::int32_t p, std::int32_t tx, std::int32_t ty) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    buildPieceMask(m, p);
    buildPieceImage(m, p);
    if (!referenceOverlap(p)) {
        MoveSprite(p, tx, ty, m.pieceMask, *m.pieceImage);
        return;
    }
    if (piece.backgroundCache)
        drawMasked(canvas, piece.x, piece.y, m.pieceMask, *piece.backgroundCache, m.pieceBox);
    piece.x = tx;
    piece.y = ty;
    RebuildBackground(p);
    buildPieceImage(m, p);
    drawMasked(canvas, piece.x, piece.y, m.pieceMask, *m.pieceImage, m.pieceBox);
    showChanges();
}

void TableWindow::JoinOnDrop(std::int32_t p) {
    PuzzleModel& m = model();
    const std::optional<JoinTarget> target = joinOnDrop(m, play, area(), p);
    if (!target) return;
    const PieceRecord& piece = m.pieces[p];
    if (target->x != piece.x || target->y != piece.y)
        playSound(app, m, QStringLiteral("attacca.wav"));
    snapOnScreen(p, target->x, target->y);
    showCompletionIfWhole();
}

bool TableWindow::pictureComplete() const {
    return tasselio::pictureComplete(model(), play);
}

void TableWindow::showCompletionIfWhole() {
    if (tableNumber() != placeMainTable || !app.form14 || !pictureComplete()) return;
    app.form14->show();
    app.form14->raise();
    app.form14->activateWindow();
}

} // namespace tasselio
