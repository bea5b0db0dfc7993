// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The recovery file: three header lines (a mark, whether the puzzle was
// modified, the puzzle's own file path percent-encoded so that any path
// fits on its line) and then the puzzle file's text. Each running program
// holds one slot, guarded by a lock file that dies with it. A recovery is
// offered once: one that cannot be restored is set aside or goes.
#include "app/Recovery.h"

#include "app/PuzzleFileCommands.h"
#include "app/RecoveryFolder.h"
#include "app/TForm1.h"
#include "containers/Container.h"
#include "containers/TForm5.h"
#include "io/AtomicSave.h"
#include "platform/Dialogs.h"
#include "ui/TForm13.h"
#include "ui/TForm8.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QUrl>

namespace tasselio {
namespace {

// Writes the open puzzle's unsaved state to one slot file and brings it back at a later start. The
// constructor settles filePath_, and while that is empty nothing is written or offered. Three
// timers and the loss of focus lead to autosaveWhenIdle, which calls autosave once no move is
// under way. The way back runs from offerOnce through restore and readRecovery to
// applyPuzzleFileRead. The offer has to come before the first autosave, which would replace the
// file being offered.
constexpr const char* mark = "Tasselio recupero";
constexpr const char* lineEnd = "\r\n";
constexpr const char* restoreQuestion = QT_TRANSLATE_NOOP(
    "tasselio::TForm1",
    "L'ultima volta Tasselio non è stato chiuso normalmente e un puzzle non salvato è stato "
    "conservato.\nRipristinarlo?");
constexpr const char* damagedRecovery =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Il file di recupero è danneggiato.");
constexpr const char* keptAside = QT_TRANSLATE_NOOP(
    "tasselio::TForm1", "Il puzzle non ripristinato è stato conservato nel file %1.");
constexpr const char* loadingPuzzle =
    QT_TRANSLATE_NOOP("tasselio::TForm1", "Tasselio sta caricando il puzzle selezionato!");
// A move holding up an autosave is looked at again this often.
constexpr int retryMs = 1000;

// Unset, unreadable, zero or negative values give the default, 3 * 60 * 1000 = 180000 ms.
int autosaveIntervalMs() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TASSELIO_AUTOSAVE_SECONDS", &ok);
    return (ok && seconds > 0 ? seconds : autosaveMinutes * 60) * 1000;
}

// The order and line ends must match parseRecovery, which accepts only 0 or 1 on the second line.
QByteArray header(const PuzzleModel& m) {
    return QByteArray(mark) + lineEnd + QByteArray::number(m.modified) + lineEnd +
           QUrl::toPercentEncoding(QString::fromStdString(m.puzzleFilePath)) + lineEnd;
}

struct Recovered {
    bool modified = false;
    QString puzzleFilePath;
    QByteArray puzzleText;
};

// Finds the three line ends in turn and takes all that follows as puzzle text, whatever line ends
// it holds. The mark is 17 bytes, so the second line starts at 19 and, being one digit, ends at
// 20; the path starts at 22. A missing line end, another mark or another flag gives nullopt.
std::optional<Recovered> parseRecovery(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (int k = 0; k < 3; ++k) {
        const qsizetype end = bytes.indexOf(lineEnd, start);
        if (end < 0) return std::nullopt;
        lines.push_back(bytes.mid(start, end - start));
        start = end + 2;
    }
    if (lines[0] != mark || (lines[1] != "0" && lines[1] != "1")) return std::nullopt;
    return Recovered{lines[1] == "1", QUrl::fromPercentEncoding(lines[2]), bytes.mid(start)};
}

std::optional<Recovered> readRecovery(const QString& path) {
    QFile file(path);
    // An empty path fails to open, so a Recovery without a slot gets nullopt. The size is checked
    // before the contents are read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxPuzzleFileSize) return std::nullopt;
    return parseRecovery(file.readAll());
}

bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a), second(b);
    // Both must exist: canonicalFilePath is empty for a missing file, so two missing ones would
    // compare equal.
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

Recovery::Recovery(AppContext& app, QObject* parent) : QObject(parent), app_(app) {
    const QString folder = recoveryFolder();
    if (!folder.isEmpty()) {
        for (int slot = 0; slot < recoverySlots; ++slot) {
            removeSlotLeftovers(folder, slot);
            // The loop goes on after a slot is won, so that the leftovers of the later slots are
            // cleared too.
            if (lock_) continue;
            lock_ = takeSlotLock(folder, slot);
            if (lock_) filePath_ = recoverySlotFile(folder, slot);
        }
        bringOverOldRecoveries(oldRecoveryFolder(), folder, filePath_);
    }
    // Comes after the old recoveries are moved, since one of them may now be this slot's file.
    if (const std::optional<Recovered> recovered = readRecovery(filePath_))
        removeSaveLeftovers(recovered->puzzleFilePath);

    timer.setInterval(autosaveIntervalMs());
    afterChange.setInterval(autosaveAfterChangeSeconds * 1000);
    afterChange.setSingleShot(true);
    retry.setInterval(retryMs);
    retry.setSingleShot(true);
    for (QTimer* each : {&timer, &afterChange, &retry})
        connect(each, &QTimer::timeout, this, &Recovery::autosaveWhenIdle);
    timer.start();
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) autosaveWhenIdle();
            });
}

// Defined here because unique_ptr needs the complete QLockFile, which the header only declares.
// Destroying lock_ frees the slot; the recovery file stays unless forget has removed it.
Recovery::~Recovery() = default;

bool Recovery::offerOnce() {
    if (offered_ || filePath_.isEmpty()) return false;
    // Set before the question, so whatever the answer or the outcome, a second call returns false.
    offered_ = true;
    if (!QFileInfo::exists(filePath_)) return false;
    const Answer answer = app_.dialogs->message(
        "Tasselio", QCoreApplication::translate("tasselio::TForm1", restoreQuestion),
        MessageIcon::Question, MessageButtons::YesNo);
    if (answer != Answer::Yes) {
        forget();
        return false;
    }
    return restore();
}

// A restore that fails does not come back at the next start: the puzzle's
// text is kept as a file of its own, which opens once its picture is back.
bool Recovery::restore() {
    // applyPuzzleFileRead takes the hourglass and status text away again, which is why a damaged
    // file also goes through it, as an Unloadable read.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app_.form8->setPanelText(0, QCoreApplication::translate("tasselio::TForm1", loadingPuzzle));
    app_.form8->repaintNow();
    const std::optional<Recovered> recovered = readRecovery(filePath_);
    PuzzleFileRead read;
    if (recovered)
        read = readPuzzleBytes(std::string_view(recovered->puzzleText.constData(),
                                                std::size_t(recovered->puzzleText.size())));
    else
        read = {ReadFailure::Unloadable,
                QCoreApplication::translate("tasselio::TForm1", damagedRecovery),
                {}};
    if (!applyPuzzleFileRead(app_, read, filePath_)) {
        if (recovered) setAside(recovered->puzzleText);
        forget();
        return false;
    }

    TForm1& form1 = *app_.form1;
    // Replaces the path only after loading, and with the header's path rather than filePath_, so
    // the next save goes to the user's file.
    form1.model.puzzleFilePath = recovered->puzzleFilePath.toStdString();
    // applyPuzzleFileRead has cleared the modified state unless the picture moved, so the saved
    // state is put back afterwards.
    if (recovered->modified) form1.markModified();
    app_.form13->dismiss();
    return true;
}

void Recovery::autosave() {
    const PuzzleModel& m = *app_.model;
    if (filePath_.isEmpty() || !m.pictureLoaded || !m.modified) return;
    // When the user has opened the recovery file itself as a puzzle, an autosave would put the
    // header in front of its text.
    if (sameFile(QString::fromStdString(m.puzzleFilePath), filePath_)) return;
    // The contents are a copy: the note typed so far goes into the file without being stored in
    // the container.
    PuzzleFileContents contents = contentsOfModel(app_);
    // A note still being typed, as a save would store it.
    TForm5& manager = *app_.form5;
    contents.notes[std::size_t(manager.currentContainer)] =
        noteFromText(manager.Memo1->toPlainText());
    QString reason;
    const std::optional<std::string> text = checkedPuzzleFileText(contents, &reason);
    if (!text) return; // the next save says why
    const QByteArray bytes = header(m) + QByteArray(text->data(), qsizetype(text->size()));
    if (bytes == lastWritten_) return;
    QString why;
    // lastWritten_ changes only on success, so a failed write is tried again even if the puzzle
    // stays the same.
    if (replaceFile(filePath_, bytes, &why)) lastWritten_ = bytes;
}

// A held-up autosave comes back here every 1000 ms until the move has ended and no mouse button is
// down.
void Recovery::autosaveWhenIdle() {
    if (app_.form1->playerActionOpen() || QGuiApplication::mouseButtons() != Qt::NoButton) {
        retry.start();
        return;
    }
    autosave();
}

// Each change restarts the countdown: with changes at 0 s and 3 s, the timer fires at 8 s.
void Recovery::noteChange() {
    if (!filePath_.isEmpty()) afterChange.start();
}

// Writes the text without the three header lines, so it has the form of an ordinary puzzle file.
void Recovery::setAside(const QByteArray& puzzleText) {
    const QString aside = setAsideName(filePath_);
    QString why;
    if (!replaceFile(aside, puzzleText, &why)) return;
    app_.dialogs->message("Tasselio",
                          QCoreApplication::translate("tasselio::TForm1", keptAside).arg(aside),
                          MessageIcon::Information, MessageButtons::Ok);
}

void Recovery::forget() {
    // Without this, an autosave of the same bytes would be skipped although the file is gone.
    lastWritten_.clear();
    afterChange.stop();
    retry.stop();
    if (!filePath_.isEmpty()) QFile::remove(filePath_);
}

} // namespace tasselio
