// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "DisplayServer.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace tasselio {
namespace {

// Ten seconds bound each single wait on a process here, not a whole sequence of waits: a loop that
// waits again gets the full time again.
constexpr int waitMilliseconds = 10000;
constexpr const char* windowManager = "openbox";

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(waitMilliseconds)) process.kill();
}

// "0x200012" as xwininfo writes it, whatever the tool that wrote it.
QString windowId(const QString& text) {
    // Base 16 accepts the text with or without its "0x", and writing the number back drops leading
    // zeros: "0x0200012" becomes "0x200012". Ids from different tools can then be compared as
    // strings. Text that is no number gives an empty string.
    bool isNumber = false;
    const quint64 value = text.trimmed().toULongLong(&isNumber, 16);
    return isNumber ? "0x" + QString::number(value, 16) : QString();
}

// What xprop writes after a property's name: "= a, b" or ": window id # a, b".
QStringList listedValues(const QString& text) {
    const qsizetype equals = text.indexOf('=');
    const qsizetype hash = text.indexOf('#');
    // The hash wins over the equals sign, so for ": window id # 0x400006, 0x200012" the list
    // starts after the "#". Text with neither sign, such as the empty output of a failed tool,
    // gives an empty list.
    const qsizetype start = hash >= 0 ? hash : equals;
    if (start < 0) return {};
    QStringList values = text.mid(start + 1).split(',', Qt::SkipEmptyParts);
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

} // namespace

DisplayServer::~DisplayServer() {
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    stop(windowManager_);
    stop(server_);
}

QString DisplayServer::start(int width, int height) {
    // The server picks a free display number itself and writes it once it
    // takes clients: tests running side by side never share a server.
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                           QString("%1x%2x24").arg(width).arg(height)});
    if (!server_.waitForStarted(waitMilliseconds)) return "Xvfb: " + server_.errorString();
    QByteArray written;
    // The number may arrive in pieces, so only the newline shows that it is complete. A wait that
    // times out, or a server that ends, leaves the loop, and the conversion below then decides.
    while (!written.contains('\n') && server_.waitForReadyRead(waitMilliseconds))
        written += server_.readAllStandardOutput();
    bool isNumber = false;
    number_ = written.trimmed().toInt(&isNumber);
    // A number alone is not enough: a real client must also get an answer. run() takes its display
    // from number_, which therefore has to be set before this call.
    if (isNumber && !run("xwininfo", {"-root"}).isEmpty()) return QString();
    return "Xvfb did not start: " + QString::fromLocal8Bit(server_.readAllStandardError());
}

QList<DisplayServer::Window> DisplayServer::shownWindows() const {
    // 0x600008 "Tasselio": ("tasselio" "Tasselio")  1280x30+0+0  +0+0
    static const QRegularExpression line(
        R"re(^\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))re");
    QList<Window> windows;
    for (const QString& text : run("xwininfo", {"-root", "-children"}).split('\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch()) continue;
        const QString id = m.captured(1);
        // The listing also holds windows that are not mapped, so each one is asked for its state.
        // If a window has gone since the listing and the tool fails, run() gives empty text and
        // the window is skipped.
        if (!run("xwininfo", {"-id", id}).contains("Map State: IsViewable")) continue;
        // The size comes before the position in the line but after it in Window: "1280x30+0+0"
        // gives captures 3 and 4 for width and height, 5 and 6 for x and y.
        windows.append({id, m.captured(2), m.captured(5).toInt(), m.captured(6).toInt(),
                        m.captured(3).toInt(), m.captured(4).toInt()});
    }
    return windows;
}

QStringList DisplayServer::netWmState(const QString& id) const {
    return atoms(id, "_NET_WM_STATE");
}

QStringList DisplayServer::atoms(const QString& id, const char* property) const {
    // _NET_WM_STATE(ATOM) = _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER
    return listedValues(run("xprop", {"-id", id, property}));
}

QString DisplayServer::transientFor(const QString& id) const {
    // WM_TRANSIENT_FOR(WINDOW): window id # 0x200012
    const QStringList values = listedValues(run("xprop", {"-id", id, "WM_TRANSIENT_FOR"}));
    return values.isEmpty() ? QString() : windowId(values.first());
}

QStringList DisplayServer::windowsNamed(const QString& pattern) const {
    return shownWindowsFound({"--name", pattern});
}

QStringList DisplayServer::windowsOfProgram() const {
    // The anchors keep out classes that merely contain the name.
    return shownWindowsFound({"--class", "^tasselio$"});
}

QStringList DisplayServer::shownWindowsFound(const QStringList& search) const {
    // One decimal id a line.
    QStringList ids;
    const QString found = run("xdotool", QStringList{"search", "--onlyvisible"} + search);
    // Turned into the same form that windowId() gives: 2097170 becomes "0x200012".
    for (const QString& line : found.split('\n', Qt::SkipEmptyParts))
        ids << "0x" + QString::number(line.trimmed().toULongLong(), 16);
    return ids;
}

bool DisplayServer::windowManagerInstalled() {
    return !QStandardPaths::findExecutable(windowManager).isEmpty();
}

QString DisplayServer::startWindowManager() {
    // The environment carries number_, so start() must have succeeded before this.
    windowManager_.setProcessEnvironment(environment());
    windowManager_.start(windowManager, {"--sm-disable"});
    if (!windowManager_.waitForStarted(waitMilliseconds))
        return QString(windowManager) + ": " + windowManager_.errorString();
    // A started process does not yet manage the screen, so the root window is polled until the
    // property holds a window id, which xprop writes after a "#". Only the sleeps are counted, 100
    // of them at most; the time xprop takes comes on top.
    for (int waited = 0; waited < waitMilliseconds; waited += 100) {
        if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains('#')) return QString();
        QThread::msleep(100);
    }
    return QString(windowManager) + " did not take the screen";
}

QStringList DisplayServer::stackingOrder() const {
    // _NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x200012
    QStringList ids = listedValues(run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
    for (QString& id : ids)
        id = windowId(id);
    return ids;
}

bool DisplayServer::xdotool(const QStringList& arguments) const {
    return runs("xdotool", arguments, nullptr);
}

// The id is a plain number here, not a "0x..." string. Empty output from a failed tool converts to
// 0.
quint64 DisplayServer::focusedWindow() const {
    return run("xdotool", {"getwindowfocus"}).trimmed().toULongLong();
}

// Empty text means either a failure or a tool that printed nothing; runs() tells the two apart.
QString DisplayServer::run(const QString& program, const QStringList& arguments) const {
    QString output;
    return runs(program, arguments, &output) ? output : QString();
}

bool DisplayServer::runs(const QString& program, const QStringList& arguments,
                         QString* output) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    // This also covers a tool that could not be started, since the wait then returns false. The
    // caller's output is written only on success.
    if (!tool.waitForFinished(waitMilliseconds) || tool.exitCode() != 0) return false;
    if (output) *output = QString::fromLocal8Bit(tool.readAllStandardOutput());
    return true;
}

QProcessEnvironment DisplayServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces any display inherited from the system, so that the tools talk to this server.
    env.insert("DISPLAY", display());
    return env;
}

} // namespace tasselio
