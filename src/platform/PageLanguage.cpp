// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The pages of each language other than Italian lie in a folder named after
// the language.
#include "PageLanguage.h"

namespace tasselio {

QString localisedPage(const QString& folder, const QString& page, const QLocale& locale) {
    const QString language =
        locale.language() == QLocale::English ? QStringLiteral("en/") : QString();
    return ":/" + folder + '/' + language + page;
}

} // namespace tasselio
