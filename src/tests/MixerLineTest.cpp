/*
 * Pins the text lines sent to the mixer, comparing what the builders return with literal bytes. A
 * builder joins a command word and its arguments with "^"; a text that would break that framing
 * gives an empty line and a message in the caller's error string. The network setup line has a
 * comma-separated part as well, so its rules are stricter. The last tests carry the same refusal
 * up to a channel strip and check which names may be used for files.
 */
#include "MixerLink/MixerLine.h"
#include "LogCapture.h"
#include "MixerLink/IoNexaSetup.h"
#include "Model/mixer/MixerChModel.h"
#include "SafeFileName.h"
#include "WpaPassPhraseCases.h"

#include <gtest/gtest.h>

using namespace Nestra;

// The comparison is in hex because two separators are invisible: c2 80 and c2 81 are U+0080 and
// U+0081 in UTF-8. Read in order, the bytes are IONEXA, "^", the index 2, ":", U+0080, rivob, ":",
// the index again, U+0081, then net,password,wpa.
TEST(IoNexaSetupTest, LineForIndexTwoIsExactlyTheBytesTheMixerExpects)
{
    QString error;
    const QByteArray line =
        IoNexaSetup::line(2, "rivob", {QStringLiteral("net"), QStringLiteral("password"), 2}, &error);
    EXPECT_EQ(line.toHex(' '),
              QByteArray("49 4f 4e 45 58 41 5e 32 3a c2 80 72 69 76 6f 62 3a 32 c2 81 6e 65 74 2c "
                         "70 61 73 73 77 6f 72 64 2c 77 70 61"));
    EXPECT_TRUE(error.isEmpty());
}

TEST(IoNexaSetupTest, SecurityWords)
{
    // 0 and 1 have words of their own; the other values tried, even -1, give "wpa", so an unknown
    // value does not turn into an open network.
    const struct
    {
        int security;
        const char* word;
    } cases[] = {{0, "open"}, {1, "wep"}, {2, "wpa"}, {3, "wpa"}, {-1, "wpa"}};
    for (const auto& c : cases) {
        EXPECT_EQ(IoNexaSetup::securityWord(c.security), QByteArray(c.word)) << c.security;
    }
}

// The network part is name, pass phrase and security word split by commas. A name "a,b" with the
// pass phrase "pw" would read as a,b,pw,open: four fields instead of three, with "b" taken for the
// pass phrase.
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
    // With no security any pass phrase would do: only the line's own fields matter.
    for (const auto& c : cases) {
        // Declared inside the loop so that a message from an earlier row cannot satisfy the check
        // of this one.
        QString error;
        const QByteArray line = IoNexaSetup::line(
            0, "rivoa", {QString::fromUtf8(c.ssid), QString::fromUtf8(c.passPhrase), 0}, &error);
        if (*c.error) {
            EXPECT_TRUE(line.isEmpty()) << c.ssid << " / " << c.passPhrase;
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
            // A pass phrase is a secret: it never appears in the message.
            EXPECT_FALSE(error.contains(QString::fromUtf8(c.passPhrase)));
        } else {
            // Accepted text goes out as its UTF-8 bytes, without escaping, so the line must end
            // with the pass phrase exactly as written in the table.
            EXPECT_TRUE(line.endsWith(QByteArray(c.passPhrase) + ",open")) << line.constData();
        }
    }
}

// The mixer's I/O devices join the network as the loudspeakers do: each WPA2 pass phrase of the
// table the screens are tried with goes into the line as it is, or the line is refused, naming
// the character or the length and the rule.
TEST(IoNexaSetupTest, AWpa2PassPhraseFollowsTheLoudspeakersRule)
{
    const OmbrelTest::WpaPassPhraseTable table = OmbrelTest::WpaPassPhraseTable::read();
    // An empty table would let the loop pass without checking anything, so the test stops here
    // instead.
    ASSERT_FALSE(table.cases.empty());
    for (const OmbrelTest::WpaPassPhraseCase& c : table.cases) {
        SCOPED_TRACE(c.tag);
        QString error;
        const QByteArray line = IoNexaSetup::line(0, "rivoa", {QStringLiteral("Stage"), c.pwd, 2}, &error);
        // An empty culprit marks a pass phrase that must be accepted; otherwise it holds the part
        // of the message that says what is wrong.
        if (c.culprit.isEmpty()) {
            // The escape \x80 ends at the "r" of rivoa because that is no hex digit. A device name
            // starting with a to f would be swallowed by the escape, and the literal would have to
            // be split there.
            EXPECT_EQ(line, "IONEXA^0:\xc2\x80rivoa:0\xc2\x81Stage," + c.pwd.toUtf8() + ",wpa");
            EXPECT_EQ(error, QString());
        } else {
            EXPECT_EQ(line, QByteArray());
            EXPECT_EQ(error, "The Wi-Fi network cannot be sent to the mixer's I/O devices: the password " +
                                 c.culprit + table.rule);
        }
    }
}

TEST(MixerLineTest, EveryBuilderWritesExactlyTheBytesOfItsCommand)
{
    QString error;
    // Arguments keep their "^" even when empty, as in "SETS^i.2.instrument^", while a command
    // without arguments has none, as in "MEDIA_PLAY". Reading and writing a preset marks its name
    // with "f:" or "u:"; renaming and deleting send the bare name.
    const struct
    {
        QByteArray built;
        const char* bytes;
    } cases[] = {
        {MixerLine::setNumber("i.3.mix", 0.5), "SETD^i.3.mix^0.5"},
        {MixerLine::setNumber("m.mix", 0.7647058824), "SETD^m.mix^0.764706"},
        {MixerLine::setValue("i.0.mgmask", "12"), "SETD^i.0.mgmask^12"},
        {MixerLine::setValue("settings.ioNexa", "1"), "SETD^settings.ioNexa^1"},
        {MixerLine::setText("i.2.name", QStringLiteral("Kick, low"), &error), "SETS^i.2.name^Kick, low"},
        {MixerLine::command(MixerWord::SetText, {"i.2.instrument", {}}), "SETS^i.2.instrument^"},
        {MixerLine::presetList(QStringLiteral("fxrev")), "PRESETLIST^fxrev"},
        {MixerLine::readPreset(QStringLiteral("ch"), QStringLiteral("Vocal"), true), "READPRESET^ch^f:Vocal"},
        {MixerLine::readPreset(QStringLiteral("eqch"), QStringLiteral("Mine"), false),
         "READPRESET^eqch^u:Mine"},
        {MixerLine::writeUserPreset(QStringLiteral("ch"), QStringLiteral("Mine"), "{\"a\":1}", &error),
         "WRITEPRESET^ch^u:Mine^{\"a\":1}"},
        {MixerLine::renamePreset(QStringLiteral("ch"), QStringLiteral("Old"), QStringLiteral("New")),
         "RENAMEPRESET^ch^Old^New"},
        {MixerLine::deletePreset(QStringLiteral("gate"), QStringLiteral("Mine")), "DELETEPRESET^gate^Mine"},
        {MixerLine::command(MixerWord::MediaPlay), "MEDIA_PLAY"},
        {MixerLine::command(MixerWord::MediaPause), "MEDIA_PAUSE"},
        {MixerLine::command(MixerWord::MediaStop), "MEDIA_STOP"},
        {MixerLine::command(MixerWord::MediaNext), "MEDIA_NEXT"},
        {MixerLine::command(MixerWord::MediaPrevious), "MEDIA_PREV"},
        {MixerLine::command(MixerWord::RecordToggle), "RECTOGGLE"},
        {MixerLine::command(MixerWord::MediaGetPlayLists), "MEDIA_GET_PLISTS"},
        {MixerLine::command(MixerWord::MediaGetPlayListTracks, {"~all~"}), "MEDIA_GET_PLIST_TRACKS^~all~"},
        {MixerLine::command(MixerWord::MediaSwitchTrack, {"Set 1", "Intro"}),
         "MEDIA_SWITCH_TRACK^Set 1^Intro"},
        {MixerLine::command(MixerWord::UsbMounts), "USBMOUNTS"},
        {MixerLine::command(MixerWord::Alive), "ALIVE"},
        {MixerLine::command(MixerWord::SnapshotList, {"Default"}), "SNAPSHOTLIST^Default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, QByteArray(c.bytes));
    }
    // The rows for the strip name and the written preset share this string, so it stays empty only
    // if neither left a message.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST(MixerLineTest, WordsReadOnTheWayInAreSpelledAsTheMixerSendsThem)
{
    const struct
    {
        MixerWord word;
        const char* spelling;
    } cases[] = {
        {MixerWord::Meters, "VU2"},       {MixerWord::Spectrum, "RTA"},
        {MixerWord::PlayLists, "PLISTS"}, {MixerWord::PlayListTracks, "PLIST_TRACKS"},
        {MixerWord::Message, "MSG"},      {MixerWord::UpdatePlayList, "UPDATE_PLAYLIST"},
        {MixerWord::IoNexa, "IONEXA"},    {MixerWord::SnapshotList, "SNAPSHOTLIST"},
    };
    // The lead is the spelling plus "^", for example "VU2^", so it matches the whole word and not
    // a longer one that starts alike.
    for (const auto& c : cases) {
        EXPECT_EQ(mixerWordSpelling(c.word), QByteArray(c.spelling));
        EXPECT_EQ(mixerWordLead(c.word), QByteArray(c.spelling) + '^');
    }
}

TEST(MixerLineTest, NumbersAreWrittenWithSixSignificantFigures)
{
    // The form is that of printf's %g: 0.123456789 is rounded to 0.123457, 1.0 loses its decimals
    // and 0.00001 switches to the exponent form 1e-05.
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
    // A comma is fine here, unlike in the network setup line, because these commands split their
    // fields at "^" alone.
    EXPECT_EQ(MixerLine::setText("i.2.name", QStringLiteral("Kick, left"), &error),
              QByteArray("SETS^i.2.name^Kick, left"));
    for (const char* bad : {"Ki^ck", "Ki\nck", "Ki\rck"}) {
        error.clear();
        EXPECT_TRUE(MixerLine::setText("i.2.name", QString::fromUtf8(bad), &error).isEmpty());
        EXPECT_TRUE(error.startsWith(QStringLiteral("The name"))) << error.toStdString();
    }

    EXPECT_EQ(MixerLine::writeUserPreset("ch", "Mine", "{\"a\":1}", &error),
              QByteArray("WRITEPRESET^ch^u:Mine^{\"a\":1}"));
    // The string is emptied before each refusal so that the message found afterwards must come
    // from that call.
    error.clear();
    EXPECT_TRUE(MixerLine::writeUserPreset("ch", "Mi^ne", "{}", &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("preset name")));
    error.clear();
    // The preset data is checked as well as the name: a "^" inside a JSON string would split the
    // line just the same. The message says which of the two was at fault.
    EXPECT_TRUE(MixerLine::writeUserPreset("ch", "Mine", "{\"a\":\"x^y\"}", &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("data of preset \"Mine\"")));
}

TEST(MixerLineTest, StripRefusesAUserNameTheLineCannotCarry)
{
    // Created before the strip so that the capture is already running when the name is refused;
    // setUserName is given no error string here, so the log is where the reason shows.
    LogCapture log;
    MixerChModel strip;
    strip.setChannelIndex(2);
    // Gives the strip a known name first, so the test can tell a kept name from one that was
    // emptied.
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
    // Refused are the empty name, the two directory names, both kinds of slash, a colon and a
    // control character. Dots as such are allowed: "a.b" passes, while "." and ".." do not.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "a\tb"}) {
        EXPECT_FALSE(SafeFileName::isSafe(QString::fromUtf8(bad))) << bad;
    }
    // The 256 letters are harmless one by one, so length alone is the reason for this refusal.
    EXPECT_FALSE(SafeFileName::isSafe(QString(256, QLatin1Char('x'))));
}
