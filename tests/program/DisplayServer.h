// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// An X server of the test's own (Xvfb) on a display number nobody uses, with
// no window manager unless the test starts one: without one, what the
// program asks of the window manager stays on its windows for the test to
// read; with one, the test reads how the window manager stacks them.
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
    // The atoms of any of the window's atom-list properties.
    QStringList atoms(const QString& id, const char* property) const;
    // The window the window is transient for ("0x..."); empty for none.
    QString transientFor(const QString& id) const;
    // The shown windows whose names (WM_NAME) match the pattern, managed or not.
    QStringList windowsNamed(const QString& pattern) const;
    // The shown windows of the program under test, by their class.
    QStringList windowsOfProgram() const;

    // Starts openbox on the server and waits until it manages the screen;
    // the reason for a failure otherwise.
    QString startWindowManager();
    static bool windowManagerInstalled();
    // The managed windows from the bottom of the stack to its top, as the
    // window manager lists them.
    QStringList stackingOrder() const;

    // The system's environment, on this display: for another program.
    QProcessEnvironment environment() const;

    // Runs xdotool with the arguments (keys, clicks, focus); false when it fails.
    bool xdotool(const QStringList& arguments) const;
    // The window that has the keyboard, as xdotool reports it; 0 for none.
    quint64 focusedWindow() const;

  private:
    QStringList shownWindowsFound(const QStringList& search) const;
    // The tool's output; empty when it fails.
    QString run(const QString& program, const QStringList& arguments) const;
    bool runs(const QString& program, const QStringList& arguments, QString* output) const;

    int number_ = 0;
    QProcess server_;
    QProcess windowManager_;
};

} // namespace tasselio
