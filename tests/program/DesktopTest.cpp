// The program's windows on a real X display: as a desktop's taskbar sees
// them (the main strip and the tables are listed, the status strip along the
// bottom, part of the main window's chrome, is not), and which has the
// keyboard at start-up.
#include "DisplayServer.h"
#include "StartedProgram.h"

#include <QThread>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

constexpr int screenWidth = 1280, screenHeight = 1024;

// The real program on its own X server, started until its status strip and
// its quick start show (a fresh home: the quick start opens).
class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(server.start(screenWidth, screenHeight), QString());
        QProcessEnvironment env = program.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", server.display());
        ASSERT_EQ(program.start(env), QString());
        for (int waited = 0; waited < 20000 && (!statusStrip() || !quickStart()); waited += 250) {
            QThread::msleep(250);
            windows = server.shownWindows();
        }
        ASSERT_NE(statusStrip(), nullptr) << program.report().toStdString();
        ASSERT_NE(quickStart(), nullptr) << program.report().toStdString();
    }
    const DisplayServer::Window* statusStrip() const {
        for (const DisplayServer::Window& w : windows)
            if (w.y + w.height == screenHeight && w.width == screenWidth) return &w;
        return nullptr;
    }
    const DisplayServer::Window* quickStart() const {
        for (const DisplayServer::Window& w : windows)
            if (w.name == "Avvio rapido") return &w;
        return nullptr;
    }

    DisplayServer server;
    StartedProgram program;
    QList<DisplayServer::Window> windows;
};

TEST_F(DesktopTest, OnlyTheStatusStripStaysOffTheTaskbar) {
    ASSERT_GE(windows.size(), 4); // the main strip and table besides
    for (const DisplayServer::Window& w : windows) {
        const bool strip = &w == statusStrip();
        const QStringList state = server.netWmState(w.id);
        EXPECT_EQ(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), strip) << w.name.toStdString();
        EXPECT_EQ(state.contains("_NET_WM_STATE_SKIP_PAGER"), strip) << w.name.toStdString();
    }
}

// Shown after the tables, it must not wait for a click before its keys work.
TEST_F(DesktopTest, TheQuickStartHasTheKeyboardWhenItOpens) {
    const quint64 quickStartId = quickStart()->id.toULongLong(nullptr, 16);
    quint64 focused = 0;
    for (int waited = 0; waited < 5000 && focused != quickStartId; waited += 100) {
        QThread::msleep(100);
        focused = server.focusedWindow();
    }
    EXPECT_EQ(focused, quickStartId);
}

} // namespace
} // namespace tasselio
