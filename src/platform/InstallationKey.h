// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The installation key: the values the installer writes under
// "SOFTWARE\Orvanti\Tasselio" and the program only reads. QSettings with
// organisation "Orvanti" and application "Tasselio" gives the desktop's usual
// place (a per-user settings file first, a system-wide one second).
#pragma once

#include <QString>

#include <optional>

namespace tasselio {

constexpr const char* installationKeyPath = "SOFTWARE\\Orvanti\\Tasselio";

class InstallationKey {
  public:
    virtual ~InstallationKey() = default;
    // False when the key does not exist at all.
    virtual bool exists() const = 0;
    // A value of the key ("Cartella", "Gruppo"); nullopt when it cannot be read.
    virtual std::optional<QString> value(const QString& name) const = 0;
};

} // namespace tasselio
