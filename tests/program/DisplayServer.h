// An X server of the test's own (Xvfb) on a display number nobody uses, with
// no window manager: what the program asks of the window manager stays on
// its windows for the test to read.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tasselio {

class DisplayServer {
  public:
    DisplayServer() = default;
    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;
    ~DisplayServer();

    // Starts the server and waits until it takes clients; the reason for a
    // failure otherwise.
    QString start(int width, int height);
    QString display() const { return QString(":%1").arg(number_); }

    struct Window {
        QString id, name;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The top-level windows that are shown, as xwininfo reports them.
    QList<Window> shownWindows() const;
    // The window's _NET_WM_STATE atoms, as xprop names them.
    QStringList netWmState(const QString& id) const;
    // The window that has the keyboard, as xdotool reports it; 0 for none.
    quint64 focusedWindow() const;

  private:
    QString run(const QString& program, const QStringList& arguments) const;

    int number_ = 0;
    QProcess server_;
};

} // namespace tasselio
