#pragma once

#include "FakeMixerState.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

// An in-process mixer on 127.0.0.1 for the link tests. It accepts the application's
// connection, answers the opening request with a scripted header and model line, records
// every line it receives (with the time since the fake was made) and sends whatever the
// test scripts. Like a real mixer it keeps the values of its channels and masters and reports
// them at every connection and when asked (held), and it can answer each keep-alive; left silent,
// it is a mixer that has stalled. It lives on the thread that makes it, whose event loop drives it (the
// test's, or its own: FakeMixerThread). What it records may be read, and send() and closeClient() called,
// from any thread; the settings below are set before the application connects, on its thread.
class FakeMixer
{
public:
    struct Line
    {
        QByteArray text; // without its line end
        qint64 atMs;
        int connection; // 1 for the first connection
    };

    // One connection the application made, with the fake's clock.
    struct Connection
    {
        qint64 openedAtMs = -1;
        qint64 modelLineSentAtMs = -1;
        qint64 closedAtMs = -1; // -1 while open
    };

    explicit FakeMixer(QByteArray modelLine = "SETS^model^rivob\n")
        : FakeMixer(std::move(modelLine), QHostAddress(QHostAddress::LocalHost), 0)
    {}

    // A fake on a chosen address and port (0: any free port); listening() tells whether it
    // could bind them.
    FakeMixer(QByteArray modelLine, const QHostAddress& address, quint16 port)
        : m_modelLine(std::move(modelLine))
    {
        m_clock.start();
        m_server.listen(address, port);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_askedTimer.setSingleShot(true);
        QObject::connect(&m_askedTimer, &QTimer::timeout, &m_askedTimer, [this] { doWhatWasAsked(); });
        m_talkTimer.setSingleShot(true);
        QObject::connect(&m_talkTimer, &QTimer::timeout, &m_talkTimer, [this] { talk(); });
    }

    ~FakeMixer()
    {
        // The connections' own signals must not reach this object while it goes.
        for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
            socket->disconnect();
        }
    }

    quint16 port() const { return m_server.serverPort(); }
    bool listening() const { return m_server.isListening(); }
    QString errorString() const { return m_server.errorString(); }

    // What the fake answers to the opening request, and after how long.
    QByteArray header = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";
    // Both may be changed while the fake runs, from any thread: the next connection follows.
    std::atomic<bool> answerOpening{true};
    int answerDelayMs = 0;
    // false: the answer is the header alone, and the test sends the model line when it likes.
    std::atomic<bool> sendModelLine{true};
    // Sent right after the model line and what the fake holds, as the rest of the mixer's state
    // dump (a device it names, say). Not held: sent as it is at each connection.
    QByteArray openingDump;
    // Accepts each connection and closes it at once, as a device with another server on the
    // mixer's port does, or a mixer that is taken by another client.
    bool dropAtOnce = false;
    // Answers every "SNAPSHOTLIST^Default" with a line of its own, as a live mixer does. May be
    // changed while the fake runs.
    std::atomic<bool> answerKeepAlive{false};
    // Takes every connection and says nothing: no header, no answer to anything, nothing of its
    // own (send() included), while what it is sent is recorded as ever, as a mixer whose program
    // hangs while its network still accepts, or another device at its address that never answers.
    // May be changed while the fake runs: a connection it took so stays unanswered, and the next
    // one is answered as ever once it is cleared.
    std::atomic<bool> saysNothing{false};
    // Runs the effects engines a mixer of the model comes with (fakeMixerEngines), as a mixer
    // does: they are reported with the rest of what it holds (held), and every engine parameter it
    // is sent is run from then on, also across a drop. Set before the application connects.
    void runEngines(const QByteArray& model)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.runEngines(model);
    }
    // What the engines run now: a copy of its own, element by element, since the fake's thread
    // changes the engines in place, and a list that shared them would be read while they change.
    QList<FakeMixerEngine> engines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<FakeMixerEngine> copy;
        copy.reserve(m_state.engines().size());
        for (const FakeMixerEngine& engine : m_state.engines()) {
            copy.append(engine);
        }
        return copy;
    }
    // What the fake holds, as a mixer holds its settings (FakeMixerState): every channel, group,
    // Line In, player and master value it was sent, and every one it sent as its own (send(), also
    // while no application is connected), and its engines when it runs them. It reports all of it
    // after the model line of every connection (before openingDump) and in answer to "INIT".
    // held(path) is the value it holds for path ("i.2.mix"), null when none; report() the lines.
    QByteArray held(const QByteArray& path) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_state.value(path);
    }
    QByteArray report() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_state.report();
    }
    void setModelLine(const QByteArray& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_modelLine = line;
    }
    // Called on the fake's thread with every line received (without its line end), after it is
    // recorded.
    std::function<void(const QByteArray&)> lineReceived;
    // Called on the fake's thread with what its silent network held (goSilent()) when the
    // connection went meanwhile: bytes as they came, which it never recorded nor ran.
    std::function<void(const QByteArray&)> lostWhileSilent;
    // What the silent network holds for the mixer, on its way: the bytes the application wrote on
    // the open connection since goSilent(), read and run at comeBack(), lost with the connection.
    QByteArray heldWhileSilent() const { return underLock(m_heldIn); }

    int connectionCount() const { return underLock(m_connections); }
    QList<Connection> connections() const { return underLock(m_connectionLog); }
    bool clientConnected() const { return underLock(m_clientConnected); }
    // The first bytes the current connection received.
    QByteArray opening() const { return underLock(m_opening); }
    QList<Line> lines() const { return underLock(m_lines); }
    QList<QByteArray> texts(int connection = 0) const
    {
        QList<QByteArray> result;
        for (const Line& line : lines()) {
            if (connection == 0 || line.connection == connection) {
                result.append(line.text);
            }
        }
        return result;
    }
    // Lines that are not keep-alives or the opening.
    QList<QByteArray> commands(int connection = 0) const
    {
        QList<QByteArray> result;
        for (const QByteArray& text : texts(connection)) {
            if (text != "ALIVE" && text != "SNAPSHOTLIST^Default" && !text.startsWith("GET ") &&
                !text.isEmpty()) {
                result.append(text);
            }
        }
        return result;
    }
    // The commands of a connection (0: of all) that start with one of the prefixes, in order.
    QList<QByteArray> commandsStartingWith(const QList<QByteArray>& prefixes, int connection = 0) const
    {
        QList<QByteArray> result;
        for (const QByteArray& text : commands(connection)) {
            for (const QByteArray& prefix : prefixes) {
                if (text.startsWith(prefix)) {
                    result.append(text);
                    break;
                }
            }
        }
        return result;
    }
    // The value the last of the lines sets on the input channel's field ("SETD^i.<n>.<word>^<value>"),
    // or an empty text when none does.
    static QByteArray lastInputValue(const QList<QByteArray>& lines, int channel, const char* word)
    {
        const QByteArray prefix = "SETD^i." + QByteArray::number(channel) + '.' + word + '^';
        QByteArray value;
        for (const QByteArray& line : lines) {
            if (line.startsWith(prefix)) {
                value = line.mid(prefix.size());
            }
        }
        return value;
    }
    bool received(const QByteArray& text) const { return texts().contains(text); }
    // The time the model line was sent on the current connection.
    qint64 modelLineSentAtMs() const { return underLock(m_modelLineSentAtMs); }
    qint64 nowMs() const { return m_clock.elapsed(); }

    // These are done on the fake's thread, in the order asked: at once when called there, else as
    // its loop comes to them. What send() says of the values the fake holds is held from then on,
    // as a mixer's own change, whether an application is connected or not.
    void send(const QByteArray& bytes) { ask({Asked::Write, bytes}); }
    void closeClient() { ask({Asked::Close, {}}); }
    // The mixer goes off the network and comes back: its connection closes and connections to it
    // are refused until it listens again on its address and port. back() tells when it does
    // (never, when it could not bind them again).
    void goAway() { ask({Asked::GoAway, {}}); }
    // The mixer's network goes silent, as in a Wi-Fi outage: its connection stays open, and what
    // either side writes on it is held on the way (heldWhileSilent()), and connections to it are
    // refused, until comeBack(). Then what was held is delivered, in its order: the mixer reads and
    // runs (and answers) what the application wrote, and what the mixer sent meanwhile goes out.
    // When the connection goes meanwhile (the application drops it, or closeClient()), what was
    // held goes with it: lostWhileSilent is told what the mixer never read.
    void goSilent() { ask({Asked::GoSilent, {}}); }
    void comeBack() { ask({Asked::ComeBack, {}}); }
    // The mixer starts again while it is away, as after a power blip (FakeMixerState::restart):
    // back, it reports none of what it held but the power-on value of every control it has, and its
    // engines' own values. From any thread.
    void restart()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.restart();
    }
    bool back() const { return underLock(m_back); }
    // The mixer is busy: what the application sends waits, unread, until readOn(), while what the
    // fake sends goes out as ever; it is then read in its order (and answered) as one read.
    void holdReading() { ask({Asked::HoldReading, {}}); }
    void readOn() { ask({Asked::ReadOn, {}}); }
    // The desk changes a control right after the mixer ran a line of the application's for it:
    // once the fake has read and run the next line the application sends for path ("i.0.mix"),
    // it sends change ("SETD^i.0.mix^0.9") as its own, held as send() holds it, before it reads
    // on: so before it answers a keep-alive request written behind that line. Once a call; from
    // any thread.
    void changeRightAfter(const QByteArray& path, const QByteArray& change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changesAfter.append({path, change});
    }

    // The mixer keeps talking: it says line every everyMs (0: no more) to the application
    // connected, unasked, as a mixer sends its spectrum or news of its own. With answerKeepAlive
    // false, one that never answers the keep-alive's request but is alive; with a line of another
    // snapshot list ("SNAPSHOTLIST^Bank2^4"), one whose snapshots change. Callable from any thread.
    void talkEvery(int everyMs, const QByteArray& line)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_talkMs = everyMs;
            m_talkLine = line;
        }
        // By name, as ask() does: the first line goes now, the next ones at the interval.
        QMetaObject::invokeMethod(&m_talkTimer, "start", Qt::AutoConnection, Q_ARG(int, 0));
    }
    // The lines said so by talkEvery, on every connection.
    int talked() const { return underLock(m_talked); }

private:
    // A copy of what the fake's thread records, taken under the lock.
    template <typename T>
    T underLock(const T& recorded) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return recorded;
    }

    struct Asked
    {
        enum
        {
            Write,
            Close,
            GoAway,
            GoSilent,
            ComeBack,
            HoldReading,
            ReadOn,
        } what;
        QByteArray bytes;
    };

    void ask(const Asked& asked)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_asked.append(asked);
        }
        if (QThread::currentThread() == m_server.thread()) {
            doWhatWasAsked();
        } else {
            // By name, so that what goes to the fake's thread goes under the lock above only.
            QMetaObject::invokeMethod(&m_askedTimer, "start", Qt::QueuedConnection);
        }
    }

    void talk()
    {
        int everyMs = 0;
        QByteArray line;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            everyMs = m_talkMs;
            line = m_talkLine;
        }
        if (everyMs <= 0) {
            return;
        }
        // Once the opening has been answered: before it, a mixer says nothing.
        if (m_client && m_answered && !m_silent && m_client->state() == QAbstractSocket::ConnectedState) {
            m_client->write(line + '\n');
            m_client->flush();
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_talked;
        }
        m_talkTimer.start(everyMs);
    }

    void doWhatWasAsked()
    {
        QList<Asked> asked;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            asked.swap(m_asked);
        }
        for (const Asked& each : asked) {
            if (each.what == Asked::HoldReading || each.what == Asked::ReadOn) {
                m_readingHeld = each.what == Asked::HoldReading;
                if (!m_readingHeld && m_client) {
                    read(m_client, m_clientConnection);
                }
                continue;
            }
            if (each.what == Asked::GoAway || each.what == Asked::GoSilent) {
                m_awayAddress = m_server.serverAddress();
                m_awayPort = m_server.serverPort();
                m_server.close();
                std::lock_guard<std::mutex> lock(m_mutex);
                m_back = false;
            } else if (each.what == Asked::ComeBack) {
                const bool listening = m_server.listen(m_awayAddress, m_awayPort);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_back = listening;
            }
            if (each.what == Asked::Write) {
                holdSent(each.bytes);
            }
            if (each.what == Asked::GoSilent) {
                m_silent = true;
            } else if (each.what == Asked::ComeBack && m_silent) {
                m_silent = false;
                deliverHeld();
            }
            if (!m_client || each.what == Asked::ComeBack || each.what == Asked::GoSilent ||
                (saysNothing && each.what == Asked::Write)) {
                continue;
            }
            if (each.what == Asked::Write && m_silent) {
                m_heldOut.append(each.bytes);
            } else if (each.what == Asked::Write) {
                m_client->write(each.bytes);
                m_client->flush();
            } else {
                if (m_silent) {
                    loseHeld(m_client);
                }
                m_client->close();
            }
        }
    }

    // The silent network is back: what the mixer sent meanwhile goes out, and what the application
    // wrote is read and run, in the order each was written.
    void deliverHeld()
    {
        if (!m_client || m_client->state() != QAbstractSocket::ConnectedState) {
            m_heldOut.clear();
            return;
        }
        if (!m_heldOut.isEmpty()) {
            m_client->write(std::exchange(m_heldOut, {}));
            m_client->flush();
        }
        read(m_client, m_clientConnection);
    }

    // The connection went while the network was silent: what it held goes with it.
    void loseHeld(QTcpSocket* socket)
    {
        QByteArray lost;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            lost = std::exchange(m_heldIn, {});
        }
        lost += socket->readAll();
        m_heldOut.clear();
        if (lostWhileSilent && !lost.isEmpty()) {
            lostWhileSilent(lost);
        }
    }

    // The desk's change due right after line (changeRightAfter), sent on socket.
    void changeAfter(QTcpSocket* socket, const QByteArray& line)
    {
        const QList<QByteArray> fields = line.split('^');
        if (fields.size() < 3 || !fields.at(0).startsWith("SET")) {
            return;
        }
        QByteArray change;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (int i = 0; i < m_changesAfter.size(); ++i) {
                if (m_changesAfter.at(i).first == fields.at(1)) {
                    change = m_changesAfter.takeAt(i).second + '\n';
                    break;
                }
            }
        }
        if (!change.isEmpty()) {
            holdSent(change);
            socket->write(change);
        }
    }

    // The complete lines of what the fake sends as its own, taken into what it holds.
    void holdSent(const QByteArray& bytes)
    {
        m_sentPending.append(bytes);
        const int last = m_sentPending.lastIndexOf('\n');
        if (last < 0) {
            return;
        }
        const QList<QByteArray> lines = m_sentPending.left(last).split('\n');
        m_sentPending.remove(0, last + 1);
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const QByteArray& line : lines) {
            m_state.take(line);
        }
    }

    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            if (m_client) {
                m_client->deleteLater();
            }
            m_client = socket;
            m_pending.clear();
            m_heldOut.clear();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_heldIn.clear();
            }
            m_readingHeld = false;
            m_answered = false;
            int connection = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                connection = ++m_connections;
                m_clientConnection = connection;
                m_opening.clear();
                m_connectionLog.append({m_clock.elapsed(), -1, -1});
                m_clientConnected = !dropAtOnce;
                if (dropAtOnce) {
                    m_connectionLog.last().closedAtMs = m_clock.elapsed();
                }
            }
            if (dropAtOnce) {
                m_client = nullptr;
                socket->close();
                socket->deleteLater();
                continue;
            }
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket, connection] { read(socket, connection); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, connection] {
                if (m_silent && socket == m_client) {
                    loseHeld(socket);
                }
                std::lock_guard<std::mutex> lock(m_mutex);
                m_connectionLog[connection - 1].closedAtMs = m_clock.elapsed();
                if (socket == m_client) {
                    m_clientConnected = false;
                }
            });
        }
    }

    void read(QTcpSocket* socket, int connection)
    {
        if (m_readingHeld && socket == m_client) {
            return;
        }
        QByteArray bytes = socket->readAll();
        if (socket != m_client) {
            return;
        }
        {
            // The silent network holds what comes, in its order, until it is back.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_silent) {
                m_heldIn.append(bytes);
                return;
            }
            bytes.prepend(std::exchange(m_heldIn, {}));
        }
        bool opened = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_opening.size() < 64) {
                m_opening.append(bytes);
            }
            opened = m_opening.startsWith("GET /raw HTTP1.1\n\n");
        }
        if (saysNothing || m_unanswered == connection) {
            recordOnly(bytes, connection);
            return;
        }
        m_pending.append(bytes);
        for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            {
                // Recorded as it is run: a line recorded is one whose value the fake holds.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lines.append({line, m_clock.elapsed(), connection});
                if (!m_state.take(line) && line == "INIT") {
                    socket->write(m_state.report());
                }
            }
            if (answerKeepAlive && line == "SNAPSHOTLIST^Default") {
                socket->write("SNAPSHOTLIST^Default^1\n");
            }
            changeAfter(socket, line);
            if (lineReceived) {
                lineReceived(line);
            }
        }
        if (!m_answered && answerOpening && opened) {
            m_answered = true;
            QTimer::singleShot(answerDelayMs, socket, [this, socket, connection] {
                socket->write(header);
                if (sendModelLine) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    socket->write(m_modelLine);
                    m_modelLineSentAtMs = m_clock.elapsed();
                    m_connectionLog[connection - 1].modelLineSentAtMs = m_modelLineSentAtMs;
                    socket->write(m_state.report());
                    socket->write(openingDump);
                }
                socket->flush();
            });
        }
    }

    // Says nothing: the lines are recorded (and handed to lineReceived), and the connection is
    // never answered.
    void recordOnly(const QByteArray& bytes, int connection)
    {
        m_unanswered = connection;
        m_pending.append(bytes);
        for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lines.append({line, m_clock.elapsed(), connection});
            }
            if (lineReceived) {
                lineReceived(line);
            }
        }
    }

    QTcpServer m_server;
    QTimer m_askedTimer;
    QTimer m_talkTimer;
    QElapsedTimer m_clock;
    // The fake's thread's own.
    QTcpSocket* m_client = nullptr;
    QHostAddress m_awayAddress;
    quint16 m_awayPort = 0;
    int m_clientConnection = 0;
    int m_unanswered = 0; // the connection taken while the fake said nothing
    bool m_answered = false;
    bool m_silent = false;
    bool m_readingHeld = false;
    QByteArray m_pending;
    QByteArray m_sentPending; // an unfinished last line sent as the fake's own
    QByteArray m_heldOut;     // what the mixer sent while its network was silent
    // Read from any thread: under the lock.
    mutable std::mutex m_mutex;
    QByteArray m_modelLine;
    int m_connections = 0;
    bool m_clientConnected = false;
    bool m_back = true;
    QByteArray m_opening;
    QByteArray m_heldIn; // what the application wrote while the network was silent
    QList<Line> m_lines;
    QList<Connection> m_connectionLog;
    qint64 m_modelLineSentAtMs = -1;
    QList<Asked> m_asked;
    FakeMixerState m_state;
    int m_talkMs = 0;
    QByteArray m_talkLine;
    int m_talked = 0;
    // The desk's changes due right after a line for their path: path, change.
    QList<std::pair<QByteArray, QByteArray>> m_changesAfter;
};
