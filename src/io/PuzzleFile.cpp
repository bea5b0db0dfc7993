// Saving the model as a puzzle file and loading one: the whole file is read
// and checked before the model is touched, the picture is read again from
// its own file, then the tables and the containers are filled as the file
// says and the clock goes on from the saved time.
#include "io/PuzzleFile.h"

#include "app/Startup.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "io/PuzzleFileFormat.h"
#include "platform/Dialogs.h"
#include "platform/PictureReader.h"
#include "platform/raster/Canvas.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm8.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QToolButton>

#include <new>

namespace tasselio {
namespace {

constexpr const char* cannotSave = "Non è possibile salvare!";
constexpr const char* cannotOpen = "Non è possibile aprire il file: %1!";
constexpr const char* cannotLoadPicture = "Non è possibile caricare l'immagine: %1!";
constexpr const char* loadFailed =
    "Non è stato possibile portare a termine il caricamento del puzzle!";
constexpr const char* damagedFile = "Il file è danneggiato: %1.";
constexpr const char* unreadablePicture = "L'immagine %1 non è leggibile: %2.";
constexpr const char* tooLarge = "il file è troppo grande per essere un puzzle";
constexpr const char* loadingPuzzle = "Tasselio sta caricando il puzzle selezionato!";

enum class Reader { Dialog, CommandLine };

// --- saving ---

SavedPiece savedPiece(const PuzzleModel& m, std::int32_t p) {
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
    std::vector<SavedPiece> pieces;
    for (PieceIndex p : table.tablePieces.values) {
        SavedPiece saved = savedPiece(m, p);
        saved.x = m.pieces[p].x + table.lastScrollX;
        saved.y = m.pieces[p].y + table.lastScrollY;
        pieces.push_back(saved);
    }
    return pieces;
}

PuzzleFileContents contentsOfModel(const AppContext& app) {
    const PuzzleModel& m = app.form1->model;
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
    for (std::int32_t p = 0; p < m.total; ++p) {
        const std::uint8_t place = m.pieces[p].place;
        if (place != placeMainTable && place != placeSupportTable)
            c.containerPieces.push_back(savedPiece(m, p));
    }
    for (std::int32_t k = 0; k < savedNoteCount; ++k)
        c.notes[std::size_t(k)] = app.form5->containers[std::size_t(k)].note;
    return c;
}

bool writeWhole(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = qint64(text.size());
    if (file.write(text.data(), size) != size) return false; // the old file stays
    return file.commit();
}

// --- loading ---

// Files written here hold UTF-8; older ones single-byte text.
QString textFromFile(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (utf8.hasError()) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return text;
}

void say(AppContext& app, const QString& text, MessageIcon icon) {
    app.dialogs->message("Tasselio", text, icon, MessageButtons::Ok);
}

// The hourglass and the status text of the load go.
void endLoad(AppContext& app) {
    QApplication::restoreOverrideCursor();
    app.form8->setPanelText(0, QString());
}

// Nothing of a failed load remains: no puzzle, nothing to save.
void failLoad(AppContext& app, const QString& detail) {
    endLoad(app);
    app.form1->discardPuzzle();
    app.form1->clearModified();
    QString text = QString::fromUtf8(loadFailed);
    if (!detail.isEmpty()) text += '\n' + detail;
    say(app, text, MessageIcon::Information);
}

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

void restoreTables(AppContext& app, const PuzzleFileContents& c) {
    PuzzleModel& m = app.form1->model;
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
    if (c.mainPieces.empty()) return;
    main.show();
    main.repaintTable(); // the pieces are drawn over the fresh background
    for (const SavedPiece& saved : c.mainPieces) {
        restorePiece(m.pieces[saved.index], saved);
        main.layPieceOnTable(saved.index, true, false);
    }
    main.finishPlacing();
}

void restoreContainers(AppContext& app, const PuzzleFileContents& c) {
    PuzzleModel& m = app.form1->model;
    TForm5& manager = *app.form5;
    for (const SavedPiece& saved : c.containerPieces) {
        restorePiece(m.pieces[saved.index], saved);
        manager.AddToContainer(saved.place == placeMainContainer ? 0 : saved.place - 2,
                               saved.index);
    }
    for (std::int32_t k = 0; k < savedNoteCount; ++k)
        manager.containers[std::size_t(k)].note =
            noteFromText(textFromFile(c.notes[std::size_t(k)]));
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

void restorePuzzle(AppContext& app, const PuzzleFileContents& c, Bitmap&& source,
                   Reader reader) {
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
    m.cutPuzzlePicture(std::move(source)); // the part of the picture the puzzle shows
    m.pictureLoaded = 1;

    restoreTables(app, c);
    restoreContainers(app, c);
    if (reader == Reader::Dialog) m.modified = 1;
    // Whichever reader opened it, the puzzle gets every command, the
    // selection commands too; saving waits for the next change.
    form1.enablePuzzleCommands(true);
    form1.showOptionsInMenus();
    form1.SalvaPuzzle1->setEnabled(false);
    form1.ToolButton11->setEnabled(false);
}

void loadPuzzleFile(AppContext& app, Reader reader) {
    PuzzleModel& m = app.form1->model;
    const QString path = QString::fromStdString(m.puzzleFilePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        endLoad(app);
        say(app, QString::fromUtf8(cannotOpen).arg(path), MessageIcon::None);
        return;
    }
    if (file.size() > maxPuzzleFileSize)
        return failLoad(app, QString::fromUtf8(damagedFile).arg(QString::fromUtf8(tooLarge)));
    const QByteArray bytes = file.readAll();
    file.close();

    std::string why;
    const std::optional<PuzzleFileContents> contents =
        parsePuzzleFile(std::string_view(bytes.constData(), std::size_t(bytes.size())), &why);
    if (!contents)
        return failLoad(app, QString::fromUtf8(damagedFile).arg(QString::fromStdString(why)));

    const QString picturePath = textFromFile(contents->picturePath);
    m.picturePath = picturePath.toStdString();
    if (!QFileInfo::exists(picturePath)) {
        endLoad(app);
        say(app, QString::fromUtf8(cannotLoadPicture).arg(picturePath), MessageIcon::Information);
        app.form1->discardPuzzle();
        return;
    }
    try {
        QString pictureWhy;
        std::optional<Picture> source = readPicture(picturePath, &pictureWhy);
        if (!source || source->bitmap.isEmpty())
            return failLoad(app, QString::fromUtf8(unreadablePicture).arg(picturePath, pictureWhy));
        restorePuzzle(app, *contents, std::move(source->bitmap), reader);
    } catch (const std::bad_alloc&) {
        return failLoad(app, QString());
    }
    endLoad(app);
    app.form2->readyForPress = 1;
    app.form8->startClock();
}

} // namespace

bool writePuzzleFile(AppContext& app) {
    TForm1& form1 = *app.form1;
    app.form5->storeNote(); // a note still being typed belongs in the file too
    const std::string text = formatPuzzleFile(contentsOfModel(app));
    if (!writeWhole(QString::fromStdString(form1.model.puzzleFilePath), text)) {
        app.dialogs->message(QString(), QString::fromUtf8(cannotSave), MessageIcon::None,
                             MessageButtons::Ok);
        return false;
    }
    form1.clearModified();
    return true;
}

void readPuzzleFileFromDialog(AppContext& app) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app.form8->setPanelText(0, QString::fromUtf8(loadingPuzzle));
    app.form8->repaintNow();
    loadPuzzleFile(app, Reader::Dialog);
}

void readPuzzleFileFromCommandLine(AppContext& app) {
    TForm1& form1 = *app.form1;
    form1.model.puzzleFilePath = form1.program.parameters.value(0).toStdString();
    loadPuzzleFile(app, Reader::CommandLine);
}

} // namespace tasselio
