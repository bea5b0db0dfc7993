/*
 * Runs Xvfb as a child process and learns about its windows by running command-line X tools
 * against it. A successful start() has to come first, because it stores the display number that
 * run() passes to each tool as DISPLAY. The queries keep no results: each call launches its tool
 * again and parses the printed text. A tool that fails gives empty text, which the queries turn
 * into an empty list or 0.
 */
#include "DisplayServer.h"

#include <QRegularExpression>

namespace tasselio {
namespace {

constexpr int waitMilliseconds = 10000;

} // namespace

DisplayServer::~DisplayServer() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(waitMilliseconds)) server_.kill();
}

QString DisplayServer::start(int width, int height) {
    // The server picks a free display number itself and writes it once it
    // takes clients: tests running side by side never share a server.
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                           QString("%1x%2x24").arg(width).arg(height)});
    if (!server_.waitForStarted(waitMilliseconds)) return "Xvfb: " + server_.errorString();
    QByteArray written;
    // The number may arrive in pieces, so reading goes on to the newline or until a wait brings
    // nothing.
    while (!written.contains('\n') && server_.waitForReadyRead(waitMilliseconds))
        written += server_.readAllStandardOutput();
    bool isNumber = false;
    number_ = written.trimmed().toInt(&isNumber);
    // Answering a client proves the server is usable; number_ must be set before, since run()
    // reads it.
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
        // The list of children also holds unmapped windows, so each id is asked for its map state.
        if (!run("xwininfo", {"-id", id}).contains("Map State: IsViewable")) continue;
        // The size precedes the position in the text but follows it in Window: "1280x30+0+0" gives
        // x 0, y 0, width 1280, height 30.
        windows.append({id, m.captured(2), m.captured(5).toInt(), m.captured(6).toInt(),
                        m.captured(3).toInt(), m.captured(4).toInt()});
    }
    return windows;
}

QStringList DisplayServer::netWmState(const QString& id) const {
    // _NET_WM_STATE(ATOM) = _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER
    const QString text = run("xprop", {"-id", id, "_NET_WM_STATE"}).trimmed();
    const qsizetype equals = text.indexOf('=');
    // A window without the property gives text with no equals sign.
    if (equals < 0) return {};
    QStringList atoms = text.mid(equals + 1).split(',', Qt::SkipEmptyParts);
    for (QString& atom : atoms)
        atom = atom.trimmed();
    return atoms;
}

quint64 DisplayServer::focusedWindow() const {
    return run("xdotool", {"getwindowfocus"}).trimmed().toULongLong();
}

QString DisplayServer::run(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display());
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(waitMilliseconds) || tool.exitCode() != 0) return QString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

} // namespace tasselio
