#include "MixerLink/TcpClientThread.h"

#include "MixerLink/MixerLine.h"

#include <QMetaObject>
#include <QTcpSocket>
#include <QTimer>

namespace Nestra {

TcpClientThread::TcpClientThread(const MixerLinkTimings& timings)
    : m_timings(timings)
    , m_silenceError(
          QStringLiteral("nothing received for %1 ms; the connection is dropped").arg(timings.watchdogMs))
    , m_keepAlive{MixerLine::command(MixerWord::Alive) + '\n',
                  MixerLine::command(MixerWord::SnapshotList, {"Default"}) + '\n'}
{
    m_thread.setObjectName(QStringLiteral("mixer socket")); // the system thread's name
    moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, this, &TcpClientThread::onStarted);
    connect(&m_thread, &QThread::finished, this, &TcpClientThread::onFinished);
    // A connection made once: each resumption is then one event Qt makes and frees itself.
    connect(this, &TcpClientThread::readingResumable, this, &TcpClientThread::resumeReading,
            Qt::QueuedConnection);
}

TcpClientThread::~TcpClientThread()
{
    stop();
}

void TcpClientThread::start(QThread::Priority priority)
{
    m_thread.start(priority);
}

void TcpClientThread::stop()
{
    m_thread.quit();
    m_thread.wait();
    // The thread's last unlock (onFinished) orders all it did before what follows here.
    std::lock_guard<std::mutex> lock(m_lifeMutex);
}

bool TcpClientThread::isConnected() const
{
    const int state = m_socketState.load();
    return state != QAbstractSocket::UnconnectedState && state != QAbstractSocket::ClosingState;
}

QString TcpClientThread::hostAddress() const
{
    std::lock_guard<std::mutex> lock(m_hostMutex);
    return m_host;
}

QAbstractSocket::SocketError TcpClientThread::socketError() const
{
    return static_cast<QAbstractSocket::SocketError>(m_lastError.load());
}

void TcpClientThread::onStarted()
{
    m_socket = new QTcpSocket(this);
    // Unread bytes beyond this stay with the system, and then with the peer.
    m_socket->setReadBufferSize(qMax(m_timings.maxUnparsedBytes, 1));
    connect(m_socket, &QTcpSocket::connected, this, &TcpClientThread::onConnected);
    connect(m_socket, &QTcpSocket::connected, this, &TcpClientThread::connected);
    // The socket's own disconnected() is one of several signs of a loss; onDisconnected
    // reports the loss once, whichever sign comes first.
    connect(m_socket, &QTcpSocket::disconnected, this, &TcpClientThread::onDisconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &TcpClientThread::onMessageReceived);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &TcpClientThread::onError);
    connect(m_socket, &QAbstractSocket::stateChanged, this,
            [this](QAbstractSocket::SocketState state) { m_socketState.store(state); });

    m_keepAliveTimer = new QTimer(this);
    m_keepAliveTimer->setInterval(m_timings.keepAliveMs);
    m_keepAliveTimer->setTimerType(Qt::PreciseTimer);
    connect(m_socket, &QTcpSocket::disconnected, m_keepAliveTimer, &QTimer::stop);
    connect(m_keepAliveTimer, &QTimer::timeout, this, &TcpClientThread::onKeepAliveTimerTimeout);

    m_watchdog = new QTimer(this);
    m_watchdog->setInterval(m_timings.watchdogMs);
    m_watchdog->setSingleShot(true);
    m_watchdog->setTimerType(Qt::PreciseTimer);
    connect(m_socket, &QTcpSocket::disconnected, m_watchdog, &QTimer::stop);
    connect(m_watchdog, &QTimer::timeout, this, &TcpClientThread::onWatchdogTimeout);
}

void TcpClientThread::onFinished()
{
    if (!m_socket) {
        std::lock_guard<std::mutex> lock(m_lifeMutex);
        return;
    }
    for (QTimer* timer : {m_keepAliveTimer, m_watchdog}) {
        timer->disconnect();
        timer->stop();
        delete timer;
    }
    m_keepAliveTimer = nullptr;
    m_watchdog = nullptr;
    m_socket->disconnect();
    m_socket->abort();
    delete m_socket;
    m_socket = nullptr;
    m_socketState.store(QAbstractSocket::UnconnectedState);
    std::lock_guard<std::mutex> lock(m_lifeMutex);
}

void TcpClientThread::connectToHost(const QString& hostAddress, quint16 messagePort)
{
    if (!m_socket) {
        emit error(QStringLiteral("Network thread is not initialized"));
        return;
    }
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_hostMutex);
        m_host = hostAddress;
        m_port = messagePort;
    }
    m_dropReported = false;
    m_socket->connectToHost(hostAddress, messagePort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TcpClientThread::onConnected()
{
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // What the system holds for the link while it does not read is bounded as well.
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                              qMax(m_timings.maxUnparsedBytes, 4096));
    // The watchdog runs from the connection on: a peer that takes it and says nothing (a mixer
    // whose program hangs while its network still accepts, another device at its address) is
    // dropped as one that falls silent, and tried again.
    m_watchdog->start();
}

void TcpClientThread::sendMessage(const QByteArray& message)
{
    if (!m_socket || m_socket->state() == QAbstractSocket::UnconnectedState ||
        m_socket->state() == QAbstractSocket::ClosingState) {
        return;
    }
    qint64 accepted = 0;
    while (accepted < message.size()) {
        const qint64 written = m_socket->write(message.constData() + accepted, message.size() - accepted);
        if (written < 0) {
            emit error(m_socket->errorString());
            return;
        }
        accepted += written;
    }
    emit messageSent(message);
}

void TcpClientThread::consumed(qint64 bytes)
{
    const qint64 left = m_unparsed.fetch_sub(bytes) - bytes;
    if (left < m_timings.maxUnparsedBytes && m_readingPaused.exchange(false)) {
        emit readingResumable();
    }
}

void TcpClientThread::resumeReading()
{
    if (!m_socket) {
        return;
    }
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_watchdog->start();
    }
    // What came before the peer closed is handed on as well.
    if (m_socket->bytesAvailable() > 0) {
        onMessageReceived();
    }
}

void TcpClientThread::onMessageReceived()
{
    if (m_readingPaused.load()) {
        return;
    }
    if (m_unparsed.load() >= m_timings.maxUnparsedBytes) {
        // The receiver is behind: the bytes wait in the socket, and then in the peer. consumed()
        // resumes; were it done with everything between the two loads, resume here.
        m_readingPaused.store(true);
        if (m_unparsed.load() >= m_timings.maxUnparsedBytes || !m_readingPaused.exchange(false)) {
            m_watchdog->stop();
            return;
        }
    }
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty()) {
        return;
    }
    m_unparsed.fetch_add(bytes.size());
    emit messageReceived(bytes);
    m_watchdog->start();
}

void TcpClientThread::startKeepAliveTimer()
{
    if (m_keepAliveTimer) {
        m_keepAliveTimer->start();
    }
}

void TcpClientThread::passMark(quint64 mark)
{
    emit markPassed(mark);
}

void TcpClientThread::onKeepAliveTimerTimeout()
{
    for (const QByteArray& message : m_keepAlive) {
        sendMessage(message);
    }
}

void TcpClientThread::onWatchdogTimeout()
{
    emit error(m_silenceError);
    dropConnection();
}

void TcpClientThread::onError(QAbstractSocket::SocketError socketError)
{
    m_lastError.store(socketError);
    emit error(m_socket->errorString());
    if (socketError != QAbstractSocket::OperationError) {
        dropConnection();
    }
}

void TcpClientThread::disconnectFromHost()
{
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState) {
        dropConnection();
    }
}

void TcpClientThread::onDisconnected()
{
    dropConnection();
}

void TcpClientThread::dropConnection()
{
    // Aborting may raise the socket's disconnected() again, which lands back here: the loss
    // counts as reported before the abort.
    const bool report = !m_dropReported;
    m_dropReported = true;
    if (m_socket) {
        m_socket->abort();
    }
    m_keepAliveTimer->stop();
    m_watchdog->stop();
    if (report) {
        emit disconnected();
    }
}

} // namespace Nestra
