// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Arbitrary text for the puzzle-file parser. Whatever it accepts lies inside
// its tables and, written again by our own formatter, must read back to the
// same values and be written the same way.
#include "io/PuzzleFileFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Every piece's box inside its table, as the tables lay them.
bool insideTable(const std::vector<tasselio::SavedPiece>& pieces, std::int32_t width,
                 std::int32_t height, std::int32_t box) {
    for (const tasselio::SavedPiece& p : pieces)
        if (p.x < 0 || p.y < 0 || p.x > width - box || p.y > height - box) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tasselio;
    const std::optional<PuzzleFileContents> contents =
        parsePuzzleFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!contents) return 0;
    const std::int32_t box = 6 * contents->sizeUnit;
    if (!insideTable(contents->mainPieces, contents->mainExtentWidth, contents->mainExtentHeight,
                     box) ||
        !insideTable(contents->supportPieces, contents->supportExtentWidth,
                     contents->supportExtentHeight, box))
        fail("a piece read lies outside its table");
    const std::string written = formatPuzzleFile(*contents);
    std::string why;
    const std::optional<PuzzleFileContents> again = parsePuzzleFile(written, &why);
    if (!again) {
        std::fprintf(stderr, "a written file is refused: %s\n", why.c_str());
        std::abort();
    }
    if (*again != *contents) fail("a written file reads back to other values");
    if (formatPuzzleFile(*again) != written) fail("a written file is written again differently");
    return 0;
}
