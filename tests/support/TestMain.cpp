// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Shared main of the test executables: one QApplication on the offscreen
// platform, so window tests can create real widgets, and a per-user
// configuration folder of their own, so no test writes into the home folder.
// The texts are Italian, with the plural forms the Italian translation gives.
#include "platform/Language.h"
#include "support/ConfigHome.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configFolder;
    const tasselio::ConfigHome configHome(configFolder.path());
    QApplication app(argc, argv);
    // The program's own language, as a start with LANG=C gives it.
    tasselio::ProgramLanguage italian(QLocale::Italian);
    italian.install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
