// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "platform/UserSettingsPath.h"

#include "platform/SettingsInstallationKey.h"
#include "platform/raster/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tasselio {

// Builds the path of a per-user settings file in the generic configuration folder, and judges from
// the opened file whether such a path may be used.
QString userSettingsPath(const QString& fileName) {
    return QString("%1/%2/%3")
        .arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
             installationOrganisation, fileName);
}

bool usableSettingsFile(const QString& path, std::uint64_t sizeLimit) {
    const RegularFile file = RegularFile::openForReading(QFile::encodeName(path).toStdString());
    // isSymLink looks at the link itself, so a link whose target is gone is refused.
    if (file.failure() == RegularFile::Failure::Missing) return !QFileInfo(path).isSymLink();
    return file.isOpen() && file.size() <= sizeLimit;
}

} // namespace tasselio
