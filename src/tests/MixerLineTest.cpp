#include "Model/mixer/MixerLine.h"
#include "LogCapture.h"
#include "Model/SafeFileName.h"
#include "Model/mixer/IoNexaSetup.h"
#include "Model/mixer/MixerChModel.h"

#include <gtest/gtest.h>

using namespace Nestra;

TEST(IoNexaSetupTest, LineForIndexTwoIsExactlyTheBytesTheMixerExpects)
{
    QString error;
    const QByteArray line =
        IoNexaSetup::line(2, "rivob", {QStringLiteral("net"), QStringLiteral("pw"), 2}, &error);
    EXPECT_EQ(
        line.toHex(' '),
        QByteArray(
            "49 4f 4e 45 58 41 5e 32 3a c2 80 72 69 76 6f 62 3a 32 c2 81 6e 65 74 2c 70 77 2c 77 70 61"));
    EXPECT_TRUE(error.isEmpty());
}

TEST(IoNexaSetupTest, SecurityWords)
{
    const struct
    {
        int security;
        const char* word;
    } cases[] = {{0, "open"}, {1, "wep"}, {2, "wpa"}, {3, "wpa"}, {-1, "wpa"}};
    for (const auto& c : cases) {
        EXPECT_EQ(IoNexaSetup::securityWord(c.security), QByteArray(c.word)) << c.security;
    }
}

TEST(IoNexaSetupTest, NetworkTextsThatWouldShiftTheFieldsAreRefused)
{
    const struct
    {
        const char* ssid;
        const char* passPhrase;
        const char* error; // part of the message; empty when accepted
    } cases[] = {
        {"home net", "secret pass", ""},
        {"caf\xc3\xa9", "p\xc3\xa4ss", ""},
        {"a,b", "pw", "network name \"a,b\" cannot be sent to the mixer: it contains \",\""},
        {"a^b", "pw", "contains \"^\""},
        {"a\nb", "pw", "contains a line break"},
        {"a\rb", "pw", "contains a carriage return"},
        {"net", "p,w", "pass phrase cannot be sent"},
        {"net", "p^w", "pass phrase cannot be sent"},
        {"net", "p\nw", "pass phrase cannot be sent"},
    };
    for (const auto& c : cases) {
        QString error;
        const QByteArray line = IoNexaSetup::line(
            0, "rivoa", {QString::fromUtf8(c.ssid), QString::fromUtf8(c.passPhrase), 2}, &error);
        if (*c.error) {
            EXPECT_TRUE(line.isEmpty()) << c.ssid << " / " << c.passPhrase;
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
            // A pass phrase is a secret: it never appears in the message.
            EXPECT_FALSE(error.contains(QString::fromUtf8(c.passPhrase)));
        } else {
            EXPECT_TRUE(line.endsWith(QByteArray(c.passPhrase) + ",wpa")) << line.constData();
        }
    }
}

TEST(MixerLineTest, NumbersAreWrittenWithSixSignificantFigures)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0.5, "0.5"}, {1.0, "1"}, {0.123456789, "0.123457"}, {0.00001, "1e-05"}, {0.0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MixerLine::setNumber("i.3.mix", c.value), QByteArray("SETD^i.3.mix^") + c.text);
    }
}

TEST(MixerLineTest, TextsAndPresetNamesThatBreakTheLineAreRefused)
{
    QString error;
    EXPECT_EQ(MixerLine::setText("i.2.name", QStringLiteral("Kick, left"), &error),
              QByteArray("SETS^i.2.name^Kick, left"));
    for (const char* bad : {"Ki^ck", "Ki\nck", "Ki\rck"}) {
        error.clear();
        EXPECT_TRUE(MixerLine::setText("i.2.name", QString::fromUtf8(bad), &error).isEmpty());
        EXPECT_TRUE(error.startsWith(QStringLiteral("The name"))) << error.toStdString();
    }

    EXPECT_EQ(MixerLine::writeUserPreset("ch", "Mine", "{\"a\":1}", &error),
              QByteArray("WRITEPRESET^ch^u:Mine^{\"a\":1}"));
    error.clear();
    EXPECT_TRUE(MixerLine::writeUserPreset("ch", "Mi^ne", "{}", &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("preset name")));
    error.clear();
    EXPECT_TRUE(MixerLine::writeUserPreset("ch", "Mine", "{\"a\":\"x^y\"}", &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("data of preset \"Mine\"")));
}

TEST(MixerLineTest, StripRefusesAUserNameTheLineCannotCarry)
{
    LogCapture log;
    MixerChModel strip;
    strip.setChannelIndex(2);
    strip.setUserName(QStringLiteral("Vocal"), true, false);
    strip.setUserName(QStringLiteral("Lead^Vocal"));
    EXPECT_EQ(strip.userName(), QStringLiteral("Vocal"));
    EXPECT_TRUE(log.containsIn("ombrel.mixer",
                               QStringLiteral("The name \"Lead^Vocal\" cannot be sent to the mixer")));
}

TEST(SafeFileNameTest, OnlyPlainNamesPass)
{
    for (const char* good : {"D123", "Vocal Mic 2", "Caf\xc3\xa9", "a.b"}) {
        EXPECT_TRUE(SafeFileName::isSafe(QString::fromUtf8(good))) << good;
    }
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "a\tb"}) {
        EXPECT_FALSE(SafeFileName::isSafe(QString::fromUtf8(bad))) << bad;
    }
    EXPECT_FALSE(SafeFileName::isSafe(QString(256, QLatin1Char('x'))));
}
