#include "MixerLink/TcpClientThread.h"
#include "FakeMixerThread.h"
#include "LogCapture.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// Records the link's signals on this thread.
struct LinkEvents
{
    explicit LinkEvents(TcpClientThread& link)
    {
        QObject::connect(&link, &TcpClientThread::connected, &here, [this] { events.append("connected"); });
        QObject::connect(&link, &TcpClientThread::disconnected, &here,
                         [this] { events.append("disconnected"); });
        QObject::connect(&link, &TcpClientThread::error, &here,
                         [this](const QString& text) { events.append("error " + text.toUtf8()); });
        QObject::connect(&link, &TcpClientThread::messageSent, &here,
                         [this](const QByteArray& message) { events.append("sent " + message); });
        QObject::connect(&link, &TcpClientThread::markPassed, &here,
                         [this](quint64 mark) { events.append("mark " + QByteArray::number(mark)); });
    }
    int count(const QByteArray& prefix) const
    {
        return int(std::count_if(events.cbegin(), events.cend(),
                                 [&](const QByteArray& event) { return event.startsWith(prefix); }));
    }

    QObject here;
    QList<QByteArray> events;
};

// Queued calls of the link's slots, as the engine makes them.
void connectLink(TcpClientThread& link, const QString& host, quint16 port)
{
    QMetaObject::invokeMethod(&link, "connectToHost", Qt::QueuedConnection, Q_ARG(QString, host),
                              Q_ARG(quint16, port));
}

void sendOnLink(TcpClientThread& link, const QByteArray& message)
{
    QMetaObject::invokeMethod(&link, "sendMessage", Qt::QueuedConnection, Q_ARG(QByteArray, message));
}

void passMarkOnLink(TcpClientThread& link, quint64 mark)
{
    QMetaObject::invokeMethod(&link, "passMark", Qt::QueuedConnection, Q_ARG(quint64, mark));
}

} // namespace

TEST(TcpClientThreadTest, ConnectsOnceSendsWholeMessagesAndIgnoresWhatItCannotDo)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = server.serverPort();
    MixerLinkTimings timings;
    timings.keepAliveMs = 100;
    TcpClientThread link(timings);
    LinkEvents events(link);

    // Not started yet: there is no socket (nothing else runs on the link yet).
    link.connectToHost(QStringLiteral("127.0.0.1"), port);
    ASSERT_EQ(events.events, QList<QByteArray>{"error Network thread is not initialized"});

    link.start();
    // Unconnected: a message is dropped without any signal; a mark behind it still passes.
    sendOnLink(link, "lost\n");
    passMarkOnLink(link, 1);
    connectLink(link, QStringLiteral("127.0.0.1"), port);
    // Connecting or connected: a second request changes nothing, not even the host.
    connectLink(link, QStringLiteral("127.0.0.2"), port);
    ASSERT_TRUE(waitFor([&] { return events.count("connected") == 1 && server.hasPendingConnections(); }));
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(link.hostAddress(), QStringLiteral("127.0.0.1"));
    QTcpSocket* peer = server.nextPendingConnection();

    sendOnLink(link, "hello\n");
    sendOnLink(link, "again\n");
    passMarkOnLink(link, 2);
    ASSERT_TRUE(waitFor([&] { return events.count("mark 2") == 1 && peer->bytesAvailable() >= 12; }));
    EXPECT_EQ(peer->readAll(), "hello\nagain\n");
    // A mark comes back behind the echoes of the messages asked for before it.
    const QList<QByteArray> afterConnecting = events.events.mid(events.events.indexOf("connected") + 1);
    EXPECT_EQ(afterConnecting, (QList<QByteArray>{"sent hello\n", "sent again\n", "mark 2"}));
    EXPECT_EQ(events.count("mark 1"), 1);
    EXPECT_EQ(events.count("sent lost"), 0);
    EXPECT_EQ(events.count("error"), 1);

    // The keep-alive runs only when asked for, and stops with the connection.
    QMetaObject::invokeMethod(&link, "startKeepAliveTimer", Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([&] { return events.count("sent SNAPSHOTLIST^Default\n") >= 2; }));
    peer->abort();
    ASSERT_TRUE(waitFor([&] { return events.count("disconnected") >= 1; }));
    EXPECT_FALSE(link.isConnected());

    // Unconnected again, the same call connects again; the keep-alive stays off.
    connectLink(link, QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(waitFor([&] { return events.count("connected") == 2; }));
    const int keepAlives = events.count("sent ALIVE");
    QThread::msleep(3 * timings.keepAliveMs);
    QCoreApplication::processEvents();
    EXPECT_EQ(events.count("sent ALIVE"), keepAlives);

    link.stop();
    EXPECT_FALSE(link.isConnected());
}

TEST(TcpClientThreadTest, ARefusedConnectionReportsTheErrorAndTheDrop)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = closed.serverPort();
    closed.close();

    TcpClientThread link;
    LinkEvents events(link);
    link.start();
    connectLink(link, QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(waitFor([&] { return events.count("disconnected") >= 1; }));
    ASSERT_GE(events.events.size(), 2);
    EXPECT_TRUE(events.events.at(0).startsWith("error "));
    EXPECT_EQ(link.socketError(), QAbstractSocket::ConnectionRefusedError);
    link.stop();
}

// However a connection ends, the link reports its loss once: the engine starts one round of
// offline simulation, pause and reconnection per report. What went wrong comes first, as an
// error: the link writes no log line of its own, its receiver logs the failures once.
TEST(TcpClientThreadTest, EachLostConnectionIsReportedOnce)
{
    enum class End
    {
        PeerCloses,
        SaysNothing,
        FallsSilent,
        DroppedOnRequest,
        Refused
    };
    const struct
    {
        const char* name;
        End end;
        const char* error; // the error that comes before the loss; none when empty
    } cases[] = {{"the peer closes", End::PeerCloses, "error "},
                 {"the peer takes the connection and says nothing", End::SaysNothing,
                  "error nothing received for 100 ms"},
                 {"the peer falls silent", End::FallsSilent, "error nothing received for 100 ms"},
                 {"dropped on request", End::DroppedOnRequest, ""},
                 {"refused", End::Refused, "error "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
        const quint16 port = server.serverPort();
        if (c.end == End::Refused) {
            server.close();
        }
        MixerLinkTimings timings;
        timings.watchdogMs = 100;
        LogCapture log;
        TcpClientThread link(timings);
        LinkEvents events(link);
        link.start();
        connectLink(link, QStringLiteral("127.0.0.1"), port);
        if (c.end != End::Refused) {
            ASSERT_TRUE(
                waitFor([&] { return events.count("connected") == 1 && server.hasPendingConnections(); }));
            QTcpSocket* peer = server.nextPendingConnection();
            switch (c.end) {
            case End::PeerCloses:
                peer->close();
                break;
            case End::SaysNothing:
                // The watchdog runs from the connection on.
                break;
            case End::FallsSilent:
                // And is restarted by every chunk received.
                peer->write("hello\n");
                peer->flush();
                break;
            case End::DroppedOnRequest:
                QMetaObject::invokeMethod(&link, "disconnectFromHost", Qt::QueuedConnection);
                break;
            case End::Refused:
                break;
            }
        }
        ASSERT_TRUE(waitFor([&] { return events.count("disconnected") >= 1; }));
        // Time for any late repeat of the same loss to arrive.
        QThread::msleep(300);
        QCoreApplication::processEvents();
        EXPECT_EQ(events.count("disconnected"), 1);
        EXPECT_FALSE(link.isConnected());
        const QByteArray error(c.error);
        if (error.isEmpty()) {
            EXPECT_EQ(events.count("error"), 0);
        } else {
            const int lost = int(events.events.indexOf("disconnected"));
            ASSERT_GE(lost, 1);
            EXPECT_TRUE(events.events.at(lost - 1).startsWith(error))
                << events.events.at(lost - 1).toStdString();
        }
        EXPECT_EQ(log.count(QString()), 0);

        // The next connection's loss is reported again.
        if (c.end == End::DroppedOnRequest) {
            connectLink(link, QStringLiteral("127.0.0.1"), port);
            ASSERT_TRUE(
                waitFor([&] { return events.count("connected") == 2 && server.hasPendingConnections(); }));
            server.nextPendingConnection()->close();
            ASSERT_TRUE(waitFor([&] { return events.count("disconnected") == 2; }));
        }
        link.stop();
    }
}

// The watchdog is the link's thread's: a mixer that goes on answering keeps the link however long
// the thread that drives the models is busy (building a screen, drawing a frame), and what it
// sent meanwhile is handed on as that thread comes back.
TEST(TcpClientThreadTest, AMixerThatAnswersKeepsTheLinkWhileTheModelsThreadIsBusy)
{
    FakeMixerThread mixer("SETS^model^rivob\n", QHostAddress(QHostAddress::LocalHost), 0,
                          [](FakeMixer& fake) { fake.answerKeepAlive = true; });
    FakeMixer& fake = mixer.fake();
    ASSERT_TRUE(fake.listening());
    MixerLinkTimings timings;
    timings.keepAliveMs = 100;
    timings.watchdogMs = 1000;
    TcpClientThread link(timings);
    LinkEvents events(link);
    QByteArray received;
    QObject::connect(&link, &TcpClientThread::messageReceived, &events.here, [&](const QByteArray& bytes) {
        received += bytes;
        link.consumed(bytes.size());
    });
    link.start();
    connectLink(link, QStringLiteral("127.0.0.1"), fake.port());
    sendOnLink(link, "GET /raw HTTP1.1\n\n");
    QMetaObject::invokeMethod(&link, "startKeepAliveTimer", Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([&] { return received.contains("SETS^model^rivob\n"); }));

    const qint64 busyFrom = fake.nowMs();
    fake.send("SETD^i.0.mix^0.5\n");
    QThread::msleep(timings.watchdogMs * 5 / 2);
    ASSERT_TRUE(waitFor([&] { return received.contains("SETD^i.0.mix^0.5\n"); }));
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(events.count("error"), 0);
    EXPECT_EQ(events.count("disconnected"), 0);
    int keptAlive = 0;
    for (const FakeMixer::Line& line : fake.lines()) {
        keptAlive += line.text == "SNAPSHOTLIST^Default" && line.atMs > busyFrom ? 1 : 0;
    }
    EXPECT_GE(keptAlive, 1);
    link.stop();
}
