// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// One running copy: a later start hands its file to the copy that runs, and
// a socket left by a crashed copy is taken over.
#include "platform/RunningCopy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tasselio {
namespace {

using Answer = RunningCopy::Answer;

// A later start, in a thread of its own while this one serves.
Answer startAgain(const QString& socketPath, const QString& file) {
    auto later = std::async(std::launch::async, [socketPath, file] {
        RunningCopy copy;
        return copy.handOverOrListen(socketPath, file);
    });
    const QDeadlineTimer deadline(20000);
    while (later.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           !deadline.hasExpired())
        QCoreApplication::processEvents();
    return later.get();
}

class RunningCopyTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString socketPath = dir.filePath("tasselio-offscreen");
};

TEST_F(RunningCopyTest, ALaterStartHandsItsFileToTheRunningCopy) {
    RunningCopy running;
    QStringList received;
    running.onRequest = [&](const QString& file) {
        received << file;
        return true;
    };
    ASSERT_EQ(running.handOverOrListen(socketPath, QString()), Answer::NoCopy);
    EXPECT_EQ(startAgain(socketPath, QString::fromUtf8("/home/anna/città.pzl")), Answer::Taken);
    EXPECT_EQ(startAgain(socketPath, QString()), Answer::Taken);
    EXPECT_EQ(received, (QStringList{QString::fromUtf8("/home/anna/città.pzl"), QString()}));
}

TEST_F(RunningCopyTest, ACopyThatCannotTakeTheFileNowSaysSo) {
    RunningCopy running;
    running.onRequest = [](const QString&) { return false; };
    ASSERT_EQ(running.handOverOrListen(socketPath, QString()), Answer::NoCopy);
    EXPECT_EQ(startAgain(socketPath, "/tmp/a.pzl"), Answer::Busy);
}

TEST_F(RunningCopyTest, TheSocketOfACrashedCopyIsTakenOver) {
    // A socket file nobody listens on any more, as a killed copy leaves it.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), path.size());
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(stale);
    ASSERT_TRUE(QFile::exists(socketPath));

    RunningCopy running;
    bool asked = false;
    running.onRequest = [&](const QString&) { return asked = true; };
    EXPECT_EQ(running.handOverOrListen(socketPath, QString()), Answer::NoCopy);
    EXPECT_EQ(startAgain(socketPath, QString()), Answer::Taken);
    EXPECT_TRUE(asked);
}

} // namespace
} // namespace tasselio
