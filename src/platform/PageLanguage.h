// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The texts kept as whole pages (the help, the licence) come in Italian and
// English; the language in force picks the page.
#pragma once

#include <QLocale>
#include <QString>

namespace tasselio {

// The resource path of page in folder in the language of locale: the English
// page (":/help/en/indice.html") for English, the Italian one
// (":/help/indice.html") for any other language, Italian being the
// program's own.
QString localisedPage(const QString& folder, const QString& page,
                      const QLocale& locale = QLocale());

} // namespace tasselio
