// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the program keeps a settings file of the user's own, and whether one
// may be read and written.
#pragma once

#include <QString>

#include <cstdint>

namespace tasselio {

QString userSettingsPath(const QString& fileName);
// Missing, or a regular file of at most sizeLimit bytes. A link to nothing
// is not missing: the settings would be written where it points.
bool usableSettingsFile(const QString& path, std::uint64_t sizeLimit);

} // namespace tasselio
