// The benchmarks' application object.
#include "BenchSupport.h"

#include <QApplication>

namespace tasselio::bench {

void ensureApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tasselio_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace tasselio::bench
