// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The puzzle commands of the main window: new, open, save, save as, exit and
// closing the window; the save prompt they share and the discard that leaves
// the program without a puzzle.
#include "app/TForm1.h"

#include "app/PuzzleFileCommands.h"
#include "app/Recovery.h"
#include "containers/TForm5.h"
#include "create/Generation.h"
#include "create/TAutocomposizione.h"
#include "io/RecentFolders.h"
#include "platform/Dialogs.h"
#include "platform/UserFolders.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <utility>

namespace tasselio {
namespace {

constexpr const char* savePromptText =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Salvare il Puzzle prima di chiudere?");

// The puzzle dialogs start in the folder of the puzzle open now, else of the
// last one saved or opened, in this run or an earlier one, else in the
// user's documents; never in the working folder as such, which for a
// program started from the desktop menu is just the home folder.
QString puzzleFolder(const PuzzleModel& m) {
    const QFileInfo file(QString::fromStdString(m.puzzleFilePath));
    if (!m.puzzleFilePath.empty() && file.absoluteDir().exists()) return file.absolutePath();
    const QString recent = recentFolder(RecentFolder::Puzzle);
    return recent.isEmpty() ? documentsFolder() : recent;
}

FileDialogRequest openDialogRequest(const PuzzleModel& m) { // OpenDialog1
    FileDialogRequest request;
    request.title = QCoreApplication::translate("tasselio::TForm1", "Apri puzzle");
    request.filter = "Tasselio (*.pzl)";
    request.fileName = "*.pzl";
    request.directory = puzzleFolder(m);
    request.mustExist = true;
    return request;
}

FileDialogRequest saveDialogRequest(const PuzzleModel& m) { // SaveDialog1
    FileDialogRequest request;
    request.title = QCoreApplication::translate("tasselio::TForm1", "Salva puzzle");
    request.filter = "Tasselio (*.pzl)";
    request.defaultSuffix = "pzl";
    request.directory = puzzleFolder(m);
    return request;
}

// The wizard works on a draft model of its own, so the puzzle there is
// stays whole, and its windows can still paint it, until a new one is made.
// The draft starts with the templates and the mask, at sizeUnit.
std::unique_ptr<PuzzleModel> wizardDraft(const PuzzleModel& m, std::int16_t sizeUnit) {
    auto draft = std::make_unique<PuzzleModel>();
    draft->verticalEdgeTemplates = m.verticalEdgeTemplates;
    draft->horizontalEdgeTemplates = m.horizontalEdgeTemplates;
    draft->bodyTemplate = m.bodyTemplate;
    draft->pieceMask = m.pieceMask;
    draft->setPieceSizeUnit(sizeUnit);
    return draft;
}

// The piece size a wizard chose, and its mask, shown by the next wizard.
void keepWizardPieceSize(PuzzleModel& m, PuzzleModel& draft) {
    m.setSizeUnit(draft.sizeUnit);
    m.pieceMask = std::move(draft.pieceMask);
    m.scaledTemplates = std::move(draft.scaledTemplates);
}

// What an accepted wizard leaves for generation: the picture and its cut.
void takeWizardPuzzle(PuzzleModel& m, PuzzleModel& draft) {
    keepWizardPieceSize(m, draft);
    m.picturePath = std::move(draft.picturePath);
    m.pictureLoaded = draft.pictureLoaded;
    m.nx = draft.nx;
    m.ny = draft.ny;
    m.pictureOffsetX = draft.pictureOffsetX;
    m.pictureOffsetY = draft.pictureOffsetY;
    m.selectionWidth = draft.selectionWidth;
    m.selectionHeight = draft.selectionHeight;
    m.puzzlePicture = std::move(draft.puzzlePicture);
}

} // namespace

// A save that failed keeps the puzzle's file where it was, so the next save
// does not aim at a place that could not be written; the command that wanted
// the save stops, as if the save dialog had been cancelled.
bool TForm1::writePuzzleFile(const QString& path) {
    std::string previous = std::exchange(model.puzzleFilePath, path.toStdString());
    if (tasselio::writePuzzleFile(app)) {
        rememberFolderOf(RecentFolder::Puzzle, path);
        return true;
    }
    model.puzzleFilePath = std::move(previous);
    return false;
}

bool TForm1::saveUnderCurrentName() {
    QString path = QString::fromStdString(model.puzzleFilePath);
    if (path.isEmpty()) {
        const std::optional<QString> chosen = app.dialogs->saveFile(saveDialogRequest(model));
        if (!chosen) return false;
        path = *chosen;
    }
    return writePuzzleFile(path);
}

bool TForm1::savePrompt(bool withCancel) {
    closePlayerAction(); // a press whose release never came is a move too
    if (!model.pictureLoaded || !model.modified) return true;
    const Answer answer = app.dialogs->message(
        "Tasselio", QCoreApplication::translate("tasselio::TForm1", savePromptText),
        MessageIcon::Warning, withCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo);
    switch (answer) {
    case Answer::Yes: return saveUnderCurrentName();
    case Answer::No: return true;
    case Answer::Ok:
    case Answer::Cancel: break;
    }
    return false;
}

void TForm1::markModified() {
    if (model.pictureLoaded == 0) return;
    undoHistory.loseClean();
    showSaveNeeded(true);
    recovery->noteChange();
}

void TForm1::clearModified() {
    closePlayerAction(); // what is saved is the move so far
    undoHistory.markClean();
    showSaveNeeded(false);
}

void TForm1::showSaveNeeded(bool needed) {
    model.modified = needed ? 1 : 0;
    ToolButton11->setEnabled(needed);
    SalvaPuzzle1->setEnabled(needed);
}

void TForm1::discardPuzzle() {
    if (model.pictureLoaded) recovery->forget();
    nextWizardSizeUnit_ = 0; // from now on the next puzzle's size is shown
    app.form8->stopClock();
    model.lassoToolState = 0;
    model.joinedCount = 1;
    model.searchToolState = 0;
    app.form3->setBackgroundColour(clWhite);
    app.form2->setBackgroundColour(clWhite);
    clearUndoHistory();
    app.form2->ResetTable();
    app.form3->ResetTable();
    app.form5->ResetContainers();
    app.form6->resetReferenceWindow();
    for (std::int32_t i = 0; i < model.total; ++i) {
        PieceRecord& piece = model.pieces[i];
        listClear(piece.coverList);
        piece.backgroundCache.reset();
        piece.cacheComplete = 0;
    }
    model.releasePuzzleBitmaps();
    model.pictureLoaded = 0;
    model.total = model.nx = model.ny = 0;
    enablePuzzleCommands(false);
}

void TForm1::hideQuickStart() {
    app.form13->dismiss();
}

// The puzzle there was goes only once the wizard has made a new one.
void TForm1::newPuzzle() {
    hideQuickStart();
    if (!savePrompt(true)) return;
    std::unique_ptr<PuzzleModel> draft =
        wizardDraft(model, nextWizardSizeUnit_ ? nextWizardSizeUnit_ : model.sizeUnit);
    AppContext wizardContext = app;
    wizardContext.model = draft.get();
    TAutocomposizione wizard(wizardContext, this);
    if (wizard.exec() != QDialog::Accepted || draft->pictureLoaded != 1) {
        // The size chosen is shown by the next wizard; a kept puzzle keeps its own.
        if (model.pictureLoaded)
            nextWizardSizeUnit_ = draft->sizeUnit;
        else
            keepWizardPieceSize(model, *draft);
        return;
    }
    discardPuzzle();
    takeWizardPuzzle(model, *draft);
    enablePuzzleCommands(true);
    markModified();
    generatePuzzle(app);
    showOptionsInMenus();
    app.form5->show();
}

// The puzzle there was goes only once the chosen file is loaded.
void TForm1::openPuzzle() {
    hideQuickStart();
    if (!savePrompt(true)) return;
    const std::optional<QString> chosen = app.dialogs->openFile(openDialogRequest(model));
    if (chosen) readPuzzleFileFromDialog(app, *chosen);
}

void TForm1::savePuzzle() {
    saveUnderCurrentName();
}

void TForm1::savePuzzleAs() {
    const std::optional<QString> chosen = app.dialogs->saveFile(saveDialogRequest(model));
    if (chosen) writePuzzleFile(*chosen);
}

// The program is about to end: the lists that tie the pieces to the tables go.
void TForm1::releaseTableLists() {
    if (!model.pictureLoaded) return;
    for (std::int32_t i = 0; i < model.total; ++i)
        listClear(model.pieces[i].coverList);
    listClear(app.form2->tablePieces);
    listClear(app.form3->tablePieces);
}

void TForm1::exitProgram() {
    if (!savePrompt(false)) return;
    releaseTableLists();
    exitConfirmed_ = true;
    close(); // the main window's closing ends the program
}

// Closing the window asks as the exit command does; a save that did not
// happen keeps the program running, so the puzzle is not lost.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!std::exchange(exitConfirmed_, false)) {
        if (!savePrompt(false)) {
            event->ignore();
            return;
        }
        releaseTableLists();
    }
    recovery->forget(); // a normal end leaves nothing to recover
    QWidget::closeEvent(event);
}

} // namespace tasselio
