#include "FakeMixer.h"
#include "FakeMixerClient.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

// The fake keeps the values of its channels and masters as a mixer keeps its settings: what the
// application sends and what the fake says as its own, before any application is connected too,
// each control once at its last value (the preamp's "hw" path as the input's), reported after the
// model line of every connection, ahead of the rest of its dump, and again in answer to "INIT".
TEST(FakeMixerTest, KeepsWhatItIsSentAndToldAndReportsIt)
{
    FakeMixer fake("SETS^model^rivoa\n");
    ASSERT_TRUE(fake.listening());
    fake.openingDump = "MSG^[IONEXA].2:VOMO_DI7\n";
    fake.send("SETS^i.0.instrument^Drums:Kick\nSETD^i.0.mix^0.3\n");
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.held("i.0.mix") == "0.3"; }));

    const QByteArray sent = "SETD^i.0.mix^0.7\nSETD^hw.1.gain^0.4\nSETD^i.1.gain^0.45\nSETD^a.1.mute^1\n"
                            "SETD^m.mix^0.8\nSETD^mgmask^8388608\nSETD^l.0.mix^0.2\nSETD^p.1.mute^1\n"
                            "SETD^f.0.par1^0.5\nSETD^i.99^1\nSETD^x.0.mix^1\nSETD^i.0.mix\n";
    const QByteArray holds = "SETS^i.0.instrument^Drums:Kick\nSETD^i.0.mix^0.7\nSETD^i.1.gain^0.45\n"
                             "SETD^a.1.mute^1\nSETD^m.mix^0.8\nSETD^mgmask^8388608\nSETD^l.0.mix^0.2\n"
                             "SETD^p.1.mute^1\n";
    {
        FakeMixerClient first(fake.port());
        ASSERT_TRUE(first.receivedUpTo("MSG^[IONEXA].2:VOMO_DI7"));
        EXPECT_TRUE(first.received().endsWith(
            "SETS^model^rivoa\nSETS^i.0.instrument^Drums:Kick\nSETD^i.0.mix^0.3\nMSG^[IONEXA].2:VOMO_DI7\n"))
            << first.received().constData();
        first.send(sent + "INIT\nSETD^i.3.mute^1\n");
        ASSERT_TRUE(first.receivedUpTo("SETD^p.1.mute^1"));
        EXPECT_TRUE(first.received().endsWith("MSG^[IONEXA].2:VOMO_DI7\n" + holds))
            << first.received().constData();
    }
    EXPECT_EQ(fake.held("hw.1.gain"), "0.45");
    EXPECT_TRUE(fake.held("f.0.par1").isNull());
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.held("i.3.mute") == "1"; }));

    FakeMixerClient again(fake.port());
    ASSERT_TRUE(again.receivedUpTo("MSG^[IONEXA].2:VOMO_DI7"));
    EXPECT_TRUE(again.received().endsWith("SETS^model^rivoa\n" + holds +
                                          "SETD^i.3.mute^1\nMSG^[IONEXA].2:VOMO_DI7\n"))
        << again.received().constData();
}

// Silent, the fake's network holds what either side writes on the open connection: the mixer runs
// nothing of it and the application receives nothing, until comeBack delivers it in its order (the
// mixer's own line first, then what it runs and answers of the application's). A connection that
// goes meanwhile takes what it held with it (lostWhileSilent), and nothing of it is run.
TEST(FakeMixerTest, ItsSilentNetworkHoldsWhatIsWrittenUntilItIsBackOrTheConnectionGoes)
{
    FakeMixer fake("SETS^model^rivoa\n");
    ASSERT_TRUE(fake.listening());
    fake.answerKeepAlive = true;
    QByteArray lost;
    fake.lostWhileSilent = [&](const QByteArray& bytes) { lost += bytes; };
    const QByteArray before = "SETD^i.0.mix^0.3\nSETD^i.1.mute^0\n";
    fake.send(before);
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "back" : "the connection goes");
        auto client = std::make_unique<FakeMixerClient>(fake.port());
        ASSERT_TRUE(client->receivedUpTo("SETD^i.1.mute^0"));
        client->takeReceived();
        const int connection = fake.connectionCount();

        fake.goSilent();
        const QByteArray written = "SETD^i.0.mix^0.7\nSNAPSHOTLIST^Default\nINIT\n";
        client->send(written);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.heldWhileSilent() == written; }));
        fake.send("SETD^i.1.mute^1\n");
        EXPECT_EQ(fake.held("i.1.mute"), "1") << "the desk's own change is kept at once";
        EXPECT_EQ(fake.held("i.0.mix"), "0.3");
        EXPECT_TRUE(fake.commands(connection).isEmpty());
        EXPECT_TRUE(client->takeReceived().isEmpty());

        if (back) {
            fake.comeBack();
            const QByteArray delivered =
                "SETD^i.1.mute^1\nSNAPSHOTLIST^Default^1\nSETD^i.0.mix^0.7\nSETD^i.1.mute^1\n";
            QByteArray received;
            EXPECT_TRUE(OmbrelTest::waitFor([&] {
                received += client->takeReceived();
                return received.size() >= delivered.size();
            }));
            EXPECT_EQ(received, delivered);
            EXPECT_EQ(fake.commands(connection), QList<QByteArray>({"SETD^i.0.mix^0.7", "INIT"}));
            EXPECT_TRUE(lost.isEmpty());
            fake.send(before);
        } else {
            client.reset();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return lost == written; }));
            EXPECT_TRUE(fake.heldWhileSilent().isEmpty());
            fake.comeBack();
            EXPECT_TRUE(fake.commands(connection).isEmpty());
            EXPECT_EQ(fake.held("i.0.mix"), "0.3");
            FakeMixerClient next(fake.port());
            EXPECT_TRUE(next.receivedUpTo("SETD^i.1.mute^1"));
        }
    }
}
