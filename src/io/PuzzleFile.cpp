// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reading a puzzle file whole, checking it and reading its picture before
// anyone uses it; writing one through a temporary file, refusing contents
// that would not read back.
#include "io/PuzzleFile.h"

#include "io/AtomicSave.h"
#include "io/PictureRefusalText.h"
#include "io/ReasonSentence.h"
#include "platform/PictureReader.h"
#include "platform/raster/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <QCoreApplication>
#include <new>

namespace tasselio {
namespace {

// QT_TRANSLATE_NOOP only marks these texts for extraction. The lookup happens where they are used,
// and finds a translation only under the same context string.
constexpr const char* damagedFile =
    QT_TRANSLATE_NOOP("tasselio::PuzzleFile", "Il file è danneggiato: %1.");
constexpr const char* unreadablePicture =
    QT_TRANSLATE_NOOP("tasselio::PuzzleFile", "L'immagine %1 non è leggibile: %2.");
// A clause without capital or full stop, because damaged() sets it after the colon of damagedFile.
constexpr const char* tooLarge =
    QT_TRANSLATE_NOOP("tasselio::PuzzleFile", "il file è troppo grande per essere un puzzle");
// Serves in both forms: checkedPuzzleFileText returns it as a clause, readPuzzlePictureAt passes
// it through asSentence.
constexpr const char* pathNotOnOneLine = QT_TRANSLATE_NOOP(
    "tasselio::PuzzleFile", "il percorso dell'immagine %1 non può stare su una riga del file");
constexpr const char* wouldNotReadBack =
    QT_TRANSLATE_NOOP("tasselio::PuzzleFile", "il file non si potrebbe riaprire: %1");

// Windows-1252 where it differs from Latin-1; its five unassigned codes keep
// their Latin-1 meaning.
constexpr char16_t windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One byte gives one character, so this cannot fail. Byte 0x80 takes entry 0, 0x20AC; 0xE8 lies
// outside the table's range and stays 0x00E8.
QString fromWindows1252(std::string_view bytes) {
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and miss the range test
        // below.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[qsizetype(i)] = QChar(byte >= 0x80 && byte < 0xA0 ? windows1252[byte - 0x80] : byte);
    }
    return text;
}

PuzzleFileRead unloadable(const QString& reason) {
    PuzzleFileRead read;
    read.failure = ReadFailure::Unloadable;
    read.reason = reason;
    return read;
}

PuzzleFileRead damaged(const QString& why) {
    return unloadable(QCoreApplication::translate("tasselio::PuzzleFile", damagedFile).arg(why));
}

// The picture the read puzzle names, read into it; PictureMissing when
// there is no file at its path.
PuzzleFileRead withPicture(PuzzleFileRead read) {
    LoadedPuzzle& puzzle = read.puzzle;
    // Tested before reading so that a missing picture keeps the parsed puzzle in the result, ready
    // to be handed to readPuzzlePictureAt with another path. The unloadable results below carry a
    // default puzzle instead.
    if (!QFileInfo::exists(puzzle.picturePath)) {
        read.failure = ReadFailure::PictureMissing;
        return read;
    }
    try {
        PictureRefusal refusal;
        std::optional<Picture> picture = readPicture(puzzle.picturePath, &refusal);
        if (!picture || picture->bitmap.isEmpty())
            return unloadable(QCoreApplication::translate("tasselio::PuzzleFile", unreadablePicture)
                                  .arg(puzzle.picturePath, pictureRefusalText(refusal)));
        puzzle.picture = std::move(picture->bitmap);
    } catch (const std::bad_alloc&) {
        return unloadable(QString());
    }
    return read;
}

} // namespace

// Blanks inside or at the end are fine, since the parser strips only leading ones. An empty path
// passes too.
bool picturePathFitsOnOneLine(const std::string& path) {
    return path.find_first_of("\r\n") == std::string::npos &&
           (path.empty() || (path.front() != ' ' && path.front() != '\t'));
}

QString textFromFile(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // One invalid sequence switches the whole text, never just a part: 0xE8 followed by a space is
    // not UTF-8, so every byte is then read as Windows-1252. Plain ASCII comes out the same either
    // way.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

PuzzleFileRead readPuzzleBytes(std::string_view bytes) {
    std::string why;
    std::optional<PuzzleFileContents> contents = parsePuzzleFile(bytes, &why);
    if (!contents) return damaged(QString::fromStdString(why));

    PuzzleFileRead read;
    LoadedPuzzle& puzzle = read.puzzle;
    // The decoded texts go beside the contents, which keep the file's own bytes. This has to come
    // before contents is moved from below.
    puzzle.picturePath = textFromFile(contents->picturePath);
    for (std::size_t k = 0; k < puzzle.notes.size(); ++k)
        puzzle.notes[k] = textFromFile(contents->notes[k]);
    puzzle.contents = std::move(*contents);
    return withPicture(std::move(read));
}

PuzzleFileRead readPuzzlePictureAt(LoadedPuzzle puzzle, const QString& picturePath) {
    if (!picturePathFitsOnOneLine(picturePath.toStdString())) {
        // simplified() turns line breaks into single blanks, so the message itself stays on one
        // line.
        const QString why = QCoreApplication::translate("tasselio::PuzzleFile", pathNotOnOneLine)
                                .arg(picturePath.simplified());
        return unloadable(asSentence(why));
    }
    puzzle.picturePath = picturePath;
    // Both copies of the path change together: the decoded one opens the picture, the UTF-8 one is
    // what formatPuzzleFile writes.
    puzzle.contents.picturePath = picturePath.toStdString();
    PuzzleFileRead read;
    read.puzzle = std::move(puzzle);
    return withPicture(std::move(read));
}

// Only a regular file is read: a pipe or a device named like a puzzle would
// keep the program waiting or reading.
PuzzleFileRead readPuzzleFile(const QString& path) {
    RegularFile file = RegularFile::openForReading(QFile::encodeName(path).toStdString());
    if (!file.isOpen()) {
        PuzzleFileRead read;
        read.failure = ReadFailure::CannotOpen;
        return read;
    }
    // Checked before the buffer is allocated, so the size limit also bounds the memory taken here.
    if (file.size() > std::uint64_t(maxPuzzleFileSize))
        return damaged(QCoreApplication::translate("tasselio::PuzzleFile", tooLarge));
    std::string bytes(std::size_t(file.size()), '\0');
    // Cut to the count actually read, or a short read would leave zero bytes at the end for the
    // parser.
    bytes.resize(file.readUpTo(bytes.data(), bytes.size()));
    return readPuzzleBytes(bytes);
}

std::optional<std::string> checkedPuzzleFileText(const PuzzleFileContents& contents,
                                                 QString* reason) {
    // Parsing alone would not catch a leading blank: the text would be accepted, but with a
    // different path.
    if (!picturePathFitsOnOneLine(contents.picturePath)) {
        *reason = QCoreApplication::translate("tasselio::PuzzleFile", pathNotOnOneLine)
                      .arg(QString::fromStdString(contents.picturePath).simplified());
        return std::nullopt;
    }
    std::string text = formatPuzzleFile(contents);
    std::string why;
    // Only a refusal counts and the parsed copy is dropped. Adjustments the parser makes silently,
    // such as dropping stale links, do not stop a save.
    if (!parsePuzzleFile(text, &why)) {
        *reason = QCoreApplication::translate("tasselio::PuzzleFile", wouldNotReadBack)
                      .arg(QString::fromStdString(why));
        return std::nullopt;
    }
    reason->clear();
    return text;
}

bool writePuzzleFile(const QString& path, const PuzzleFileContents& contents, QString* reason) {
    const std::optional<std::string> text = checkedPuzzleFileText(contents, reason);
    // Without a text replaceFile is not called, so the reason set by the check stands.
    return text && replaceFile(path, QByteArray(text->data(), qsizetype(text->size())), reason);
}

} // namespace tasselio
