// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A started program on test services: scripted dialogs, an installation key
// in memory, recorded sounds and help, a clock set by hand. Each test runs in
// its own working directory, which is also its home folder, with its own
// per-user configuration, data and state folders.
#pragma once

#include "app/Startup.h"
#include "app/TForm1.h"
#include "io/Configuration.h"
#include "support/ConfigHome.h"
#include "support/FakeInstallationKey.h"
#include "support/ManualTickSource.h"
#include "support/RecordingHelpViewer.h"
#include "support/RecordingPrintTarget.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/UserHome.h"
#include "ui/TForm8.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tasselio {

class ProgramFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
    }
    void TearDown() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }

    // Creates the windows without the five-second splash.
    bool create(const QStringList& parameters = {}) {
        program = std::make_unique<Program>(Services{dialogs, key, sound, ticks, help, printer},
                                            parameters);
        program->state.showSplash = false;
        return program->createWindows();
    }
    void start(const QStringList& parameters = {}) { ASSERT_TRUE(create(parameters)); }
    // Started with the main window shown and its start-up activations done.
    void startShown(const QStringList& parameters = {}) {
        start(parameters);
        form1().show();
        QApplication::processEvents();
    }

    void setConfigurationFile(const char* text) {
        QFile file(configurationFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // The main window's frame 800 x 40 at the top left of the 800 x 600
    // screen, the status strip's frame from y = 541: the tables' area is
    // L = 0, T = 40, W = 800, H = 501.
    void placeMainWindowAndStrip() {
        form1().winId();
        const QSize frame = form1().frameGeometry().size() - form1().size();
        form1().setFixedSize(QSize(800, 40) - frame);
        form1().move(0, 0);
        app().form8->move(0, 541);
    }

    // The puzzle dialogs as they start in folder.
    static FileDialogRequest openDialogIn(const QString& folder) {
        return {"Apri puzzle", "Tasselio (*.pzl)", "", "*.pzl", folder, true};
    }
    static FileDialogRequest saveDialogIn(const QString& folder) {
        return {"Salva puzzle", "Tasselio (*.pzl)", "pzl", "", folder, false};
    }

    TForm1& form1() { return *program->app.form1; }
    AppContext& app() { return program->app; }
    PuzzleModel& model() { return *program->app.model; }

    ScriptedDialogs dialogs;
    FakeInstallationKey key{"/opt/tasselio", "Tasselio"};
    RecordingSoundPlayer sound;
    ManualTickSource ticks;
    RecordingHelpViewer help;
    RecordingPrintTarget printer{4000, 6000};
    QTemporaryDir workDir;
    ConfigHome configHome{workDir.filePath("config")};
    UserHome userHome{workDir.path()};
    // The puzzle dialogs in the test's folder: its puzzles are there, and as
    // its home folder without a Documents folder it is where they start
    // before any puzzle.
    const FileDialogRequest openDialog = openDialogIn(workDir.path());
    const FileDialogRequest saveDialog = saveDialogIn(workDir.path());
    QString previousDir;
    std::unique_ptr<Program> program;
};

} // namespace tasselio
