// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The licence window tells the program's real licence: its name, what it
// allows, that there is no warranty, and both places of the full text, in
// English where English is in force and in Italian for any other language.
#include "ui/TForm11.h"

#include "support/LocaleInForce.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

class TForm11Says : public ::testing::TestWithParam<const char*> {};

TEST_P(TForm11Says, ItsPart) {
    const LocaleInForce italian(QLocale(QLocale::Italian, QLocale::Italy));
    const TForm11 licence;
    EXPECT_TRUE(licence.Memo1->toPlainText().contains(QString::fromUtf8(GetParam()))) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Notice, TForm11Says,
    ::testing::Values("GPL-3.0-or-later", "GNU General Public License",
                      "versione 3 oppure, a vostra scelta, in una qualsiasi versione successiva",
                      "Copyright gli sviluppatori di Tasselio", "per qualsiasi scopo",
                      "modificarlo", "codice sorgente completo", "senza alcuna garanzia",
                      "/usr/share/common-licenses/GPL-3", "https://www.gnu.org/licenses/"));

class TForm11InEnglishSays : public ::testing::TestWithParam<const char*> {};

TEST_P(TForm11InEnglishSays, ItsPart) {
    const LocaleInForce english(QLocale(QLocale::English, QLocale::UnitedStates));
    const TForm11 licence;
    EXPECT_TRUE(licence.Memo1->toPlainText().contains(QString::fromUtf8(GetParam()))) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Notice, TForm11InEnglishSays,
                         ::testing::Values("GPL-3.0-or-later", "GNU General Public License",
                                           "version 3 or, if you prefer, any later version",
                                           "Copyright the Tasselio developers", "for any purpose",
                                           "change it", "complete source code", "no warranty",
                                           "/usr/share/common-licenses/GPL-3",
                                           "https://www.gnu.org/licenses/"));

// The first line names the text in the language in force; any language but
// English keeps the Italian licence, as the C locale of a bare system does.
TEST(TForm11, ShowsTheLicenceInTheLanguageInForce) {
    struct Case {
        QLocale locale;
        const char* firstLine;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "TASSELIO - LICENCE AGREEMENT"},
        {QLocale(QLocale::English, QLocale::Australia), "TASSELIO - LICENCE AGREEMENT"},
        {QLocale(QLocale::Italian, QLocale::Italy), "TASSELIO - CONTRATTO DI LICENZA"},
        {QLocale::c(), "TASSELIO - CONTRATTO DI LICENZA"},
        {QLocale(QLocale::French, QLocale::France), "TASSELIO - CONTRATTO DI LICENZA"},
    };
    for (const Case& c : cases) {
        const LocaleInForce language(c.locale);
        const TForm11 licence;
        EXPECT_EQ(licence.Memo1->toPlainText().section('\n', 0, 0), c.firstLine)
            << c.locale.name().toStdString();
    }
}

} // namespace
} // namespace tasselio
