// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Arbitrary bytes as "Tasselio.ini". Reading never changes the file, and the
// setting becomes the integer that starts the part of the file read (blanks
// first, one sign, digits that fit), or stays as it was.
#include "FuzzSupport.h"
#include "io/Configuration.h"
#include "model/PuzzleModel.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// What the file says, by the standard library's own reading of an integer.
std::optional<std::int32_t> expectedValue(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t readLimit = 4096; // what the reader looks at
    const std::string text(reinterpret_cast<const char*>(data), std::min(size, readLimit));
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tasselio;
    static const fuzz::FuzzFile input(configurationFileName);
    static const auto model = std::make_unique<PuzzleModel>();
    input.write(data, size);
    // The program works in the file's folder, whose file is the one it reads.
    const fuzz::InFolder in(QString::fromStdString(input.folder().string()));
    model->quickStartAtStart = 12345;
    readConfiguration(*model);
    const std::optional<std::int32_t> expected = expectedValue(data, size);
    if (model->quickStartAtStart != (expected ? *expected : 12345)) std::abort();
    QFile file(configurationFileName);
    if (!file.open(QIODevice::ReadOnly) ||
        file.readAll() != QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))
        std::abort();
    return 0;
}
