// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The licence window tells the program's real licence: its name, what it
// allows, that there is no warranty, and both places of the full text.
#include "ui/TForm11.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

class TForm11Says : public ::testing::TestWithParam<const char*> {};

TEST_P(TForm11Says, ItsPart) {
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

} // namespace
} // namespace tasselio
