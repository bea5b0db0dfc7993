// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "io/UserSettingsPath.h"

#include "platform/SettingsInstallationKey.h"

#include <QStandardPaths>

namespace tasselio {

// Only builds the path and creates no folder; the one three-argument arg call keeps a %2 inside
// the location from being replaced.
QString userSettingsPath(const QString& fileName) {
    return QString("%1/%2/%3")
        .arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
             installationOrganisation, fileName);
}

} // namespace tasselio
