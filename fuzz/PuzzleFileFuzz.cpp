// Arbitrary text for the puzzle-file parser. Whatever it accepts, written
// again by our own formatter, must be accepted and written the same way.
#include "io/PuzzleFileFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tasselio;
    const std::optional<PuzzleFileContents> contents =
        parsePuzzleFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!contents) return 0;
    const std::string written = formatPuzzleFile(*contents);
    std::string why;
    const std::optional<PuzzleFileContents> again = parsePuzzleFile(written, &why);
    if (!again) {
        std::fprintf(stderr, "a written file is refused: %s\n", why.c_str());
        std::abort();
    }
    if (formatPuzzleFile(*again) != written) {
        std::fprintf(stderr, "a written file reads back different\n");
        std::abort();
    }
    return 0;
}
