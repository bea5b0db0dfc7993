// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the program keeps a settings file of the user's own.
#pragma once

#include <QString>

namespace tasselio {

QString userSettingsPath(const QString& fileName);

} // namespace tasselio
