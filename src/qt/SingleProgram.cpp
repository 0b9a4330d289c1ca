#include "qt/SingleProgram.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace vexar::qt {

namespace {

constexpr int kAnswerPatienceMs = 2000;
constexpr char kToFront[] = "front\n";

} // namespace

SingleProgram::SingleProgram(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_socket(QDir(folder).filePath(QStringLiteral("vexar-sorvane.socket")))
    , m_lock(QDir(folder).filePath(QStringLiteral("vexar-sorvane.lock")))
{
    QDir().mkpath(folder);
    // The lock lasts as long as the program: only a program that has died leaves a stale one,
    // and QLockFile tells those by their process.
    m_lock.setStaleLockTime(0);
    if (!m_lock.tryLock(0)) {
        m_first = m_lock.error() != QLockFile::LockFailedError;
        return;
    }
    listen();
}

bool SingleProgram::waitForTheOther(int milliseconds)
{
    if (m_first)
        return true;
    m_first = m_lock.tryLock(milliseconds);
    if (m_first)
        listen();
    return m_first;
}

void SingleProgram::listen()
{
    // The place is ours: a socket left by a program that died is in the way.
    QLocalServer::removeServer(m_socket);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* asking = m_server->nextPendingConnection()) {
            connect(asking, &QLocalSocket::disconnected, asking, &QObject::deleteLater);
            connect(asking, &QLocalSocket::readyRead, this, [this, asking] {
                if (asking->readAll().contains("front")) {
                    emit frontAsked();
                    asking->write("ok\n");
                    asking->flush();
                }
            });
        }
    });
    // Without the socket (a path too long for one) the lock still keeps the program single.
    m_server->listen(m_socket);
}

SingleProgram::~SingleProgram()
{
    if (m_server)
        m_server->close();
}

bool SingleProgram::askTheOtherToTheFront()
{
    QLocalSocket socket;
    socket.connectToServer(m_socket);
    if (!socket.waitForConnected(kAnswerPatienceMs))
        return false;
    socket.write(kToFront);
    if (!socket.waitForBytesWritten(kAnswerPatienceMs) || !socket.waitForReadyRead(kAnswerPatienceMs))
        return false;
    return socket.readAll().startsWith("ok");
}

} // namespace vexar::qt
