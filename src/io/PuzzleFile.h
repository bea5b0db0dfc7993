// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The puzzle file on disk: reading a whole file into a checked puzzle with
// its picture, and writing one so that it always reads back. Nothing here
// touches the model or a window; the main window applies what is read.
#pragma once

#include "io/PuzzleFileFormat.h"
#include "platform/raster/Bitmap.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tasselio {

// A puzzle file read and checked, texts decoded, with the whole picture
// file it names.
struct LoadedPuzzle {
    PuzzleFileContents contents;
    QString picturePath;
    std::array<QString, savedNoteCount> notes;
    Bitmap picture;
};

enum class ReadFailure {
    None,
    CannotOpen,     // the puzzle file itself
    PictureMissing, // no file at the picture's path
    Unloadable,     // damaged file, unreadable picture, exhausted memory
};

struct PuzzleFileRead {
    ReadFailure failure = ReadFailure::None;
    // Unloadable: why, in Italian ("Il file è danneggiato: ..."); empty when
    // memory ran out.
    QString reason;
    // Whole when failure is None; for PictureMissing all but the picture.
    LoadedPuzzle puzzle;
};

PuzzleFileRead readPuzzleFile(const QString& path);
// The same from the bytes of a file.
PuzzleFileRead readPuzzleBytes(std::string_view bytes);
// A puzzle whose picture was missing, with the picture now read from
// picturePath, which becomes the puzzle's. Unloadable for a path the file
// could not name again on saving.
PuzzleFileRead readPuzzlePictureAt(LoadedPuzzle puzzle, const QString& picturePath);

// The text of a note or path as a file holds it: UTF-8, or else single-byte
// text of the Windows code page that older files come from.
QString textFromFile(std::string_view bytes);

// Whether a puzzle file can name the picture at path: the path takes one
// line of the file, and the reader drops blanks at the start of that line.
bool picturePathFitsOnOneLine(const std::string& path);

// The text of contents if it will read back as they are; nullopt and the
// reason in Italian for a picture path the line-based format cannot carry
// or contents the reader would refuse.
std::optional<std::string> checkedPuzzleFileText(const PuzzleFileContents& contents,
                                                 QString* reason);

// Writes that text to path as a whole (replaceFile); nothing is written,
// and the old file stays whole, when there is no such text or the write
// fails, and reason says why.
bool writePuzzleFile(const QString& path, const PuzzleFileContents& contents, QString* reason);

} // namespace tasselio
