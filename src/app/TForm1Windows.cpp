// The window commands: showing the tables and the puzzle's windows, the about
// box, and the three ways of arranging the tables below the main window.
#include "app/TForm1.h"

#include "containers/TForm5.h"
#include "platform/Dialogs.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm10.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"
#include "views/TForm9.h"

namespace tasselio {
namespace {

constexpr const char* noPuzzleForContainers =
    "Per visualizzare il gestore delle scatole occorre prima creare o aprire un puzzle!";
constexpr const char* noPuzzleForReferenceImage =
    "Per visualizzare l'immagine di riferimento occorre prima creare o aprire un puzzle!";
constexpr const char* noPuzzleForOverview =
    "Per visualizzare la panoramica dei tavoli occorre prima creare o aprire un puzzle!";

struct Arrangement {
    QRect main, support;
    bool supportShownLast;
};

Arrangement overlapped(const QRect& area) {
    return {area, area, false};
}

Arrangement sideBySide(const QRect& area) {
    const int half = area.width() / 2;
    return {{area.left(), area.top(), half, area.height()},
            {area.left() + half, area.top(), half, area.height()},
            true};
}

// The lower table takes the odd pixel.
Arrangement oneAboveOther(const QRect& area) {
    const int half = area.height() / 2;
    return {{area.left(), area.top(), area.width(), half},
            {area.left(), area.top() + half, area.width(), half + 1},
            true};
}

void restoreIfMinimised(QWidget* window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void showInFront(QWidget* window) {
    restoreIfMinimised(window);
    window->show();
    window->raise();
}

// Places a window by its outer frame, as far as the window system has told
// the frame's size yet.
void placeWindow(QWidget* window, const QRect& outer) {
    window->winId(); // the platform window, which knows the frame
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->move(outer.topLeft());
    window->resize(outer.size() - frame);
}

// Between the main window and the status strip, as wide as the main window.
QRect tableArea(const QWidget* mainWindow, const QWidget* statusStrip) {
    const QRect main = mainWindow->frameGeometry();
    const int top = main.top() + main.height();
    return {main.left(), top, main.width(), statusStrip->frameGeometry().top() - top};
}

void arrange(TableWindow* mainTable, TableWindow* supportTable, const Arrangement& arrangement) {
    for (TableWindow* table : {mainTable, supportTable}) {
        table->hide();
        restoreIfMinimised(table);
    }
    placeWindow(mainTable, arrangement.main);
    placeWindow(supportTable, arrangement.support);
    QWidget* last = arrangement.supportShownLast ? static_cast<QWidget*>(supportTable) : mainTable;
    QWidget* first = last == mainTable ? static_cast<QWidget*>(supportTable) : mainTable;
    first->show();
    last->show();
    last->raise();
}

// Without a puzzle the command says so instead; false then.
bool puzzleOrMessage(const PuzzleModel& model, Dialogs& dialogs, const char* missingPuzzleText) {
    if (model.pictureLoaded != 0) return true;
    dialogs.message("Tasselio", QString::fromUtf8(missingPuzzleText), MessageIcon::None,
                    MessageButtons::Ok);
    return false;
}

} // namespace

void TForm1::placeTablesBelow() {
    const QRect area = tableArea(this, app.form8);
    placeWindow(app.form2, area);
    placeWindow(app.form3, area);
    app.form2->show();
    app.form3->hide();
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
    arrange(app.form2, app.form3, overlapped(tableArea(this, app.form8)));
}

void TForm1::Disponiinverticale1Click() {
    arrange(app.form2, app.form3, sideBySide(tableArea(this, app.form8)));
}

void TForm1::Disponiinorizzontale1Click() {
    arrange(app.form2, app.form3, oneAboveOther(tableArea(this, app.form8)));
}

} // namespace tasselio
