// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reading and writing "Tasselio.ini": a decimal integer and a line end.
// Only a regular file is read or written, and only its first few kilobytes
// are read: the path may name a pipe, a device or a huge file, and start-up
// must neither wait on it nor fill memory with it.
#include "io/Configuration.h"

#include "platform/UserSettingsPath.h"

#include "model/PuzzleModel.h"
#include "platform/Dialogs.h"
#include "platform/raster/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace tasselio {
namespace {

constexpr const char* writeFailedCaption = "Tasselio";
constexpr const char* writeFailedText = QT_TRANSLATE_NOOP(
    "tasselio::Configuration", "Non è possibile aprire il file di configuazione!");
// Far more than the integer and any blanks before it need.
constexpr std::size_t readLimit = 4096;

// The first integer of text after any white space, as a formatted read takes
// it: one optional sign, then digits; nullopt when the text does not start
// with one that fits.
std::optional<std::int32_t> leadingInteger(const QByteArray& text) {
    const char* p = text.constData();
    const char* end = p + text.size();
    while (p != end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    // The digits are read without their sign, so a second sign is no number.
    std::uint32_t magnitude = 0;
    const auto [rest, error] = std::from_chars(p, end, magnitude);
    if (error != std::errc() || magnitude > std::uint32_t(INT32_MAX) + (negative ? 1u : 0u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -std::int64_t(magnitude) : std::int64_t(magnitude));
}

bool writeValue(const QString& path, std::int32_t value) {
    QDir().mkpath(QFileInfo(path).path());
    RegularFile file = RegularFile::openForReplacing(QFile::encodeName(path).toStdString());
    const QByteArray line = QByteArray::number(value) + '\n';
    return file.isOpen() && file.writeAll(line.constData(), std::size_t(line.size()));
}

} // namespace

QString configurationFilePath() {
    // Any entry of that name counts, even one that cannot be opened: it is
    // this folder's setting, and failing on it says so.
    const QFileInfo here(configurationFileName);
    if (here.exists() || here.isSymLink()) return configurationFileName;
    return userSettingsPath(configurationFileName);
}

void readConfiguration(PuzzleModel& model) {
    const QString path = configurationFilePath();
    RegularFile file = RegularFile::openForReading(QFile::encodeName(path).toStdString());
    if (file.isOpen()) {
        QByteArray text(qsizetype(readLimit), Qt::Uninitialized);
        text.resize(qsizetype(file.readUpTo(text.data(), readLimit)));
        if (const auto value = leadingInteger(text)) model.quickStartAtStart = *value;
        return;
    }
    // Only a missing file is created: one that exists but cannot be read, or
    // is no file, is left as it is rather than emptied.
    if (file.failure() == RegularFile::Failure::Missing) writeValue(path, 1);
    model.quickStartAtStart = 1;
}

void writeConfiguration(const PuzzleModel& model, Dialogs& dialogs) {
    if (!writeValue(configurationFilePath(), model.quickStartAtStart))
        dialogs.message(writeFailedCaption,
                        QCoreApplication::translate("tasselio::Configuration", writeFailedText),
                        MessageIcon::None, MessageButtons::Ok);
}

} // namespace tasselio
