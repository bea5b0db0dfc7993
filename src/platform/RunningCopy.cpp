// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "platform/RunningCopy.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace tasselio {
namespace {

constexpr int answerMilliseconds = 5000;
constexpr int lockMilliseconds = 5000;
// Checked only while no newline has come: an unfinished request of exactly 65536 bytes still
// waits, one byte more ends the connection.
constexpr qint64 longestRequest = 64 * 1024;
constexpr char taken = 'T';
constexpr char busy = 'B';

// Another user's process cannot reach the socket in our runtime folder; a
// peer of another user is refused all the same.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies the peer's user id, so the peer cannot choose it; a failed query counts
    // as another user.
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                      &size) == 0 &&
           peer.uid == getuid();
}

// A timeout gives NoCopy, which makes the caller take over the socket as if nobody were listening.
RunningCopy::Answer sendRequest(QLocalSocket& socket, const QString& file) {
    // The newline marks the end of the request, so an empty file still sends one complete line.
    socket.write(file.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(answerMilliseconds)) return RunningCopy::Answer::NoCopy;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(answerMilliseconds)) return RunningCopy::Answer::NoCopy;
    char answer = 0;
    socket.getChar(&answer);
    // Whatever byte is not 'T' counts as Busy.
    return answer == taken ? RunningCopy::Answer::Taken : RunningCopy::Answer::Busy;
}

} // namespace

QString RunningCopy::socketPath() {
    QString display = QGuiApplication::platformName() + '-' +
                      qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
    // With platform xcb and DISPLAY ":0", "xcb-:0" becomes "xcb-_0"; a slash left in would point
    // into a subfolder.
    display.replace(QRegularExpression("[^A-Za-z0-9._-]"), "_");
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/tasselio-" +
           display;
}

RunningCopy::Answer RunningCopy::handOverOrListen(const QString& socketPath, const QString& file) {
    // Held until return, so connecting, removing and listening are not interleaved with another
    // start, which could otherwise remove a socket just opened here.
    QLockFile lock(socketPath + ".lock");
    lock.tryLock(lockMilliseconds); // a copy that hangs while starting is not waited for longer
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(answerMilliseconds)) {
        const Answer answer = sendRequest(socket, file);
        if (answer != Answer::NoCopy) return answer;
    }
    QLocalServer::removeServer(socketPath); // what a crashed copy left
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // When listening fails the answer is still NoCopy: this copy runs, but later starts cannot
    // reach it.
    if (server_.listen(socketPath))
        connect(&server_, &QLocalServer::newConnection, this, &RunningCopy::serve);
    return Answer::NoCopy;
}

void RunningCopy::serve() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A partial line stays buffered until the next readyRead.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestRequest) socket->abort();
                return;
            }
            const QString file = QString::fromUtf8(socket->readLine()).chopped(1);
            // Without a handler the answer is Busy.
            const bool took = onRequest && onRequest(file);
            socket->putChar(took ? taken : busy);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

} // namespace tasselio
