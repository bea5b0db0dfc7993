// The program's windows on a real X display, as a desktop's taskbar sees
// them: the main strip and the tables are listed, the status strip along the
// bottom, part of the main window's chrome, is not.
#include "DisplayServer.h"
#include "StartedProgram.h"

#include <QThread>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

constexpr int screenWidth = 1280, screenHeight = 1024;

TEST(DesktopTest, OnlyTheStatusStripStaysOffTheTaskbar) {
    DisplayServer server;
    ASSERT_EQ(server.start(screenWidth, screenHeight), QString());
    StartedProgram program;
    QProcessEnvironment env = program.environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", server.display());
    ASSERT_EQ(program.start(env), QString());

    // The status strip and the main table come after the splash.
    QList<DisplayServer::Window> windows;
    const auto statusStrip = [&]() -> const DisplayServer::Window* {
        for (const DisplayServer::Window& w : windows)
            if (w.y + w.height == screenHeight && w.width == screenWidth) return &w;
        return nullptr;
    };
    for (int waited = 0; waited < 20000 && (!statusStrip() || windows.size() < 3); waited += 250) {
        QThread::msleep(250);
        windows = server.shownWindows();
    }
    ASSERT_NE(statusStrip(), nullptr) << program.report().toStdString();
    ASSERT_GE(windows.size(), 3);
    for (const DisplayServer::Window& w : windows) {
        const bool strip = &w == statusStrip();
        const QStringList state = server.netWmState(w.id);
        EXPECT_EQ(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), strip) << w.name.toStdString();
        EXPECT_EQ(state.contains("_NET_WM_STATE_SKIP_PAGER"), strip) << w.name.toStdString();
    }
}

} // namespace
} // namespace tasselio
