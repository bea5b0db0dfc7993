// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "ui/ProgramVersion.h"

#include <QCoreApplication>

namespace tasselio {

QString programVersion() {
    return QStringLiteral(TASSELIO_VERSION);
}

// The windows show the major number and two digits after the point, the
// minor and the patch number, as the program always has.
QString programVersionCaption() {
    return QCoreApplication::translate("tasselio::ProgramVersion", "Versione %1.%2%3")
        .arg(TASSELIO_VERSION_MAJOR)
        .arg(TASSELIO_VERSION_MINOR)
        .arg(TASSELIO_VERSION_PATCH);
}

} // namespace tasselio
