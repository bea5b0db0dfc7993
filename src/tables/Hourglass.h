// The hourglass for the length of a scope, the screen cursor restored after.
#pragma once

#include <QGuiApplication>

namespace tasselio {

class Hourglass {
  public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace tasselio
