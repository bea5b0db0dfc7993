// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The window commands: showing the tables and the puzzle's windows, the about
// box, and the three ways of arranging the tables below the main window.
#include "app/TForm1.h"

#include "app/WindowPlacement.h"

#include "containers/TForm5.h"
#include "platform/Dialogs.h"
#include "platform/FramePlacement.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm10.h"
#include "ui/TForm13.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"
#include "views/TForm9.h"
#include <QCoreApplication>

namespace tasselio {
namespace {

constexpr const char* noPuzzleForContainers = QT_TRANSLATE_NOOP(
    "tasselio::TForm1",
    "Per visualizzare il gestore delle scatole occorre prima creare o aprire un puzzle!");
constexpr const char* noPuzzleForReferenceImage = QT_TRANSLATE_NOOP(
    "tasselio::TForm1",
    "Per visualizzare l'immagine di riferimento occorre prima creare o aprire un puzzle!");
constexpr const char* noPuzzleForOverview = QT_TRANSLATE_NOOP(
    "tasselio::TForm1",
    "Per visualizzare la panoramica dei tavoli occorre prima creare o aprire un puzzle!");

void restoreIfMinimised(QWidget* window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void showInFront(QWidget* window) {
    restoreIfMinimised(window);
    window->show();
    window->raise();
}

// Between the main window and the status strip, as wide as the main window.
QRect tableAreaBelow(const QWidget* mainWindow, const QWidget* statusStrip) {
    return tableArea(knownFrameGeometry(mainWindow), statusStrip->frameGeometry().top(),
                     workAreaOf(mainWindow));
}

// A table never shown yet has the frame of the other one.
void placeTable(TableWindow* table, const QRect& outer) {
    placeFrameAt(table, outer, knownFrameMargins(table->otherTable));
}

void arrange(TableWindow* mainTable, TableWindow* supportTable,
             const TableArrangement& arrangement) {
    for (TableWindow* table : {mainTable, supportTable}) {
        table->hide();
        restoreIfMinimised(table);
    }
    placeTable(mainTable, arrangement.main);
    placeTable(supportTable, arrangement.support);
    QWidget* last = arrangement.supportShownLast ? static_cast<QWidget*>(supportTable) : mainTable;
    QWidget* first = last == mainTable ? static_cast<QWidget*>(supportTable) : mainTable;
    first->show();
    last->show();
    last->raise();
}

// Where a tool window covers only pieces: inside the main table's view
// (below its title bar, clear of its scroll bars), or the tables' area
// while the main table is hidden.
QRect freeTableArea(const AppContext& app) {
    const QWidget* view = app.form2->viewport();
    if (app.form2->isVisible()) return {view->mapToGlobal(QPoint(0, 0)), view->size()};
    return tableAreaBelow(app.form1, app.form8);
}

// Placed when first shown; later showings keep the place the user gave it.
void placeToolWindowInCorner(QWidget* window, const AppContext& app, Qt::Corner corner) {
    const QMargins guess = knownFrameMargins(app.form1);
    placeByFrame(window, guess, [window, &app, corner](const QMargins& frame) {
        const QSize outer = window->size().grownBy(frame);
        const QRect at = inCorner(outer, freeTableArea(app), corner, workAreaOf(window));
        window->setGeometry(at.marginsRemoved(frame));
    });
}

// Without a puzzle the command says so instead; false then.
bool puzzleOrMessage(const PuzzleModel& model, Dialogs& dialogs, const char* missingPuzzleText) {
    if (model.pictureLoaded != 0) return true;
    dialogs.message("Tasselio", QCoreApplication::translate("tasselio::TForm1", missingPuzzleText),
                    MessageIcon::None, MessageButtons::Ok);
    return false;
}

} // namespace

void TForm1::placeTablesBelow() {
    const QRect area = tableAreaBelow(this, app.form8);
    placeTable(app.form2, area);
    placeTable(app.form3, area);
    app.form2->show();
    app.form3->hide();
}

void TForm1::placeToolWindowsWhenShown() {
    whenFirstShown(app.form13, [this] { centreByFrame(app.form13, workAreaOf(this)); });
    whenFirstShown(app.form5,
                   [this] { placeToolWindowInCorner(app.form5, app, Qt::TopLeftCorner); });
    whenFirstShown(app.form6,
                   [this] { placeToolWindowInCorner(app.form6, app, Qt::TopRightCorner); });
}

void TForm1::Tavolo1Click() {
    showInFront(app.form2);
}

void TForm1::Tavololavoro1Click() {
    showInFront(app.form3);
}

void TForm1::showPuzzleWindow(QWidget* window, const char* missingPuzzleText) {
    if (puzzleOrMessage(model, *app.dialogs, missingPuzzleText)) showInFront(window);
}

void TForm1::Scatole1Click() {
    showPuzzleWindow(app.form5, noPuzzleForContainers);
}

// The window comes up active, so that it shows the picture of the puzzle at once.
void TForm1::Immaginediriferimento1Click() {
    if (!puzzleOrMessage(model, *app.dialogs, noPuzzleForReferenceImage)) return;
    app.form6->image1Canvas().canvas.stretchMode = StretchMode::ColorOnColor;
    showInFront(app.form6);
    app.form6->activateWindow();
}

void TForm1::Panoramicatavolocorrente1Click() {
    if (puzzleOrMessage(model, *app.dialogs, noPuzzleForOverview))
        showOverview(app, app.printTarget);
}

void TForm1::Informazionisulprogramma1Click() {
    TForm10 about;
    about.exec();
}

void TForm1::Sovrapponi1Click() {
    arrange(app.form2, app.form3, overlapped(tableAreaBelow(this, app.form8)));
}

void TForm1::Disponiinverticale1Click() {
    arrange(app.form2, app.form3, sideBySide(tableAreaBelow(this, app.form8)));
}

void TForm1::Disponiinorizzontale1Click() {
    arrange(app.form2, app.form3, oneAboveOther(tableAreaBelow(this, app.form8)));
}

} // namespace tasselio
