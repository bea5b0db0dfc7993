// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The installation key over settings files of organisation "Orvanti",
// application "Tasselio": the per-user file first, then the one the
// installation ships beside its program, then the system-wide one. The values
// are plain top-level keys ("Cartella=/path"); a relative "Cartella" is taken
// from the folder of the file that holds it, so an installation that names its
// sound folder relative to its own key can be moved as a whole.
#pragma once

#include "InstallationKey.h"

#include <QSettings>

#include <memory>
#include <vector>

namespace tasselio {

constexpr const char* installationOrganisation = "Orvanti";
constexpr const char* installationApplication = "Tasselio";

class SettingsInstallationKey : public InstallationKey {
  public:
    // INI files, searched in the order given.
    explicit SettingsInstallationKey(const QStringList& iniFiles);

    bool exists() const override;
    std::optional<QString> value(const QString& name) const override;

  private:
    std::vector<std::unique_ptr<QSettings>> places_;
};

// The places of a program started from programFolder: the per-user key,
// the key of the program's own installation, the system-wide key.
QStringList installationKeyPlaces(const QString& programFolder);

// The settings file that holds the key for one scope, in the desktop's usual place.
QString installationKeyFile(QSettings::Scope scope);
// The key file in a configuration folder such as /etc/xdg.
QString installationKeyFileIn(const QString& configFolder);
// The key an installation ships for its program in programFolder.
QString installedKeyFile(const QString& programFolder);

// What the installer does: writes "Cartella" and "Gruppo" into the INI file,
// creating its folders. False when the file cannot be written.
bool writeInstallationKey(const QString& iniFile, const QString& folder, const QString& group);

} // namespace tasselio
