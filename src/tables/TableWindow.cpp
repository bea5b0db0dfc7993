// The shared table window: design properties, background colour, selection.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "platform/HelpContext.h"

#include <QColor>
#include <QPalette>

namespace tasselio {

TableWindow::TableWindow(AppContext& app, const TableDescription& description)
    : QWidget(nullptr, Qt::Window), app(app), description(description) {
    setObjectName(description.objectName);
    setWindowTitle(QString::fromUtf8(description.caption));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with the main window
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setBackgroundColour(clWhite);
    installHelpContext(this, tableHelpContext, *app.help);
}

void TableWindow::SelectAll() {}

void TableWindow::DeselectAll() {}

void TableWindow::setBackgroundColour(Colour colour) {
    PuzzleModel& model = app.form1->model;
    model.tableColour = colour;
    for (PieceIndex p : tablePieces.values) {
        model.pieces[p].backgroundCache.reset();
        model.pieces[p].cacheComplete = 0;
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    setPalette(colours);
    update();
}

void TableWindow::repaintIfSelection() {
    if (selectedCount > 0) update();
}

} // namespace tasselio
