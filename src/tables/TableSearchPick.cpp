// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The search tool's pick: a click on a table names the model piece whose
// shape and colours the piece search looks for, and opens the search.
#include "tables/TableWindow.h"

#include "containers/TForm12.h"
#include "containers/TForm5.h"
#include "model/PuzzleModel.h"

namespace tasselio {

void TableWindow::SearchPress() {
    model().searchToolState = 2;
    DeselectAll();
}

// The search window lives for one search; the container manager comes back
// only when the search found pieces.
void TableWindow::SearchRelease(std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    m.searchToolState = 0;
    setCursor(Qt::PointingHandCursor);
    if (otherTable) otherTable->setCursor(Qt::PointingHandCursor);
    if (app.form5) app.form5->close();
    const std::int32_t p = PieceAtPoint(x, y);
    if (p < 0) return;
    m.searchModelPiece = p;
    int result = searchShowsNothing;
    {
        TForm12 search(app, this);
        result = search.exec();
    }
    if (result == searchFoundPieces && app.form5) app.form5->show();
}

} // namespace tasselio
