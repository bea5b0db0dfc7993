// The installation key over QSettings: the per-user settings file of
// organisation "Orvanti", application "Tasselio" first, the system-wide one
// second. The values are plain top-level keys ("Cartella=/path").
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
    // The desktop's usual places (user scope, then system scope).
    SettingsInstallationKey();
    // Explicit INI files, searched in the order given (for tools and tests).
    explicit SettingsInstallationKey(const QStringList& iniFiles);

    bool exists() const override;
    std::optional<QString> value(const QString& name) const override;

  private:
    std::vector<std::unique_ptr<QSettings>> places_;
};

// The settings file that holds the key for one scope, in the desktop's usual place.
QString installationKeyFile(QSettings::Scope scope);

// What the installer does: writes "Cartella" and "Gruppo" into the INI file,
// creating its folders. False when the file cannot be written.
bool writeInstallationKey(const QString& iniFile, const QString& folder, const QString& group);

} // namespace tasselio
