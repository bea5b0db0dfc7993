// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program's version, set once in the build and shown the same way
// everywhere: on the command line as 1.0.0, in the windows as "1.00".
#pragma once

#include <QString>

namespace tasselio {

// The full version, "major.minor.patch".
QString programVersion();
// What the splash and the about box show: "Versione 1.00" for 1.0.0.
QString programVersionCaption();

} // namespace tasselio
