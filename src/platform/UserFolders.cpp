// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The state folder has no place of Qt's own, so it is worked out here from
// the environment as the base directory rules give it.
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tasselio {
namespace {

constexpr const char* stateFolderName = "tasselio";
constexpr QFileDevice::Permissions userOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString stateHome() {
    const QString named = qEnvironmentVariable("XDG_STATE_HOME");
    if (!named.isEmpty() && QDir::isAbsolutePath(named)) return QDir::cleanPath(named);
    return QDir::homePath() + "/.local/state";
}

// Every missing folder on the way is made private to the user, as the base
// directory rules ask; folders already there keep their modes.
bool makePrivatePath(const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    const QString parent = QFileInfo(path).path();
    if (parent == path || !makePrivatePath(parent)) return false;
    return QDir().mkdir(path, userOnly) || QFileInfo(path).isDir();
}

QString existingOrHome(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

QString stateFolder() {
    const QString folder = stateHome() + '/' + stateFolderName;
    return makePrivatePath(folder) ? folder : QString();
}

QString documentsFolder() {
    return existingOrHome(QStandardPaths::DocumentsLocation);
}

QString picturesFolder() {
    return existingOrHome(QStandardPaths::PicturesLocation);
}

} // namespace tasselio
