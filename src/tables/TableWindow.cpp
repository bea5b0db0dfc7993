// The shared table window: construction, scroll state, activation, resizing.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "platform/HelpContext.h"

#include <QColor>
#include <QPalette>
#include <QScrollBar>

namespace tasselio {

TableWindow::TableWindow(AppContext& app, const TableDescription& description)
    : QAbstractScrollArea(nullptr), app(app), description(description) {
    setWindowFlags(Qt::Window);
    setObjectName(description.objectName);
    setWindowTitle(QString::fromUtf8(description.caption));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with the main window
    setCursor(Qt::PointingHandCursor);
    setBackgroundColour(clWhite);
    installHelpContext(this, tableHelpContext, *app.help);
}

TableWindow::~TableWindow() = default;

PuzzleModel& TableWindow::model() const {
    return app.form1->model;
}

std::int32_t TableWindow::tableNumber() const {
    return description.number;
}

std::int32_t TableWindow::horizontalPosition() const {
    return horizontalScrollBar()->value();
}

std::int32_t TableWindow::verticalPosition() const {
    return verticalScrollBar()->value();
}

void TableWindow::setExtent(std::int32_t width, std::int32_t height) {
    extentWidth = width;
    extentHeight = height;
}

Rect TableWindow::clientRect() const {
    return canvas.bounds();
}

void TableWindow::PaintTable(const Rect&) {}
void TableWindow::repaintTable() {}
bool TableWindow::piecesOverlap(std::int32_t, std::int32_t) const {
    return false;
}
void TableWindow::ClampIntoTable(std::int32_t) {}
void TableWindow::CoverDrop(std::int32_t) {}
void TableWindow::CoverLift(std::int32_t) {}
void TableWindow::BringToTop(std::int32_t) {}
void TableWindow::rebuildPieceOrder() {
    pieceOrder.assign(tablePieces.values.begin(), tablePieces.values.end());
}
void TableWindow::DrawPieceFresh(std::int32_t, bool) {}
void TableWindow::ErasePiece(std::int32_t) {}
void TableWindow::MoveSprite(std::int32_t, std::int32_t, std::int32_t) {}
void TableWindow::RaiseOnScreen(std::int32_t, bool) {}
void TableWindow::RebuildBackground(std::int32_t) {}
bool TableWindow::referenceOverlap(std::int32_t) const {
    return false;
}
void TableWindow::PlacePieceOnTable(std::int32_t, bool, bool) {}
void TableWindow::MoveSelectionToContainer(std::int32_t) {}
void TableWindow::ResetTable() {}
void TableWindow::TableCaption() {}
void TableWindow::SelectAll() {}
void TableWindow::DeselectAll() {}

void TableWindow::setBackgroundColour(Colour colour) {
    PuzzleModel& m = model();
    m.tableColour = colour;
    for (PieceIndex p : tablePieces.values) {
        m.pieces[p].backgroundCache.reset();
        m.pieces[p].cacheComplete = 0;
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    setPalette(colours);
    repaintTable();
}

void TableWindow::repaintIfSelection() {
    if (selectedCount > 0) repaintTable();
}

void TableWindow::FormActivate() {}
void TableWindow::FormDeactivate() {}
void TableWindow::FormResize() {}
void TableWindow::FormCanResize(int&, int&) {}

bool TableWindow::event(QEvent* event) {
    return QAbstractScrollArea::event(event);
}
void TableWindow::paintEvent(QPaintEvent*) {}
void TableWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
}
void TableWindow::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
}
void TableWindow::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
}
void TableWindow::scrollContentsBy(int, int) {}

} // namespace tasselio
