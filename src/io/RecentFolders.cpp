// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// An INI file of two keys. Only a small regular file is read: whatever else
// the name may stand for (a pipe, a device, a huge file) is passed over, so
// opening a dialog never waits on it.
#include "io/RecentFolders.h"

#include "platform/UserSettingsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace tasselio {
namespace {

constexpr const char* fileName = "Tasselio-recenti.ini";
// Two folder names fit many times over.
constexpr std::uint64_t sizeLimit = 64 * 1024;

const char* keyOf(RecentFolder which) {
    switch (which) {
    case RecentFolder::Puzzle: return "puzzle";
    case RecentFolder::Picture: return "immagine";
    }
    return "";
}

} // namespace

QString recentFoldersFilePath() {
    return userSettingsPath(fileName);
}

QString recentFolder(RecentFolder which) {
    const QString path = recentFoldersFilePath();
    if (!usableSettingsFile(path, sizeLimit)) return QString();
    const QString folder = QSettings(path, QSettings::IniFormat).value(keyOf(which)).toString();
    return QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolderOf(RecentFolder which, const QString& filePath) {
    const QString path = recentFoldersFilePath();
    if (filePath.isEmpty() || !usableSettingsFile(path, sizeLimit)) return;
    QSettings settings(path, QSettings::IniFormat);
    const QString folder = QFileInfo(filePath).absolutePath();
    if (settings.value(keyOf(which)).toString() != folder) settings.setValue(keyOf(which), folder);
}

} // namespace tasselio
