// The search tool's pick: a click on a table names the model piece whose
// shape and colours the piece search looks for.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "platform/Dialogs.h"

namespace tasselio {
namespace {

constexpr const char* searchNotYet =
    "La ricerca dei pezzi non è ancora disponibile in questa versione di Tasselio.";

} // namespace

void TableWindow::SearchPress() {
    model().searchToolState = 2;
    DeselectAll();
}

void TableWindow::SearchRelease(std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    m.searchToolState = 0;
    setCursor(Qt::PointingHandCursor);
    if (otherTable) otherTable->setCursor(Qt::PointingHandCursor);
    if (app.form5) app.form5->close();
    const std::int32_t p = PieceAtPoint(x, y);
    if (p < 0) return;
    m.searchModelPiece = p;
    app.dialogs->message("Tasselio", QString::fromUtf8(searchNotYet), MessageIcon::Information,
                         MessageButtons::Ok);
}

} // namespace tasselio
