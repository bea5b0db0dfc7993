// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "platform/DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace tasselio {
namespace {

constexpr const char* ourPlatforms = "xcb;wayland";
const char* noDisplayMessage = nullptr;
QtMessageHandler qtHandler = nullptr;

// Qt reports a platform it cannot start as a fatal message and then aborts.
void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (qtHandler) qtHandler(type, context, text);
        return;
    }
    std::fprintf(stderr, "tasselio: %s\n", noDisplayMessage);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void preferX11Platform() {
    // Qt tries the platforms in this order; without an X server, Wayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray(ourPlatforms));
}

bool displayNamed(const QStringList& arguments) {
    // Another platform (offscreen, vnc, ...) was chosen: Qt judges it itself.
    if (qgetenv("QT_QPA_PLATFORM") != ourPlatforms) return true;
    for (const QString& argument : arguments)
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument == QLatin1String("-display") || argument == QLatin1String("--display"))
            return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void exitWhenNoDisplay(const char* message) {
    noDisplayMessage = message;
    qtHandler = qInstallMessageHandler(endOnFatal);
}

void endExitWhenNoDisplay() {
    qInstallMessageHandler(qtHandler);
}

} // namespace tasselio
