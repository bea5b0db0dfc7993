// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The real program on the command line: what it prints, where, and how it
// ends, without a window or a sound when it only answers.
#include "StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

struct Finished {
    int exitCode = -1;
    QString out, err;
};

Finished runProgram(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(TASSELIO_PROGRAM, arguments);
    Finished run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// A home with no installation key and no display: anything that got as far
// as a window or the key would say so.
class CommandLineProgramTest : public ::testing::Test {
  protected:
    QProcessEnvironment bare() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        return env;
    }
    QTemporaryDir home;
};

TEST_F(CommandLineProgramTest, HelpAndVersionPrintOnStandardOutputAndEndAtOnce) {
    for (const char* option : {"--help", "--version"}) {
        const Finished run = runProgram({option}, bare());
        EXPECT_EQ(run.exitCode, 0) << option << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << option << ": " << run.err.toStdString();
        EXPECT_FALSE(run.out.isEmpty()) << option;
    }
    EXPECT_EQ(runProgram({"--version"}, bare()).out, "tasselio 1.0.0\n");
}

TEST_F(CommandLineProgramTest, AnUnknownOptionPrintsTheUsageOnStandardErrorAndEndsWith2) {
    const Finished run = runProgram({"--colore"}, bare());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("colore")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Uso: tasselio")) << run.err.toStdString();
}

TEST_F(CommandLineProgramTest, WithoutADisplayItSaysSoAndEndsWith1) {
    const Finished run = runProgram({}, bare());
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("display")) << run.err.toStdString();
    // A display named but not there: Qt cannot start its platform.
    QProcessEnvironment gone = bare();
    gone.insert("DISPLAY", ":4711");
    const Finished named = runProgram({}, gone);
    EXPECT_EQ(named.exitCode, 1) << named.err.toStdString();
    EXPECT_TRUE(named.err.contains("display")) << named.err.toStdString();
}

TEST_F(CommandLineProgramTest, AMissingFileArgumentIsReportedOnStandardError) {
    const Finished run = runProgram({home.filePath("manca.pzl")}, bare());
    EXPECT_TRUE(run.err.contains(
        QString::fromUtf8("Il file «%1» non esiste.").arg(home.filePath("manca.pzl"))))
        << run.err.toStdString();
}

// The program speaks English when the user's languages put English before
// Italian, and keeps Italian otherwise; a choice kept in its settings wins.
TEST_F(CommandLineProgramTest, TheLanguageFollowsTheUserAndTheKeptChoice) {
    const struct {
        const char* language;
        const char* lang;
        const char* usage;
    } cases[] = {
        {"en_GB:it", "C", "Usage: tasselio"}, {"", "en_US.UTF-8", "Usage: tasselio"},
        {"", "C", "Uso: tasselio"},           {"fr:it:en", "en_US.UTF-8", "Uso: tasselio"},
        {"", "it_IT.UTF-8", "Uso: tasselio"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = bare();
        env.insert("LANGUAGE", c.language);
        env.insert("LANG", c.lang);
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        EXPECT_TRUE(runProgram({"--help"}, env).out.startsWith(c.usage))
            << c.language << " " << c.lang;
    }
    QDir().mkpath(home.filePath(".config/Orvanti"));
    QFile kept(home.filePath(".config/Orvanti/Tasselio-lingua.ini"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("[General]\nlingua=english\n");
    kept.close();
    QProcessEnvironment env = bare();
    env.insert("LANGUAGE", "it");
    const Finished missing = runProgram({home.filePath("manca.pzl")}, env);
    EXPECT_TRUE(missing.err.contains(
        QString::fromUtf8("The file “%1” does not exist.").arg(home.filePath("manca.pzl"))))
        << missing.err.toStdString();
}

// A second start hands over to the running program and ends; with
// --new-instance it runs beside it.
TEST_F(CommandLineProgramTest, ASecondStartHandsOverUnlessANewInstanceIsAsked) {
    StartedProgram first;
    const QProcessEnvironment env = first.environment();
    const QString failure = first.start(env);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The first copy takes the socket in its runtime folder before anything
    // else; a second start before that would be the running copy itself.
    const QDir runtime(env.value("XDG_RUNTIME_DIR"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !runtime.entryList({"tasselio-*"}, QDir::System).isEmpty(); }, 30000));
    // It answers a later start once its windows exist; until then it is busy.
    Finished second;
    for (int attempt = 0; attempt < 100; ++attempt) {
        second = runProgram({}, env);
        if (second.exitCode == 0) break;
        QThread::msleep(200);
    }
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(first.running()) << first.report().toStdString();

    QProcess beside;
    beside.setProcessEnvironment(env);
    beside.start(TASSELIO_PROGRAM, {"--new-instance"});
    ASSERT_TRUE(beside.waitForStarted());
    EXPECT_FALSE(beside.waitForFinished(3000)) << beside.readAll().toStdString();
    beside.kill();
    beside.waitForFinished();
}

} // namespace
} // namespace tasselio
