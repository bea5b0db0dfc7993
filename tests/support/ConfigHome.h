// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Points the desktop's per-user configuration folder (XDG_CONFIG_HOME) at a
// folder of the test while it lives, so that no test reads or writes the
// real one, nor sees what another test left there.
#pragma once

#include "io/Configuration.h"
#include "platform/SettingsInstallationKey.h"

#include <QByteArray>
#include <QDir>
#include <QString>

namespace tasselio {

class ConfigHome {
  public:
    explicit ConfigHome(const QString& folder)
        : folder_(QDir(folder).absolutePath()), previous_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder_.toLocal8Bit());
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", previous_); }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

    // Where the per-user Tasselio.ini lives under this folder.
    QString configurationFile() const {
        return QString("%1/%2/%3").arg(folder_, installationOrganisation, configurationFileName);
    }

  private:
    QString folder_;
    QByteArray previous_;
};

} // namespace tasselio
