// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Saving the model as a puzzle file and applying a loaded one: the file
// layer has read and checked everything before the model changes; here the
// tables and the containers are filled as the file says and the clock goes
// on from the saved time.
#include "app/PuzzleFileCommands.h"

#include "app/Recovery.h"
#include "app/Startup.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "io/ReasonSentence.h"
#include "io/RecentFolders.h"
#include "platform/Dialogs.h"
#include "platform/raster/Canvas.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm8.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <QCoreApplication>
#include <new>

namespace tasselio {
namespace {

constexpr const char* cannotSave =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Non è possibile salvare!");
constexpr const char* cannotOpen =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Non è possibile aprire il file: %1!");
constexpr const char* lookElsewhere =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Non è possibile caricare l'immagine: %1!\n"
                                          "Cercare l'immagine in un'altra posizione?");
constexpr const char* loadFailed = QT_TRANSLATE_NOOP(
    "tasselio::TForm1", "Non è stato possibile portare a termine il caricamento del puzzle!");
constexpr const char* loadingPuzzle =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Tasselio sta caricando il puzzle selezionato!");

// --- saving ---

SavedPiece savedPiece(const PuzzleModel& m, std::int32_t p) {
    // The position is left unset: tablePieces adds it for pieces on a table, and container pieces
    // go without one.
    const PieceRecord& record = m.pieces[p];
    SavedPiece saved;
    saved.index = p;
    saved.place = record.place;
    for (std::size_t s = 0; s < 4; ++s) {
        saved.edges[s] = record.edges[s];
        saved.links[s] = record.links[s];
    }
    saved.rotation = record.rotation;
    return saved;
}

// Piece positions follow the scroll positions of the table's last paint, so
// that is what turns them into table coordinates.
std::vector<SavedPiece> tablePieces(const PuzzleModel& m, const TableWindow& table) {
    // Keeps the order of the table's list, and restoreTables lays pieces in the order it is given.
    // A piece at x 30 under scroll 200 is saved with x 230.
    std::vector<SavedPiece> pieces;
    for (PieceIndex p : table.tablePieces.values) {
        SavedPiece saved = savedPiece(m, p);
        saved.x = m.pieces[p].x + table.lastScrollX;
        saved.y = m.pieces[p].y + table.lastScrollY;
        pieces.push_back(saved);
    }
    return pieces;
}

// --- loading ---

void say(AppContext& app, const QString& text, MessageIcon icon) {
    app.dialogs->message("Tasselio", text, icon, MessageButtons::Ok);
}

// The hourglass and the status text while a puzzle is read.
void beginLoad(AppContext& app) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.form8->setPanelText(0, QCoreApplication::translate("tasselio::TForm1", loadingPuzzle));
    app.form8->repaintNow();
}

// The hourglass and the status text of the load go.
void endLoad(AppContext& app) {
    // Takes off one override cursor, so it has to run exactly once for each load that set one.
    // Every way out of applyPuzzleFileRead passes here once.
    QApplication::restoreOverrideCursor();
    app.form8->setPanelText(0, QString());
}

QString loadFailedText(const QString& detail) {
    QString text = QCoreApplication::translate("tasselio::TForm1", loadFailed);
    if (!detail.isEmpty()) text += '\n' + detail;
    return text;
}

// A read that failed has changed nothing: the puzzle there was stays.
void refuseLoad(AppContext& app, const PuzzleFileRead& read, const QString& path) {
    endLoad(app);
    switch (read.failure) {
    case ReadFailure::CannotOpen:
        say(app, QCoreApplication::translate("tasselio::TForm1", cannotOpen).arg(path),
            MessageIcon::None);
        break;
    case ReadFailure::Unloadable:
        say(app, loadFailedText(read.reason), MessageIcon::Information);
        break;
    case ReadFailure::PictureMissing: // the question has said so
    case ReadFailure::None: break;
    }
}

// Memory ran out while the read puzzle replaced the old one, which is gone
// already: nothing of either remains, nothing to save.
void failLoad(AppContext& app) {
    endLoad(app);
    app.form1->discardPuzzle();
    app.form1->clearModified();
    say(app, loadFailedText(QString()), MessageIcon::Information);
}

// The picture is looked for where it was, else where the dialog was last.
FileDialogRequest movedPictureRequest(const QString& missing) {
    FileDialogRequest request = pictureFileRequest();
    const QFileInfo info(missing);
    if (info.absoluteDir().exists()) request.directory = info.absolutePath();
    request.fileName = info.fileName();
    return request;
}

// No file where the puzzle's picture was: the user may show where it is
// now, and the read goes on with it. The hourglass waits meanwhile.
void lookForPicture(AppContext& app, PuzzleFileRead& read) {
    const QString missing = read.puzzle.picturePath;
    endLoad(app);
    const Answer answer = app.dialogs->message(
        "Tasselio", QCoreApplication::translate("tasselio::TForm1", lookElsewhere).arg(missing),
        MessageIcon::Question, MessageButtons::YesNo);
    std::optional<QString> chosen;
    if (answer == Answer::Yes) chosen = app.dialogs->openFile(movedPictureRequest(missing));
    beginLoad(app);
    if (chosen) read = readPuzzlePictureAt(std::move(read.puzzle), *chosen);
}

// The file becomes the puzzle's once its puzzle is loaded.
void readInto(AppContext& app, const QString& path) {
    PuzzleFileRead read = readPuzzleFile(path);
    if (!applyPuzzleFileRead(app, read, path)) return;
    app.model->puzzleFilePath = path.toStdString();
    rememberFolderOf(RecentFolder::Puzzle, path);
}

// Sets all that the file holds for a piece except its place. Selection, covers and the cached
// background are not saved, so they start empty, and the record must be filled before the piece is
// laid or put in a container.
void restorePiece(PieceRecord& record, const SavedPiece& saved) {
    for (std::size_t s = 0; s < 4; ++s) {
        record.edges[s] = std::int8_t(saved.edges[s]);
        record.links[s] = std::int16_t(saved.links[s]);
    }
    record.rotation = std::uint8_t(saved.rotation);
    record.x = saved.x;
    record.y = saved.y;
    record.selected = 0;
    record.coverCount = 0;
    listClear(record.coverList);
    record.cacheComplete = 0;
}

// Fills the support table first, then the main table. Each record is restored just before its
// piece is laid, and finishPlacing closes the run of one table.
void restoreTables(AppContext& app, const PuzzleFileContents& c) {
    PuzzleModel& m = *app.model;
    TableWindow& main = *app.form2;
    TableWindow& support = *app.form3;
    main.readyForPress = 1;
    support.readyForPress = 0;
    main.setExtent(c.mainExtentWidth, c.mainExtentHeight);
    support.setExtent(c.supportExtentWidth, c.supportExtentHeight);
    main.tablePieceCount = 0;
    support.tablePieceCount = 0;
    main.TableCaption();
    support.TableCaption();
    // The support table is hidden, so its saves are built rather than taken.
    for (const SavedPiece& saved : c.supportPieces) {
        restorePiece(m.pieces[saved.index], saved);
        support.layPieceOnTable(saved.index, true, true);
    }
    support.finishPlacing();
    // With no pieces for it, the main table is neither shown nor painted here; the support table
    // is already finished.
    if (c.mainPieces.empty()) return;
    main.show();
    main.repaintTable(); // the pieces are drawn over the fresh background
    for (const SavedPiece& saved : c.mainPieces) {
        restorePiece(m.pieces[saved.index], saved);
        // The main table is on screen by now, so the last argument is false where the support
        // table passes true.
        main.layPieceOnTable(saved.index, true, false);
    }
    main.finishPlacing();
}

void restoreContainers(AppContext& app, const LoadedPuzzle& puzzle) {
    PuzzleModel& m = *app.model;
    TForm5& manager = *app.form5;
    for (const SavedPiece& saved : puzzle.contents.containerPieces) {
        restorePiece(m.pieces[saved.index], saved);
        // Apart from the main container, a place number is two above the container's index:
        // container 3 is place 5.
        manager.AddToContainer(saved.place == placeMainContainer ? 0 : saved.place - 2,
                               saved.index);
    }
    for (std::int32_t k = 0; k < savedNoteCount; ++k)
        manager.containers[std::size_t(k)].note = noteFromText(puzzle.notes[std::size_t(k)]);
    // The file holds no browse order, so each filled container gets a new shuffled one. An empty
    // container is skipped even if it has a note: it is neither marked as in use nor listed.
    for (std::int32_t k = 0; k < containerCount; ++k) {
        if (manager.containers[std::size_t(k)].count == 0) continue;
        manager.RebuildBrowseOrder(k);
        manager.ShuffleBrowseOrder(k);
        manager.containers[std::size_t(k)].inUse = 1;
        if (k > 0) manager.addContainerEntry(k);
    }
    manager.currentContainer = 0;
    manager.selectCurrentContainerEntry();
    // The editor still shows the note of the reset; closing the window would
    // store that over the loaded one.
    manager.showNote();
}

void restorePuzzle(AppContext& app, LoadedPuzzle& puzzle) {
    const PuzzleFileContents& c = puzzle.contents;
    TForm1& form1 = *app.form1;
    PuzzleModel& m = form1.model;
    m.nx = std::int16_t(c.nx);
    m.ny = std::int16_t(c.ny);
    m.total = std::int16_t(c.nx * c.ny);
    m.setPieceSizeUnit(std::int16_t(c.sizeUnit));
    m.createPuzzleBitmaps(PixelFormat::Bits24);
    m.invertedColours = c.invertedColours;
    m.screening = c.screening;
    m.screeningColour = c.screeningColour;
    m.elapsedBase = c.elapsedSeconds;
    m.elapsedTotal = c.elapsedSeconds; // what a save before the first tick writes
    m.joinedCount = c.joinedCount;
    app.form3->setBackgroundColour(c.tableColour);
    app.form2->setBackgroundColour(c.tableColour);
    m.pictureOffsetX = c.pictureOffsetX;
    m.pictureOffsetY = c.pictureOffsetY;
    m.selectionWidth = c.selectionWidth;
    m.selectionHeight = c.selectionHeight;
    m.cutPuzzlePicture(std::move(puzzle.picture)); // the part of the picture the puzzle shows
    m.pictureLoaded = 1;

    restoreTables(app, c);
    restoreContainers(app, puzzle);
    // Whichever reader opened it, the puzzle gets every command, the
    // selection commands too.
    form1.enablePuzzleCommands(true);
    form1.showOptionsInMenus();
}

} // namespace

// Changes nothing in the model, so the autosave can use it as well as a save. Notes come from the
// containers, not the editor: a caller that wants the text still being typed has to store it first
// or add it to the result.
PuzzleFileContents contentsOfModel(const AppContext& app) {
    const PuzzleModel& m = *app.model;
    const TableWindow& main = *app.form2;
    const TableWindow& support = *app.form3;
    PuzzleFileContents c;
    c.total = m.total;
    c.nx = m.nx;
    c.ny = m.ny;
    c.mainExtentWidth = main.extentWidth;
    c.mainExtentHeight = main.extentHeight;
    c.supportExtentWidth = support.extentWidth;
    c.supportExtentHeight = support.extentHeight;
    c.sizeUnit = m.sizeUnit;
    c.invertedColours = m.invertedColours;
    c.screening = m.screening;
    c.screeningColour = m.screeningColour;
    c.tableColour = m.tableColour;
    c.elapsedSeconds = m.elapsedTotal;
    c.joinedCount = m.joinedCount;
    c.pictureOffsetX = m.pictureOffsetX;
    c.pictureOffsetY = m.pictureOffsetY;
    c.selectionWidth = m.selectionWidth;
    c.selectionHeight = m.selectionHeight;
    c.picturePath = m.picturePath;
    c.supportPieces = tablePieces(m, support);
    c.mainPieces = tablePieces(m, main);
    // Container pieces are found by their place, not through the containers' member lists, so they
    // are written in order of piece index.
    for (std::int32_t p = 0; p < m.total; ++p) {
        const std::uint8_t place = m.pieces[p].place;
        if (place != placeMainTable && place != placeSupportTable)
            c.containerPieces.push_back(savedPiece(m, p));
    }
    for (std::int32_t k = 0; k < savedNoteCount; ++k)
        c.notes[std::size_t(k)] = app.form5->containers[std::size_t(k)].note;
    return c;
}

bool writePuzzleFile(AppContext& app) {
    TForm1& form1 = *app.form1;
    app.form5->storeNote(); // a note still being typed belongs in the file too
    QString reason;
    if (!writePuzzleFile(QString::fromStdString(form1.model.puzzleFilePath), contentsOfModel(app),
                         &reason)) {
        QString text = QCoreApplication::translate("tasselio::TForm1", cannotSave);
        if (!reason.isEmpty()) text += QChar('\n') + asSentence(reason);
        app.dialogs->message(QString(), text, MessageIcon::None, MessageButtons::Ok);
        return false;
    }
    form1.clearModified();
    form1.recovery->forget();
    return true;
}

bool applyPuzzleFileRead(AppContext& app, PuzzleFileRead& read, const QString& path) {
    const bool pictureMoved = read.failure == ReadFailure::PictureMissing;
    if (pictureMoved) lookForPicture(app, read);
    if (read.failure != ReadFailure::None) {
        refuseLoad(app, read, path);
        return false;
    }
    TForm1& form1 = *app.form1;
    form1.discardPuzzle(); // only now that the new one is whole
    app.model->picturePath = read.puzzle.picturePath.toStdString();
    try {
        restorePuzzle(app, read.puzzle);
    } catch (const std::bad_alloc&) {
        failLoad(app);
        return false;
    }
    endLoad(app);
    app.form2->readyForPress = 1;
    app.form8->startClock();
    // The picture's new place is a change the file has yet to hold.
    if (pictureMoved)
        form1.markModified();
    else
        form1.clearModified();
    return true;
}

void readPuzzleFileFromDialog(AppContext& app, const QString& path) {
    beginLoad(app);
    readInto(app, path);
}

void readPuzzleFileFromCommandLine(AppContext& app) {
    readInto(app, app.form1->program.parameters.value(0));
}

} // namespace tasselio
