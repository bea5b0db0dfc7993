// The hourglass while pieces move between containers and tables; the cursor
// shown before comes back when the guard ends.
#pragma once

#include <QApplication>

namespace tasselio {

class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace tasselio
