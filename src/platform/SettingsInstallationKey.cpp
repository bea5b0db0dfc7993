// Reads the installation key from the first settings file that holds it.
#include "SettingsInstallationKey.h"

#include <QFileInfo>

namespace tasselio {
namespace {

constexpr const char* keyValues[] = {"Cartella", "Gruppo"};

std::unique_ptr<QSettings> scopeSettings(QSettings::Scope scope) {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, scope,
                                                installationOrganisation, installationApplication);
    // Each place stands alone: the order of the places is ours.
    settings->setFallbacksEnabled(false);
    return settings;
}

// A settings place holds the key when the file exists and carries a value of it.
bool holdsKey(const QSettings& settings) {
    if (!QFileInfo::exists(settings.fileName())) return false;
    for (const char* name : keyValues)
        if (settings.contains(name)) return true;
    return false;
}

} // namespace

SettingsInstallationKey::SettingsInstallationKey() {
    places_.push_back(scopeSettings(QSettings::UserScope));
    places_.push_back(scopeSettings(QSettings::SystemScope));
}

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
        return v.toString();
    }
    return std::nullopt;
}

QString installationKeyFile(QSettings::Scope scope) {
    return scopeSettings(scope)->fileName();
}

bool writeInstallationKey(const QString& iniFile, const QString& folder, const QString& group) {
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.setValue(keyValues[0], folder);
    settings.setValue(keyValues[1], group);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace tasselio
