// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reads the installation key from the first settings file that holds it.
#include "SettingsInstallationKey.h"

#include <QDir>
#include <QFileInfo>

namespace tasselio {
namespace {

constexpr const char* folderValue = "Cartella";
constexpr const char* keyValues[] = {folderValue, "Gruppo"};

// The installation's configuration folder seen from its program's folder
// (GNU install dirs: bin/ -> etc/xdg), set by the build.
constexpr const char* configFolderFromProgram = TASSELIO_CONFIG_FROM_PROGRAM;

// A settings place holds the key when the file exists and carries a value of it.
bool holdsKey(const QSettings& settings) {
    if (!QFileInfo::exists(settings.fileName())) return false;
    for (const char* name : keyValues)
        if (settings.contains(name)) return true;
    return false;
}

QString resolvedFolder(const QString& folder, const QSettings& place) {
    if (folder.isEmpty() || !QDir::isRelativePath(folder)) return folder;
    return QDir::cleanPath(QFileInfo(place.fileName()).absoluteDir().filePath(folder));
}

} // namespace

SettingsInstallationKey::SettingsInstallationKey(const QStringList& iniFiles) {
    for (const QString& file : iniFiles)
        places_.push_back(std::make_unique<QSettings>(file, QSettings::IniFormat));
}

bool SettingsInstallationKey::exists() const {
    for (const auto& place : places_)
        if (holdsKey(*place)) return true;
    return false;
}

std::optional<QString> SettingsInstallationKey::value(const QString& name) const {
    // The first place holding the key answers, as one registry key would.
    for (const auto& place : places_) {
        if (!holdsKey(*place)) continue;
        const QVariant v = place->value(name);
        if (!v.isValid()) return std::nullopt;
        if (name == QLatin1String(folderValue)) return resolvedFolder(v.toString(), *place);
        return v.toString();
    }
    return std::nullopt;
}

QStringList installationKeyPlaces(const QString& programFolder) {
    return {installationKeyFile(QSettings::UserScope), installedKeyFile(programFolder),
            installationKeyFile(QSettings::SystemScope)};
}

QString installationKeyFile(QSettings::Scope scope) {
    // Only the file name is taken: each place is then read on its own, in our order.
    return QSettings(QSettings::NativeFormat, scope, installationOrganisation,
                     installationApplication)
        .fileName();
}

QString installationKeyFileIn(const QString& configFolder) {
    return QDir::cleanPath(
        QString("%1/%2/%3.conf")
            .arg(configFolder, installationOrganisation, installationApplication));
}

QString installedKeyFile(const QString& programFolder) {
    return installationKeyFileIn(QDir(programFolder).filePath(configFolderFromProgram));
}

bool writeInstallationKey(const QString& iniFile, const QString& folder, const QString& group) {
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.setValue(keyValues[0], folder);
    settings.setValue(keyValues[1], group);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace tasselio
