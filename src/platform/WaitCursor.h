// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The hourglass for the length of a long operation (painting a table, moving
// many pieces, generating a puzzle); the cursor shown before comes back when
// the guard ends.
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
