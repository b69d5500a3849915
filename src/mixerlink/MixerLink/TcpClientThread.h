#pragma once

#include "MixerLink/MixerLinkTimings.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <mutex>

class QTcpSocket;
class QTimer;

namespace Nestra {

// Owns the one TCP connection to a mixer. A worker object on a thread of its own ("mixer
// socket"): the socket, the keep-alive timer, the receive watchdog and every slot run there. The
// watchdog runs from the connection on and is restarted by every received chunk: a connection
// over which nothing comes for its time is dropped, whether the peer never said anything or
// fell silent later. Callers on other
// threads reach it through queued signals only. It frames nothing: received bytes are
// handed on as they arrive, and messages are written as given (the caller adds "\n").
// It writes no log lines: every failure is reported through error(), and its receiver tells
// the log once about failures that repeat.
//
// The receiver reports through consumed() when it is done with the bytes handed on. While more
// than the timings' maxUnparsedBytes are not yet done with, the link reads nothing: the socket
// and the system keep at most about that much more each, and TCP holds the mixer back. What a
// flooding mixer costs is so bounded by a few times maxUnparsedBytes, and the watchdog does not
// count the pause.
class TcpClientThread : public QObject
{
    Q_OBJECT

public:
    explicit TcpClientThread(const MixerLinkTimings& timings = MixerLinkTimings());
    ~TcpClientThread() override;

    // Starts the link's thread.
    void start(QThread::Priority priority = QThread::InheritPriority);
    // Ends the thread and waits for it; afterwards everything the thread did is visible.
    void stop();

    // Thread-safe readers of the link's state.
    bool isConnected() const;
    QString hostAddress() const;
    QAbstractSocket::SocketError socketError() const;
    // Thread-safe: the receiver is done with this many of the bytes handed on by
    // messageReceived(). Every byte handed on is to be reported once.
    void consumed(qint64 bytes);
    // Thread-safe: bytes handed on that the receiver has not reported done with.
    qint64 unparsedBytes() const { return m_unparsed.load(); }

public slots:
    // Connects when no connection exists or is being made; otherwise ignored.
    void connectToHost(const QString& hostAddress, quint16 messagePort);
    void disconnectFromHost();
    // Writes the whole message; dropped without a signal while not connected.
    void sendMessage(const QByteArray& message);
    // Sends "ALIVE\n" and "SNAPSHOTLIST^Default\n" at every keep-alive interval until the
    // connection drops.
    void startKeepAliveTimer();
    // Raises markPassed(mark) in its place among the messages: after the messageSent() of
    // every message asked for before it.
    void passMark(quint64 mark);

signals:
    void connected();
    // Raised once for each connection, or attempt to connect, that ends: the peer closed it,
    // the socket failed, the watchdog expired or the caller dropped it.
    void disconnected();
    // A socket error, a failed write, or the watchdog's expiry (then followed by disconnected()).
    void error(const QString& errorString);
    void messageSent(const QByteArray& message);
    void messageReceived(const QByteArray& message);
    // passMark(mark) was reached.
    void markPassed(quint64 mark);
    // consumed() found reading paused and below the limit again (internal; queued to resumeReading).
    void readingResumable();

private slots:
    void onStarted();
    void onFinished();
    void onConnected();
    void onDisconnected();
    void onMessageReceived();
    void onError(QAbstractSocket::SocketError socketError);
    void onKeepAliveTimerTimeout();
    void onWatchdogTimeout();
    void resumeReading();

private:
    // Aborts the socket and, the first time for this connection, raises disconnected().
    void dropConnection();

    QThread m_thread;
    MixerLinkTimings m_timings;
    // The watchdog's error text, made once: a text made for each expiry would be freed on this
    // thread while the engine may still read its queued copy, which ThreadSanitizer cannot
    // see ordered (the count they share is kept inside Qt).
    const QString m_silenceError;
    // The keep-alive's lines, made once for the same reason: the engine reads each one it is
    // told was written.
    const std::array<QByteArray, 2> m_keepAlive;
    QTcpSocket* m_socket = nullptr;
    QTimer* m_keepAliveTimer = nullptr;
    QTimer* m_watchdog = nullptr;
    // The end of the current connection has been reported (or no connection was made yet).
    bool m_dropReported = true;

    std::atomic<qint64> m_unparsed{0};
    // Set by the link's thread when it stops reading; whoever clears it resumes the reading.
    std::atomic<bool> m_readingPaused{false};

    std::atomic<int> m_socketState{QAbstractSocket::UnconnectedState};
    std::atomic<int> m_lastError{QAbstractSocket::UnknownSocketError};
    std::mutex m_lifeMutex;
    mutable std::mutex m_hostMutex;
    QString m_host;
    quint16 m_port = 0;
};

} // namespace Nestra
