// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The text of a puzzle file (.pzl): header lines, one line per piece, ten
// note lines. Formatting and parsing only; the parser refuses anything a
// loaded puzzle could not hold or play could not have made, and says why,
// in Italian.
#pragma once

#include "platform/raster/Colour.h"

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasselio {

constexpr std::int32_t savedNoteCount = 10;
// Far beyond any table the program makes, small enough that no sum overflows.
constexpr std::int32_t maxTableExtent = 1 << 20;
constexpr std::int32_t maxSavedCoordinate = 1 << 24;
// A file of 5000 pieces takes about 300 kB; anything far larger is no puzzle.
constexpr std::int64_t maxPuzzleFileSize = 16 << 20;
// The longest playing time a file holds; the clock stops counting there.
constexpr std::int32_t maxElapsedSeconds = INT32_MAX;

struct SavedPiece {
    std::int32_t index = 0;
    std::int32_t place = 0; // lines of pieces in a container only
    std::array<std::int32_t, 4> edges{};
    std::int32_t rotation = 0;
    std::array<std::int32_t, 4> links{-1, -1, -1, -1};
    std::int32_t x = 0, y = 0; // lines of pieces on a table only: table coordinates

    bool operator==(const SavedPiece&) const = default;
};

struct PuzzleFileContents {
    std::int32_t total = 0; // as written; a loaded puzzle takes nx * ny
    std::int32_t nx = 0, ny = 0;
    std::int32_t mainExtentWidth = 0, mainExtentHeight = 0;
    std::int32_t supportExtentWidth = 0, supportExtentHeight = 0;
    std::int32_t sizeUnit = 0;
    std::int32_t invertedColours = 1, screening = 1;
    Colour screeningColour = clWhite, tableColour = clWhite;
    std::int32_t elapsedSeconds = 0;
    std::int32_t joinedCount = 1;
    std::int32_t pictureOffsetX = 0, pictureOffsetY = 0;
    std::int32_t selectionWidth = 0, selectionHeight = 0;
    std::string picturePath;
    std::vector<SavedPiece> supportPieces; // drawing order, bottom first
    std::vector<SavedPiece> mainPieces;    // drawing order, bottom first
    std::vector<SavedPiece> containerPieces;
    std::array<std::string, savedNoteCount> notes; // one line each

    bool operator==(const PuzzleFileContents&) const = default;
};

// Every line ends with a carriage return and a line feed; texts are written
// as they are held, except that a line break in a note becomes a blank.
std::string formatPuzzleFile(const PuzzleFileContents& contents);

// Lines may end with a line feed alone, and note lines missing at the end
// are empty notes. The cut must interlock and no piece may be linked to
// itself; links that no longer join two pieces lying side by side on one
// table are dropped. A table whose extent does not hold all its pieces
// grows until it does, and when some lie beyond its left or top edge all
// its pieces move right or down by as much, so no piece is pushed off
// the pieces it is joined to. On refusal nullopt and, when error is given,
// the line and the reason.
std::optional<PuzzleFileContents> parsePuzzleFile(std::string_view text,
                                                  std::string* error = nullptr);

} // namespace tasselio
