// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program's windows on a real X display: as a desktop's taskbar sees
// them (the main strip and the tables are listed, the status strip along the
// bottom, part of the main window's chrome, is not, nor are the main strip's
// tool windows), which has the keyboard at start-up, and how a window
// manager stacks the tool windows over the tables.
#include "DisplayServer.h"
#include "StartedProgram.h"

#include "platform/raster/Bitmap.h"
#include "platform/raster/BmpWriter.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace tasselio {
namespace {

constexpr int screenWidth = 1280, screenHeight = 1024;
constexpr int waitMilliseconds = 10000;

// Polls until done() holds, at most the given time; whether it held.
bool waitFor(const std::function<bool()>& done, int milliseconds = waitMilliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 100) {
        if (done()) return true;
        QThread::msleep(100);
    }
    return done();
}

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

TEST_F(DesktopTest, OfTheWindowsShownAtStartOnlyTheStatusStripStaysOffTheTaskbar) {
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

// The real program on its own X server, started with a small puzzle on its
// command line: its tool windows are opened from the main strip's
// "Visualizza" menu with the keyboard, as a user without a mouse would.
class ToolWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(server.start(screenWidth, screenHeight), QString()); }

    void startWithPuzzle() {
        const QDir work(program.workFolder());
        ASSERT_TRUE(work.mkpath("."));
        ASSERT_TRUE(QFile::copy(TASSELIO_TEST_DATA "/piccolo.pzl", work.filePath("piccolo.pzl")));
        ASSERT_TRUE(writeBmpFile(work.filePath("quadro.bmp").toStdString(),
                                 Bitmap(80, 72, PixelFormat::Bits24)));
        QProcessEnvironment env = program.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", server.display());
        ASSERT_EQ(program.start(env, {"piccolo.pzl"}), QString());
        // The table's caption names the puzzle once it is loaded.
        ASSERT_TRUE(waitFor([&] { return !table().isEmpty(); })) << program.report().toStdString();
        ASSERT_FALSE(mainStrip().isEmpty());
    }

    QString table() const { return only(server.windowsNamed("^Puzzle:")); }
    QString mainStrip() const { return only(server.windowsNamed("^Tasselio$")); }
    // The program's one window without a title of its own.
    QString statusStrip() const {
        const QStringList titled = server.windowsNamed(".");
        for (const QString& id : server.windowsOfProgram())
            if (!titled.contains(id)) return id;
        return QString();
    }
    static QString only(const QStringList& ids) {
        return ids.size() == 1 ? ids.front() : QString();
    }

    // The window the menu item opens, once it shows; empty when none does.
    // A key pressed while the menu of the previous try still closes can be
    // lost: the menu is dropped again then.
    QString openFromViewMenu(const char* key, const char* title) {
        const QString pattern = QString("^%1$").arg(title);
        QString id;
        for (int attempt = 0; attempt < 3 && id.isEmpty(); ++attempt) {
            server.xdotool({"windowfocus", "--sync", mainStrip()});
            server.xdotool({"key", "alt+v"});
            QThread::msleep(300); // the menu drops down
            server.xdotool({"key", key});
            waitFor([&] { return !(id = only(server.windowsNamed(pattern))).isEmpty(); }, 3000);
            if (id.isEmpty()) server.xdotool({"key", "Escape"});
        }
        QThread::msleep(500); // the menu closes and the window settles
        return id;
    }

    // Whether the window manager stacks upper above lower.
    bool above(const QString& upper, const QString& lower) const {
        const QStringList order = server.stackingOrder();
        return order.contains(upper) && order.contains(lower) &&
               order.indexOf(upper) > order.indexOf(lower);
    }

    DisplayServer server;
    StartedProgram program;
};

// What lets any window manager keep them with the main strip and above the
// tables: transient for the main strip, utility windows, off the taskbar, and
// above the others while the program is in use.
TEST_F(ToolWindowTest, TheToolWindowsAskToStayWithTheMainStrip) {
    ASSERT_NO_FATAL_FAILURE(startWithPuzzle());
    const std::pair<const char*, const char*> tools[] = {{"g", "Gestore contenitori"},
                                                         {"i", "Anteprima Immagine"}};
    for (const auto& [key, title] : tools) {
        const QString id = openFromViewMenu(key, title);
        ASSERT_FALSE(id.isEmpty()) << title << program.report().toStdString();
        EXPECT_EQ(server.transientFor(id).toStdString(), mainStrip().toStdString()) << title;
        EXPECT_TRUE(server.atoms(id, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_UTILITY"))
            << title;
        const QStringList state = server.netWmState(id);
        EXPECT_TRUE(state.contains("_NET_WM_STATE_SKIP_TASKBAR")) << title;
        EXPECT_TRUE(state.contains("_NET_WM_STATE_ABOVE")) << title;
    }
}

// The same under openbox, with the container manager open: how the window
// manager stacks it. Skipped where openbox is not installed.
class StackingTest : public ToolWindowTest {
  protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        if (!DisplayServer::windowManagerInstalled())
            GTEST_SKIP() << "openbox is not installed: the stacking is left to the window hints";
        ASSERT_EQ(server.startWindowManager(), QString());
        ASSERT_NO_FATAL_FAILURE(startWithPuzzle());
        manager = openFromViewMenu("g", "Gestore contenitori");
        ASSERT_FALSE(manager.isEmpty()) << program.report().toStdString();
    }

    QString manager;
};

// A click on the table raises the table, but the container manager stays
// above it and the status strip; a modal window of ours comes above the
// manager, which takes no clicks while it waits, and the manager still
// lies above the table.
TEST_F(StackingTest, TheManagerStaysAboveTheTableButUnderAModalWindow) {
    // Away from the manager, which lies in the table's top-left corner.
    server.xdotool({"mousemove", QString::number(screenWidth / 2),
                    QString::number(screenHeight / 2), "click", "1"});
    QThread::msleep(500);
    EXPECT_TRUE(above(manager, table()));
    EXPECT_TRUE(above(manager, statusStrip()));

    const QStringList before = server.stackingOrder();
    server.xdotool({"key", "ctrl+o"}); // asks whether to save the pressed table first, or opens
    QString modal;
    waitFor([&] {
        for (const QString& id : server.stackingOrder())
            if (!before.contains(id)) modal = id;
        return !modal.isEmpty();
    });
    ASSERT_FALSE(modal.isEmpty());
    QThread::msleep(500);
    const std::string order = server.stackingOrder().join(' ').toStdString();
    EXPECT_TRUE(above(modal, manager)) << order << " modal " << modal.toStdString();
    EXPECT_TRUE(above(manager, table())) << order;
    server.xdotool({"key", "Escape"});
}

// While another program's window is in use, the manager lies under it.
TEST_F(StackingTest, TheManagerNeverCoversAnotherProgram) {
    QProcess other;
    other.setProcessEnvironment(server.environment());
    other.start("xmessage", {"-geometry", "400x200+20+80", "altro programma"});
    if (!other.waitForStarted(waitMilliseconds)) GTEST_SKIP() << "xmessage is not installed";
    QString message;
    waitFor([&] { return !(message = only(server.windowsNamed("^xmessage$"))).isEmpty(); });
    ASSERT_FALSE(message.isEmpty());
    server.xdotool({"windowactivate", "--sync", message});
    EXPECT_TRUE(waitFor([&] { return above(message, manager); }, waitMilliseconds));
    other.kill();
    other.waitForFinished(waitMilliseconds);
}

} // namespace
} // namespace tasselio
