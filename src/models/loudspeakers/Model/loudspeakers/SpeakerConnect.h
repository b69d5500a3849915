#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <mutex>

class QTcpSocket;

namespace Nestra {

// A direct link to one loudspeaker, outside the protocol library: a thread of its own that holds
// a blocking TCP connection to the loudspeaker's control port and sends it output gain and mute
// commands in the text protocol's line form, one queued command per pass of its loop. Replies are
// read and discarded.
//
// The thread starts with the object and ends when the connection cannot be made, when the
// loudspeaker closes it, or when the owner stops it; it cannot reconnect (make a new link).
// The destructor stops the thread and waits for it, so a link can be deleted at any time.
//
// Threads: the setters, stop() and the readers may be called from any thread. The socket lives
// on the link thread only. The command queue is guarded by a mutex; the state and the stop
// request are atomics. Every wait of the loop is short (at most writeWaitMs), so stop() returns
// within about that long.
class SpeakerConnect final : public QThread
{
    Q_OBJECT

public:
    enum class State
    {
        Connecting, // the thread runs and is making the connection
        Linked,     // connected: sending queued commands
        Ended,      // the connection failed or is closed; queued commands are no longer sent
    };

    struct Timings
    {
        int connectTimeoutMs = 3000;
        // Longest wait for written bytes to leave, after each write.
        int writeWaitMs = 100;
        // Wait for incoming data on each pass of the loop.
        int receiveWaitMs = 20;
    };

    static constexpr quint16 DefaultPort = 3804;

    // Connects to host on the control port (the network target CONTROL_PORT, 3804 by default).
    explicit SpeakerConnect(const QString& host);
    SpeakerConnect(const QString& host, quint16 port, const Timings& timings);
    ~SpeakerConnect() override;

    // The loudspeaker's output gain in dB, written with six significant digits.
    void setOutputGain(double value);
    void setOutputMute(bool mute);

    // The command lines, without their line end.
    static QByteArray outputGainCommand(double value);
    static QByteArray outputMuteCommand(bool mute);

    // Asks the loop to end; returns at once.
    void requestStop();
    // Asks the loop to end and waits for the thread; afterwards the state is Ended.
    void stop();

    State state() const { return m_state.load(); }
    bool isConnected() const { return state() == State::Linked; }
    bool isStopped() const { return state() == State::Ended; }
    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    // Commands queued and not sent yet.
    int pendingCommands() const;

protected:
    void run() override;

private:
    void runLink();
    bool connectSocket(QTcpSocket& socket);
    void enqueue(QByteArray command);
    bool takeCommand(QByteArray& command);
    // Writes the bytes while the link lasts; false when the rest had to be dropped.
    bool sockWrite(QTcpSocket& socket, const char* data, qint64 length);
    bool linkLasts(const QTcpSocket& socket) const;

    const QString m_host;
    const quint16 m_port;
    const Timings m_timings;

    std::atomic<bool> m_stopRequested{false};
    std::atomic<State> m_state{State::Connecting};

    mutable std::mutex m_queueMutex;
    QList<QByteArray> m_queue;
};

} // namespace Nestra
