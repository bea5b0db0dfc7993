// The benchmarks' application object.
#include "BenchSupport.h"

#include <QApplication>
#include <QInputDevice>

namespace tasselio::bench {

void ensureApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The list of input devices must outlive the application, which removes
    // its devices from it when it ends with the program: made first, it goes last.
    QInputDevice::devices();
    static int argc = 1;
    static char name[] = "tasselio_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace tasselio::bench
