#pragma once

#include "Model/mixer/MixerLinkTimings.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <mutex>

class QTcpSocket;
class QTimer;

namespace Nestra {

// Owns the one TCP connection to a mixer. The object lives in its own thread: the socket,
// the keep-alive timer, the receive watchdog and every slot run there. Callers on other
// threads reach it through queued signals only. It frames nothing: received bytes are
// handed on as they arrive, and messages are written as given (the caller adds "\n").
class TcpClientThread : public QThread
{
    Q_OBJECT

public:
    explicit TcpClientThread(const MixerLinkTimings& timings = MixerLinkTimings());
    ~TcpClientThread() override;

    // Ends the thread and waits for it; afterwards everything the thread did is visible.
    void stop();

    // Thread-safe readers of the link's state.
    bool isConnected() const;
    QString hostAddress() const;
    QAbstractSocket::SocketError socketError() const;

public slots:
    // Connects when no connection exists or is being made; otherwise ignored.
    void connectToHost(const QString& hostAddress, quint16 messagePort);
    void disconnectFromHost();
    // Writes the whole message; dropped without a signal while not connected.
    void sendMessage(const QByteArray& message);
    // Sends "ALIVE\n" and "SNAPSHOTLIST^Default\n" at every keep-alive interval until the
    // connection drops.
    void startKeepAliveTimer();

signals:
    void connected();
    // Raised once for each connection, or attempt to connect, that ends: the peer closed it,
    // the socket failed, the watchdog expired or the caller dropped it.
    void disconnected();
    void error(const QString& errorString);
    void messageSent(const QByteArray& message);
    void messageReceived(const QByteArray& message);

private slots:
    void onStarted();
    void onFinished();
    void onConnected();
    void onDisconnected();
    void onMessageReceived();
    void onError(QAbstractSocket::SocketError socketError);
    void onKeepAliveTimerTimeout();
    void onWatchdogTimeout();

private:
    // Aborts the socket and, the first time for this connection, raises disconnected().
    void dropConnection();

    MixerLinkTimings m_timings;
    QTcpSocket* m_socket = nullptr;
    QTimer* m_keepAliveTimer = nullptr;
    QTimer* m_watchdog = nullptr;
    // The end of the current connection has been reported (or no connection was made yet).
    bool m_dropReported = true;

    std::atomic<int> m_socketState{QAbstractSocket::UnconnectedState};
    std::atomic<int> m_lastError{QAbstractSocket::UnknownSocketError};
    std::mutex m_lifeMutex;
    mutable std::mutex m_hostMutex;
    QString m_host;
    quint16 m_port = 0;
};

} // namespace Nestra
