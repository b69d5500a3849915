// The direct loudspeaker link: its command lines, what reaches a loopback listener, and that the
// thread always ends within a bounded time (connection refused, never answered, peer gone, owner
// stopping or deleting it).

#include "Model/loudspeakers/SpeakerConnect.h"

#include "Patience.h"
#include "common/NetworkTargets.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

using Nestra::SpeakerConnect;

namespace {

const QString Host = QStringLiteral("127.0.42.1");
// Longest a test waits for the link's thread: its own waits are 20 to 300 ms.
constexpr int BoundMs = OmbrelTest::patientMs(2000);

SpeakerConnect::Timings quick()
{
    SpeakerConnect::Timings timings;
    timings.connectTimeoutMs = 300;
    return timings;
}

// A listener on a fresh loopback address that collects the lines of the one link it accepts.
class Listener
{
public:
    Listener()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress(Host), 0)) << m_server.errorString().toStdString();
    }

    quint16 port() const { return m_server.serverPort(); }

    bool accept()
    {
        if (!m_server.waitForNewConnection(BoundMs)) {
            return false;
        }
        m_peer.reset(m_server.nextPendingConnection());
        return m_peer != nullptr;
    }

    // The next count lines (without line ends), or fewer when they do not come in time.
    QList<QByteArray> lines(int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_received.count('\n') < count && clock.elapsed() < BoundMs) {
            if (m_peer->waitForReadyRead(50)) {
                m_received += m_peer->readAll();
            }
        }
        QList<QByteArray> result;
        while (result.size() < count && m_received.contains('\n')) {
            const int end = m_received.indexOf('\n');
            result.append(m_received.left(end));
            m_received.remove(0, end + 1);
        }
        return result;
    }

    // True when the link closed its end.
    bool closedByLink()
    {
        QElapsedTimer clock;
        clock.start();
        while (m_peer->state() == QAbstractSocket::ConnectedState && clock.elapsed() < BoundMs) {
            m_peer->waitForReadyRead(50);
            m_received += m_peer->readAll();
        }
        return m_peer->state() != QAbstractSocket::ConnectedState;
    }

    QByteArray unread() { return m_received + m_peer->readAll(); }
    QTcpSocket& peer() { return *m_peer; }

private:
    QTcpServer m_server;
    std::unique_ptr<QTcpSocket> m_peer;
    QByteArray m_received;
};

bool waitUntil(const std::function<bool()>& condition, int ms = BoundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > OmbrelTest::patientMs(ms)) {
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}

} // namespace

TEST(SpeakerConnect, CommandLines)
{
    const std::pair<double, const char*> gains[] = {
        {-6.5, "-6.5"}, {0.1234567, "0.123457"}, {0.0, "0"},
        {-80, "-80"},   {1e-7, "1e-07"},         {123456789.0, "1.23457e+08"},
    };
    for (const auto& [value, text] : gains) {
        EXPECT_EQ(SpeakerConnect::outputGainCommand(value),
                  QByteArray("@set^//Node/Output Gain/Channel_1_Gain^") + text)
            << value;
    }
    EXPECT_EQ(SpeakerConnect::outputMuteCommand(true), "@set^//Node/Output Gain/Channel_1_Mute^On");
    EXPECT_EQ(SpeakerConnect::outputMuteCommand(false), "@set^//Node/Output Gain/Channel_1_Mute^Off");
}

TEST(SpeakerConnect, CarriesQueuedCommandsAsLinesInOrderAndStopsWithinABoundedTime)
{
    Listener listener;
    SpeakerConnect link(Host, listener.port(), quick());
    EXPECT_EQ(link.objectName(), "speaker link");
    // Queued before the connection exists: kept until it does.
    link.setOutputGain(-6.5);
    link.setOutputMute(true);
    ASSERT_TRUE(listener.accept());
    ASSERT_TRUE(waitUntil([&] { return link.isConnected(); }));
    link.setOutputGain(0.1234567);
    link.setOutputMute(false);

    EXPECT_EQ(listener.lines(4), (QList<QByteArray>{"@set^//Node/Output Gain/Channel_1_Gain^-6.5",
                                                    "@set^//Node/Output Gain/Channel_1_Mute^On",
                                                    "@set^//Node/Output Gain/Channel_1_Gain^0.123457",
                                                    "@set^//Node/Output Gain/Channel_1_Mute^Off"}));
    // What the loudspeaker answers is read and dropped without disturbing the link.
    listener.peer().write(QByteArray(40000, 'x') + "\n@OK\n");
    listener.peer().flush();
    link.setOutputGain(-3);
    EXPECT_EQ(listener.lines(1), QList<QByteArray>{"@set^//Node/Output Gain/Channel_1_Gain^-3"});

    QElapsedTimer clock;
    clock.start();
    link.stop();
    EXPECT_LT(clock.elapsed(), BoundMs);
    EXPECT_TRUE(link.isFinished());
    EXPECT_TRUE(link.isStopped());
    EXPECT_FALSE(link.isConnected());
    EXPECT_TRUE(listener.closedByLink());

    // After the end nothing more is sent; the command stays queued.
    link.setOutputGain(1);
    QThread::msleep(50);
    EXPECT_EQ(link.pendingCommands(), 1);
    EXPECT_EQ(listener.unread(), "");
}

TEST(SpeakerConnect, TheControlPortIsANetworkTarget)
{
    Listener listener;
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::ControlPort, std::to_string(listener.port()));
    SpeakerConnect link(Host);
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::ControlPort);
    EXPECT_EQ(link.port(), listener.port());
    ASSERT_TRUE(listener.accept());
    link.setOutputMute(false);
    EXPECT_EQ(listener.lines(1), QList<QByteArray>{"@set^//Node/Output Gain/Channel_1_Mute^Off"});
    EXPECT_EQ(SpeakerConnect(Host, SpeakerConnect::DefaultPort, quick()).port(), 3804);
}

TEST(SpeakerConnect, CommandsFromSeveralThreadsAllArriveWhole)
{
    Listener listener;
    SpeakerConnect::Timings timings = quick();
    timings.receiveWaitMs = 1;
    SpeakerConnect link(Host, listener.port(), timings);
    ASSERT_TRUE(listener.accept());

    constexpr int Threads = 4;
    constexpr int PerThread = 25;
    std::vector<std::thread> callers;
    callers.reserve(Threads);
    for (int t = 0; t < Threads; ++t) {
        callers.emplace_back([&link, t] {
            for (int i = 0; i < PerThread; ++i) {
                link.setOutputGain(t * 1000 + i);
                (void)link.isConnected();
            }
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    const QList<QByteArray> lines = listener.lines(Threads * PerThread);
    ASSERT_EQ(lines.size(), Threads * PerThread);
    // Every line whole, and each caller's commands in the order it gave them.
    std::vector<int> next(Threads, 0);
    for (const QByteArray& line : lines) {
        ASSERT_TRUE(line.startsWith("@set^//Node/Output Gain/Channel_1_Gain^")) << line.toStdString();
        const int value = line.mid(line.lastIndexOf('^') + 1).toInt();
        EXPECT_EQ(value % 1000, next[value / 1000]++) << line.toStdString();
    }
}

// Each way the link ends by itself, with nothing sent and its state Ended.
TEST(SpeakerConnect, EndsByItselfWhenTheLoudspeakerCannotBeReachedOrGoes)
{
    {
        // Refused: nobody listens on the port any more.
        quint16 port = 0;
        {
            QTcpServer gone;
            ASSERT_TRUE(gone.listen(QHostAddress(Host), 0));
            port = gone.serverPort();
        }
        SpeakerConnect link(Host, port, quick());
        link.setOutputGain(-6.5);
        EXPECT_TRUE(link.wait(BoundMs));
        EXPECT_TRUE(link.isStopped());
        EXPECT_EQ(link.pendingCommands(), 1) << "nothing was sent";
    }
    {
        // The loudspeaker closes the connection.
        Listener listener;
        SpeakerConnect link(Host, listener.port(), quick());
        ASSERT_TRUE(listener.accept());
        ASSERT_TRUE(waitUntil([&] { return link.isConnected(); }));
        listener.peer().disconnectFromHost();
        EXPECT_TRUE(link.wait(BoundMs));
        EXPECT_TRUE(link.isStopped());
    }
}

namespace {

// A listening socket whose one-place accept queue is already full: a further connection is
// never answered, so connecting to it waits until it gives up.
class SilentListener
{
public:
    SilentListener()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        ::inet_pton(AF_INET, "127.0.42.2", &address.sin_addr);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        m_port = ntohs(address.sin_port);
        // Fill the accept queue with connections nobody takes.
        for (int i = 0; i < 2; ++i) {
            m_fillers.emplace_back(std::make_unique<QTcpSocket>());
            m_fillers.back()->connectToHost(QStringLiteral("127.0.42.2"), m_port);
            m_fillers.back()->waitForConnected(200);
        }
    }
    ~SilentListener()
    {
        m_fillers.clear();
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
};

} // namespace

TEST(SpeakerConnect, AConnectionNeverAnsweredEndsAtItsTimeoutOrWhenStopped)
{
    SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    {
        SpeakerConnect::Timings timings;
        timings.connectTimeoutMs = 200;
        QElapsedTimer clock;
        clock.start();
        SpeakerConnect link(QStringLiteral("127.0.42.2"), silent.port(), timings);
        link.setOutputMute(true);
        ASSERT_TRUE(link.wait(BoundMs));
        EXPECT_GE(clock.elapsed(), 150) << "it waited for the connection";
        EXPECT_TRUE(link.isStopped());
        EXPECT_EQ(link.pendingCommands(), 1);
    }
    {
        // The owner need not wait out the timeout.
        SpeakerConnect::Timings timings;
        timings.connectTimeoutMs = 600000;
        auto link = std::make_unique<SpeakerConnect>(QStringLiteral("127.0.42.2"), silent.port(), timings);
        QThread::msleep(100);
        EXPECT_EQ(link->state(), SpeakerConnect::State::Connecting);
        QElapsedTimer clock;
        clock.start();
        link.reset();
        EXPECT_LT(clock.elapsed(), BoundMs);
    }
}

TEST(SpeakerConnect, DeletingALiveLinkStopsAndJoinsItsThread)
{
    Listener listener;
    auto link = std::make_unique<SpeakerConnect>(Host, listener.port(), quick());
    ASSERT_TRUE(listener.accept());
    ASSERT_TRUE(waitUntil([&] { return link->isConnected(); }));
    link->setOutputGain(-1);
    EXPECT_EQ(listener.lines(1).size(), 1);

    QElapsedTimer clock;
    clock.start();
    link.reset(); // a running QThread destroyed would end the process
    EXPECT_LT(clock.elapsed(), BoundMs);
    EXPECT_TRUE(listener.closedByLink());
}
