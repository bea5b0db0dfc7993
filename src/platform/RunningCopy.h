// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// One running copy per user and display: a later start hands its file (or
// nothing) to the copy already running, through a local socket in the
// user's runtime folder, and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tasselio {

class RunningCopy : public QObject {
  public:
    // What the running copy answers a start that handed it a file.
    enum class Answer { Taken, Busy, NoCopy };

    // The socket of this user on this display; needs the application object.
    static QString socketPath();

    // Either hands `file` (absolute, or empty) to the copy running at
    // socketPath and gives its answer, or becomes the running copy itself
    // (taking over the socket a crashed copy left) and answers NoCopy. The
    // check and the takeover are one step for every copy starting at once.
    Answer handOverOrListen(const QString& socketPath, const QString& file);

    // Called with each file handed over (empty: just come to the front);
    // false when the program cannot take it now (a modal window is open).
    std::function<bool(const QString& file)> onRequest;

  private:
    void serve();

    QLocalServer server_;
};

} // namespace tasselio
