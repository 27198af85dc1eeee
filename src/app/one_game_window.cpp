#include "app/one_game_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

Q_LOGGING_CATEGORY(oneWindowLog, "picture-games.window")

namespace {

// A request or an answer is one short line of JSON; anything longer is not ours.
constexpr qint64 kLongestLine = 16 * 1024;
// How long the game that starts tries to reach the one that holds the lock,
// which may be starting itself.
constexpr int kReachForMs = 5000;
// How long it waits for a game that agreed to end to let its lock go: the
// journal writes what it still holds first.
constexpr int kEndingForMs = 20000;

const char* answerText(OneGameWindow::Answer answer)
{
    switch (answer) {
    case OneGameWindow::Answer::BroughtToFront:
        return "front";
    case OneGameWindow::Answer::FirstEnded:
        return "ended";
    case OneGameWindow::Answer::FirstKept:
        break;
    }
    return "kept";
}

QByteArray line(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Reads one line, running nothing else meanwhile; empty when the other side
// went or sent something too long.
QByteArray readLine(QLocalSocket& socket, int waitMs)
{
    QByteArray received;
    while (!received.contains('\n') && received.size() <= kLongestLine) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(waitMs))
            return {};
        received += socket.read(kLongestLine + 1 - received.size());
    }
    return received.size() > kLongestLine ? QByteArray() : received.left(received.indexOf('\n'));
}

} // namespace

OneGameWindow::OneGameWindow(QString runtimeFolder) : folder_(std::move(runtimeFolder))
{
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A lock is only ever left by a game that died; QLockFile finds that by
    // the process it names, never by its age.
    lock_->setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (server_.hasPendingConnections())
            answerConnection();
    });
}

OneGameWindow::~OneGameWindow() = default;

QString OneGameWindow::lockPath() const
{
    return QDir(folder_).filePath(QStringLiteral("picture-games.lock"));
}

QString OneGameWindow::socketPath() const
{
    return QDir(folder_).filePath(QStringLiteral("picture-games.socket"));
}

bool OneGameWindow::claim(const Start& mine, QString* why)
{
    const QDeadlineTimer reachFor(kReachForMs);
    while (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            // No lock can be made (a runtime folder that cannot be written):
            // the game plays, as it did before there was a lock.
            qCWarning(oneWindowLog).noquote() << "cannot take the lock" << lockPath() << "; playing without it";
            return true;
        }
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(500)) {
            socket.write(line({{QStringLiteral("child"), mine.child}, {QStringLiteral("folder"), mine.folder}}));
            socket.flush();
            // A game that runs says at once that it heard; then the adult may
            // take a while to answer the question on it. One that does not
            // answer at once is not waited for.
            const bool heard = !readLine(socket, kReachForMs).isEmpty();
            const QByteArray answer = QJsonDocument::fromJson(heard ? readLine(socket, -1) : QByteArray())
                                          .object()
                                          .value(QStringLiteral("answer"))
                                          .toString()
                                          .toUtf8();
            if (answer == "ended") {
                if (lock_->tryLock(kEndingForMs)) {
                    listen();
                    return true;
                }
                *why = QCoreApplication::translate("OneGameWindow",
                                                   "The game that was open did not end; it stays open.");
                return false;
            }
            if (answer == "front" || answer == "kept") {
                *why = QCoreApplication::translate("OneGameWindow",
                                                   "A game is open already; it was brought to the front.");
                return false;
            }
        }
        if (reachFor.hasExpired()) {
            // Held by something that does not answer as a game does: better
            // a second window than a child who cannot play.
            qCWarning(oneWindowLog).noquote() << "the lock" << lockPath()
                                              << "is held by a program that does not answer; playing anyway";
            return true;
        }
        QThread::msleep(100);
    }
    listen();
    return true;
}

void OneGameWindow::listen()
{
    // A socket file left by a game that died is ours to replace: the lock
    // says no game holds it.
    QLocalServer::removeServer(socketPath());
    if (!server_.listen(socketPath()))
        qCWarning(oneWindowLog).noquote() << "a second start cannot reach this game:" << server_.errorString();
}

void OneGameWindow::answerConnection()
{
    QLocalSocket* socket = server_.nextPendingConnection();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kLongestLine)
                socket->abort();
            return;
        }
        const QJsonObject request = QJsonDocument::fromJson(socket->readLine(kLongestLine)).object();
        const Start other {request.value(QStringLiteral("child")).toString(),
                           request.value(QStringLiteral("folder")).toString()};
        // Answered once: a socket that says more is not listened to again.
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        socket->write(line({{QStringLiteral("heard"), true}}));
        socket->flush();
        // The question to the adult runs events: the other game may go meanwhile.
        const QPointer<QLocalSocket> asking(socket);
        const Answer answer = onSecondStart ? onSecondStart(other) : Answer::BroughtToFront;
        if (!asking || socket->state() != QLocalSocket::ConnectedState)
            return;
        socket->write(line({{QStringLiteral("answer"), QLatin1String(answerText(answer))}}));
        socket->flush();
        socket->disconnectFromServer();
    });
}
