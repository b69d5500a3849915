// The fake mixer program (ombrel-fake-mixer) told through its standard input, as the pipe of
// scripts/try.sh feeds it, and an application's side of its connection as bare lines.

#include "FakeMixerClient.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

#include <optional>

namespace {

// The program on a free port of 127.0.0.1; ended (and waited for) when destroyed.
class FakeMixerProgram
{
public:
    FakeMixerProgram()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(OMBREL_FAKE_MIXER),
                        {QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                         QStringLiteral("0"), QStringLiteral("--discovery-port"), QStringLiteral("0"),
                         QStringLiteral("--engines"), QStringLiteral("never")});
        const QRegularExpressionMatch banner =
            QRegularExpression(QStringLiteral("^fake rivoc mixer on 127\\.0\\.0\\.1:(\\d+),"))
                .match(readLine());
        m_port = banner.hasMatch() ? quint16(banner.captured(1).toUInt()) : 0;
    }
    ~FakeMixerProgram()
    {
        m_process.closeWriteChannel();
        m_process.terminate();
        if (!m_process.waitForFinished(OmbrelTest::patientMs(3000))) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

    quint16 port() const { return m_port; }
    // One line for its standard input and the line it prints for it.
    QString ask(const QByteArray& line)
    {
        m_process.write(line + '\n');
        return readLine();
    }
    // Waits until it prints the line; false when it does not.
    bool printed(const QString& line)
    {
        for (QString next = readLine(); !next.isNull(); next = readLine()) {
            if (next == line) {
                return true;
            }
        }
        return false;
    }

private:
    // The next line it prints (trimmed), or a null text when none comes in time.
    QString readLine()
    {
        if (!OmbrelTest::waitFor([this] { return m_process.canReadLine(); })) {
            return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace

// "silent" is a Wi-Fi outage with the connection open: what the application writes meanwhile is
// held on the way, unread (not even the keep-alive or "INIT" is answered), the line typed is kept
// as the desk's own and held too, and a new connection is refused. At "back" what was held is
// delivered in its order: the typed line goes out, and the mixer runs and answers what it was
// written, as a network holds what is written on a connection that stays open.
TEST(FakeMixerProgramTest, SilentHoldsWhatIsWrittenAndDeliversItInItsOrderAtBack)
{
    FakeMixerProgram mixer;
    ASSERT_NE(mixer.port(), 0);
    FakeMixerClient client(mixer.port());
    ASSERT_TRUE(client.receivedUpTo("SETS^model^rivoc"));
    client.send("SETD^i.0.mix^0.5\n");
    ASSERT_TRUE(mixer.printed(QStringLiteral("< SETD^i.0.mix^0.5")));
    client.takeReceived();

    EXPECT_TRUE(mixer.ask("silent").startsWith(QLatin1String("(silent: ")));
    client.send("SETD^i.0.mix^0.9\nSNAPSHOTLIST^Default\nINIT\n");
    EXPECT_EQ(mixer.ask("SETD^i.1.mute^1"),
              QStringLiteral("(silent: held on the way until \"back\", what it sets is kept)"));
    const QString holding = QStringLiteral("connected, silent with 3 line(s) held, 1 line(s) received, 0 "
                                           "keep-alive request(s)");
    QString status;
    EXPECT_TRUE(OmbrelTest::waitFor([&] { return (status = mixer.ask("status")) == holding; }))
        << status.toStdString();
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, mixer.port());
    EXPECT_TRUE(
        OmbrelTest::waitFor([&] { return refused.error() == QAbstractSocket::ConnectionRefusedError; }));
    EXPECT_EQ(client.takeReceived(), QByteArray()) << "sent through the silent network";

    // Read at once, in its order, before the word is answered.
    EXPECT_EQ(mixer.ask("back"), QStringLiteral("< SETD^i.0.mix^0.9"));
    ASSERT_TRUE(mixer.printed(QStringLiteral("< INIT")));
    ASSERT_TRUE(
        mixer.printed(QStringLiteral("(back: what was held is delivered, and new connections are taken)")));
    const QByteArray delivered =
        "SETD^i.1.mute^1\nSNAPSHOTLIST^Default^1\nSETD^i.0.mix^0.9\nSETD^i.1.mute^1\n";
    QByteArray received;
    EXPECT_TRUE(OmbrelTest::waitFor([&] {
        received += client.takeReceived();
        return received.size() >= delivered.size();
    }));
    EXPECT_EQ(received, delivered);
    EXPECT_EQ(mixer.ask("status"), QStringLiteral("connected, 3 line(s) received, 1 keep-alive request(s)"));
}

// A connection that goes while the network is silent takes what it held with it: the mixer never
// reads it (each line is printed with "x"), and the next connection, after "back", reports what the
// mixer held before the silence.
TEST(FakeMixerProgramTest, WhatTheSilentNetworkHeldIsLostWithTheConnection)
{
    FakeMixerProgram mixer;
    ASSERT_NE(mixer.port(), 0);
    std::optional<FakeMixerClient> dropped(mixer.port());
    ASSERT_TRUE(dropped->receivedUpTo("SETS^model^rivoc"));
    dropped->send("SETD^i.0.mix^0.5\n");
    ASSERT_TRUE(mixer.printed(QStringLiteral("< SETD^i.0.mix^0.5")));

    EXPECT_TRUE(mixer.ask("silent").startsWith(QLatin1String("(silent: ")));
    dropped->send("SETD^i.0.mix^0.9\nSNAPSHOTLIST^Default\nSETD^i.2.mute^1\n");
    const QString holding = QStringLiteral("connected, silent with 3 line(s) held, 1 line(s) received, 0 "
                                           "keep-alive request(s)");
    QString status;
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return (status = mixer.ask("status")) == holding; }))
        << status.toStdString();
    dropped.reset();
    ASSERT_TRUE(mixer.printed(QStringLiteral("x SETD^i.0.mix^0.9")));
    ASSERT_TRUE(mixer.printed(QStringLiteral("x SETD^i.2.mute^1")));

    mixer.ask("back");
    FakeMixerClient after(mixer.port());
    ASSERT_TRUE(after.receivedUpTo("SETD^i.0.mix^0.5"));
    EXPECT_FALSE(after.received().contains("i.2.mute")) << after.received().constData();
    ASSERT_TRUE(mixer.printed(QStringLiteral("< GET /raw HTTP1.1")));
    EXPECT_EQ(mixer.ask("status"), QStringLiteral("connected, 1 line(s) received, 0 keep-alive request(s)"));
}

// A word said twice or out of turn changes nothing: silent again keeps its address and port, and
// back listens on them.
TEST(FakeMixerProgramTest, SilentTwiceComesBackOnItsPortAndBackAloneIsRefused)
{
    FakeMixerProgram mixer;
    ASSERT_NE(mixer.port(), 0);
    EXPECT_EQ(mixer.ask("back"), QStringLiteral("(not silent)"));
    EXPECT_TRUE(mixer.ask("silent").startsWith(QLatin1String("(silent: ")));
    EXPECT_EQ(mixer.ask("silent"), QStringLiteral("(already silent)"));
    EXPECT_EQ(mixer.ask("back"),
              QStringLiteral("(back: what was held is delivered, and new connections are taken)"));
    FakeMixerClient client(mixer.port());
    EXPECT_TRUE(client.receivedUpTo("SETS^model^rivoc"));
}

// "restart" is a power blip: the connection closes, and the next one's dump holds none of what
// the mixer held before but each of its controls at its power-on value (a text empty, a pan at
// its centre, any other number 0), and what it is told after.
TEST(FakeMixerProgramTest, RestartClosesTheConnectionAndReportsEveryControlAtPowerOn)
{
    FakeMixerProgram mixer;
    ASSERT_NE(mixer.port(), 0);
    FakeMixerClient before(mixer.port());
    ASSERT_TRUE(before.receivedUpTo("SETS^model^rivoc"));
    before.send("SETD^i.0.mix^0.5\nSETD^i.0.pan^0.2\nSETS^i.0.instrument^Vocal:Male\nSETD^m.mix^0.7\n");
    ASSERT_TRUE(mixer.printed(QStringLiteral("< SETD^m.mix^0.7")));
    const QString restarted = QStringLiteral("(restarted: every control it has is at its power-on value)");
    const QString said = mixer.ask("restart");
    EXPECT_TRUE(said == restarted || mixer.printed(restarted)) << said.toStdString();
    mixer.ask("SETD^i.1.mute^1");
    FakeMixerClient after(mixer.port());
    ASSERT_TRUE(after.receivedUpTo("SETD^i.1.mute^1"));
    EXPECT_TRUE(after.received().endsWith("SETS^model^rivoc\nSETD^i.0.mix^0\nSETD^i.0.pan^0.5\n"
                                          "SETS^i.0.instrument^\nSETD^m.mix^0\nSETD^i.1.mute^1\n"))
        << after.received().constData();
}
