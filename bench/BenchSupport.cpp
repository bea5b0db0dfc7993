// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The benchmarks' application object.
#include "BenchSupport.h"

#include <QApplication>
#include <QFile>
#include <QInputDevice>
#include <QTemporaryDir>

namespace tasselio::bench {

void ensureApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs measured keep their settings, remembered folders and
    // recovery slots in folders of their own, never among the user's.
    static QTemporaryDir userFolders;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(userFolders.filePath(variable)));
    // The list of input devices must outlive the application, which removes
    // its devices from it when it ends with the program: made first, it goes last.
    QInputDevice::devices();
    static int argc = 1;
    static char name[] = "tasselio_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace tasselio::bench
