// What a test loudspeaker keeps and reads: its identity and settings files, written through the
// checked writer and read back or refused with the reason, the settings written at most once per
// delay however often they change, and the version an image carries.

#include "LoudspeakerIdentity.h"
#include "FirmwareImage.h"
#include "FuzzCorpus.h"
#include "LoudspeakerSettings.h"
#include "SettingsKeeper.h"
#include "TestLoudspeakerFuzzCheck.h"

#include "common/AtomicFileWriter.h"
#include "ostrel3/wire/UuidText.h"

#include <gtest/gtest.h>

#include <boost/uuid/uuid.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

using OmbrelTest::FirmwareImage;
using OmbrelTest::LoudspeakerIdentity;
using OmbrelTest::LoudspeakerSettings;
using OmbrelTest::SettingsKeeper;

namespace {

// Written in the lower-case form without braces that UuidToText is expected to return, so the
// tests can compare the text directly.
const std::string Guid = "3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69";

class LoudspeakerIdentityFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/ombrel-identity-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_path = m_folder + "/left-main.json";
    }
    void TearDown() override
    {
        // The fault is set on the writer class and not on an object, so one left behind could
        // reach the next test in this process.
        Ombrel::AtomicFileWriter::clearFault();
        std::filesystem::remove_all(m_folder);
    }

    // Goes round the checked writer on purpose, so that text no Save would produce can be put in
    // the file. The temporary stream closes at the end of the statement, and the bytes are there
    // before Load opens the file.
    void Write(const std::string& text) { std::ofstream(m_path, std::ios::binary) << text; }
    std::string Read() const
    {
        std::ifstream file(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::string m_folder;
    std::string m_path;
};

LoudspeakerIdentity identity(const std::string& guid, const std::string& version)
{
    LoudspeakerIdentity made;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(Ostrel3::UuidFromText(guid.c_str(), made.guid));
    made.firmwareVersion = version;
    return made;
}

TEST_F(LoudspeakerIdentityFile, IsWrittenAndReadBack)
{
    // The text set beforehand shows that Load empties the error itself when there is no file; an
    // error that started empty would prove nothing.
    std::string error = "unchanged";
    EXPECT_FALSE(LoudspeakerIdentity::Load(m_path, &error)) << "no file yet";
    EXPECT_EQ(error, "") << "a missing file is no error";

    ASSERT_TRUE(identity(Guid, "1.0.2").Save(m_path, &error)) << error;
    const std::optional<LoudspeakerIdentity> loaded = LoudspeakerIdentity::Load(m_path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(Ostrel3::UuidToText(loaded->guid), Guid);
    EXPECT_EQ(loaded->firmwareVersion, "1.0.2");

    // Written by hand: braces round the UUID and members of its own are fine.
    Write("{\"name\": \"Left main\", \"guid\": \"{" + Guid + "}\", \"firmwareVersion\": \"1.0.0\"}");
    ASSERT_TRUE(LoudspeakerIdentity::Load(m_path, &error)) << error;
}

TEST_F(LoudspeakerIdentityFile, AFailedWriteLeavesTheFileAndSaysWhy)
{
    std::string error;
    ASSERT_TRUE(identity(Guid, "1.0.0").Save(m_path, &error)) << error;
    // The raw bytes are kept, not the parsed identity, so a file cut short or rewritten in part
    // would show in the comparison below.
    const std::string before = Read();
    // Set only after the first Save, which has to work so that there is an old file to lose.
    Ombrel::AtomicFileWriter::injectFault({"left-main.json", Ombrel::AtomicFileWriter::Step::Write, 0, 28});
    EXPECT_FALSE(identity(Guid, "1.0.2").Save(m_path, &error));
    EXPECT_NE(error.find(m_path), std::string::npos) << error;
    EXPECT_EQ(Read(), before);
}

TEST_F(LoudspeakerIdentityFile, ABadFileIsRefusedWithTheFileAndTheReason)
{
    const struct
    {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {"{\"guid\": \""
         "3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69\", \"firmwareVersion\": \"1.0.0\"",
         "not JSON"},
        {"{\"guid\": \"a\", \"guid\": \"b\", \"firmwareVersion\": \"1\"}", "not JSON"},
        {"[\"3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69\"]", "not a JSON object"},
        {"{\"firmwareVersion\": \"1.0.0\"}", "no \"guid\" text"},
        {"{\"guid\": 7, \"firmwareVersion\": \"1.0.0\"}", "no \"guid\" text"},
        {"{\"guid\": \"left main\", \"firmwareVersion\": \"1.0.0\"}", "\"guid\" is no UUID: \"left main\""},
        {"{\"guid\": \"00000000-0000-0000-0000-000000000000\", \"firmwareVersion\": \"1.0.0\"}",
         "is no UUID"},
        {"{\"guid\": \"3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69\\u0000\", \"firmwareVersion\": \"1.0.0\"}",
         "is no UUID"},
        {"{\"guid\": \"3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69\"}", "no \"firmwareVersion\" text"},
        {"{\"guid\": \"3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69\", \"firmwareVersion\": 1.2}",
         "no \"firmwareVersion\" text"},
        {"{\"guid\": \"3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69\", \"firmwareVersion\": \"1.0^2\"}",
         "\"firmwareVersion\" is no version"},
        {"{\"guid\": \"3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69\", \"firmwareVersion\": \"\"}",
         "\"firmwareVersion\" is no version"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.text);
        Write(bad.text);
        std::string error;
        EXPECT_FALSE(LoudspeakerIdentity::Load(m_path, &error));
        // rfind with position 0 can match only at the start, so this asks whether the error begins
        // with the path.
        EXPECT_EQ(error.rfind(m_path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
    }

    // One byte over the limit. Blanks alone are not JSON either, so the "larger than" reason shows
    // that the size was what refused the file.
    Write(std::string(LoudspeakerIdentity::MaxFileSize + 1, ' '));
    std::string error;
    EXPECT_FALSE(LoudspeakerIdentity::Load(m_path, &error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_FALSE(LoudspeakerIdentity::Load(m_folder, &error));
    EXPECT_EQ(error, m_folder + ": not a file");
}

using LoudspeakerSettingsFile = LoudspeakerIdentityFile;

TEST_F(LoudspeakerSettingsFile, IsWrittenAndReadBack)
{
    LoudspeakerSettings settings;
    // Values are kept as text: "0.013960" must come back with its last zero, and the provisioning
    // value with its commas, its blank and its two-byte letter.
    settings.values = {{"Node/Delay/Amount", "0.013960"},
                       {"Node/Peq/B_1_Gain", "10.900000"},
                       {"Node/Back Panel/WiFiProvisioning", "Stage N\xc3\xa4he,pass, phrase,WPA2,1"}};
    std::string error = "unchanged";
    EXPECT_FALSE(LoudspeakerSettings::Load(m_path, &error)) << "no file yet";
    EXPECT_EQ(error, "");
    ASSERT_TRUE(settings.Save(m_path, &error)) << error;
    const std::optional<LoudspeakerSettings> loaded = LoudspeakerSettings::Load(m_path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->values, settings.values);

    Ombrel::AtomicFileWriter::injectFault({"left-main.json", Ombrel::AtomicFileWriter::Step::Write, 0, 28});
    // This changes the settings in memory although the Save fails, which is why the file is
    // compared with `loaded` below and not with `settings`.
    settings.values["Node/Delay/Amount"] = "0";
    EXPECT_FALSE(settings.Save(m_path, &error));
    EXPECT_NE(error.find(m_path), std::string::npos) << error;
    EXPECT_EQ(LoudspeakerSettings::Load(m_path, &error)->values, loaded->values) << "the old file stays";
}

TEST_F(LoudspeakerSettingsFile, ABadFileIsRefusedWithTheFileAndTheReason)
{
    const struct
    {
        // A std::string here, since some rows are put together at run time: a path of 257
        // characters and a value of 1025, both too long to be accepted. The other rows cover
        // values that are not text and the characters '^', newline and zero.
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {"{\"Node/Delay/Amount\": \"0\", \"Node/Delay/Amount\": \"1\"}", "not JSON"},
        {"[\"Node/Delay/Amount\"]", "not a JSON object"},
        {"{\"Node/Delay/Amount\": 0.5}", "the value of \"Node/Delay/Amount\" is no text"},
        {"{\"Node\": {\"Delay\": {\"Amount\": \"0\"}}}", "the value of \"Node\" is no text"},
        {"{\"\": \"0\"}", "no value path"},
        {"{\"Node/Delay^Amount\": \"0\"}", "no value path"},
        {"{\"Node/Delay/Amount\\u0000\": \"0\"}", "no value path"},
        {"{\"" + std::string(257, 'x') + "\": \"0\"}", "no value path"},
        {"{\"Node/Delay/Amount\": \"0\\n\"}", "is no value text"},
        {"{\"Node/Delay/Amount\": \"0^1\"}", "is no value text"},
        {"{\"Node/Delay/Amount\": \"" + std::string(1025, '1') + "\"}", "is no value text"},
    };
    for (const auto& bad : cases) {
        // Cut to 80 characters, as the row with the long value would fill the output.
        SCOPED_TRACE(bad.text.substr(0, 80));
        Write(bad.text);
        std::string error;
        EXPECT_FALSE(LoudspeakerSettings::Load(m_path, &error));
        EXPECT_EQ(error.rfind(m_path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
    }
    Write(std::string(LoudspeakerSettings::MaxFileSize + 1, ' '));
    std::string error;
    EXPECT_FALSE(LoudspeakerSettings::Load(m_path, &error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

// What a keeper wrote: how often, and the last value.
struct RecordedWrites
{
    // Atomic, because a keeper can also write on its own once the delay has passed, while the test
    // reads these. lastWritten starts at -1, which no tick gives, so "nothing written" differs
    // from a written 0.
    std::atomic<int> value{0};
    std::atomic<int> writes{0};
    std::atomic<int> lastWritten{-1};
};

TEST(SettingsKeeper, ChangesWithinTheDelayAreOneWriteAndAFlushWritesTheLastValue)
{
    // Declared outside the block, since the keeper still calls both callbacks while it is being
    // destroyed at the block's end.
    RecordedWrites recorded;
    {
        // With a delay of an hour no timed write can fall within the test, so the writes counted
        // come from Flush or from the destructor.
        SettingsKeeper keeper(
            std::chrono::hours(1), [&] { return std::to_string(recorded.value.load()); },
            [&](const std::string& text, std::string*) {
                ++recorded.writes;
                recorded.lastWritten = std::stoi(text);
                return true;
            });
        // The keeper is told only that something changed and fetches the text when it writes. A
        // thousand changes therefore end as one write of "1000", not of "1".
        for (int tick = 1; tick <= 1000; ++tick) {
            recorded.value = tick;
            keeper.Changed();
        }
        EXPECT_EQ(recorded.writes, 0) << "nothing before the delay has passed";
        EXPECT_TRUE(keeper.Flush());
        EXPECT_EQ(recorded.writes, 1);
        EXPECT_EQ(recorded.lastWritten, 1000);
        // With nothing due, Flush succeeds without calling the write callback, so the count stays
        // at 1.
        EXPECT_TRUE(keeper.Flush());
        EXPECT_EQ(recorded.writes, 1) << "nothing changed since";

        // Left due on purpose: no Flush follows, so the second write can come only from the
        // destructor.
        recorded.value = 1001;
        keeper.Changed();
    }
    EXPECT_EQ(recorded.writes, 2) << "what is due is written when the keeper ends";
    EXPECT_EQ(recorded.lastWritten, 1001);
}

TEST(SettingsKeeper, AChangeWhoseWriteFailedStaysDueUntilAWriteWorks)
{
    // Both flags stand before the keeper and so outlive it; its callbacks refer to them.
    std::atomic<bool> failing{true};
    std::atomic<int> written{0};
    SettingsKeeper keeper(
        std::chrono::milliseconds(10), [] { return std::string("kept"); },
        [&](const std::string&, std::string* error) {
            if (failing) {
                *error = "Cannot save kept: No space left on device";
                return false;
            }
            ++written;
            return true;
        });
    // Polls every 5 milliseconds and stops as soon as the condition holds, so the 30 seconds are
    // spent only when the test fails. The condition is asked once more at the end, in case it came
    // true during the last sleep.
    const auto eventually = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    keeper.Changed();
    // Writes() counts failed attempts as well: it reaches 1 here while `written` is still 0.
    ASSERT_TRUE(eventually([&] { return keeper.Writes() >= 1; })) << "written on its own after the delay";
    EXPECT_EQ(keeper.LastError(), "Cannot save kept: No space left on device");
    EXPECT_FALSE(keeper.Flush()) << "a stop now reports that the change is not kept";
    EXPECT_EQ(written, 0);

    // The disk takes it again: the change is written on its own, without another one.
    failing = false;
    ASSERT_TRUE(eventually([&] { return written == 1; }));
    // The write that worked also cleared what was due and the old error, so this Flush has nothing
    // to do and returns true.
    EXPECT_TRUE(keeper.Flush());
    EXPECT_EQ(written, 1) << "nothing is due once a write worked";
    EXPECT_EQ(keeper.LastError(), "");
}

TEST(FirmwareImageVersion, IsTheFirstLineAfterTheMarker)
{
    // The length is given because the body begins with a zero byte, at which a plain literal would
    // end and leave the body empty. Its 10 bytes also hold a newline, which must not be taken for
    // the end of the version line.
    const std::string body("\0\xff\n binary", 10);
    // A version of 32 characters is accepted and one of 33 is not. Also without a version are an
    // empty line, one with a blank or '^', one that no newline ends, an image with a single byte
    // before the marker, and images without any marker.
    const struct
    {
        std::string image;
        std::optional<std::string> version;
    } cases[] = {
        {FirmwareImage::Make("1.0.2", body), "1.0.2"},
        {FirmwareImage::Make("2.1.0-rc_1+b7", ""), "2.1.0-rc_1+b7"},
        {FirmwareImage::Make(std::string(32, '9'), body), std::string(32, '9')},
        {FirmwareImage::Marker + std::string(33, '9') + "\n", std::nullopt},
        {FirmwareImage::Marker + "\n" + body, std::nullopt},
        {FirmwareImage::Marker + "1.0 2\n", std::nullopt},
        {FirmwareImage::Marker + "1.0^2\n", std::nullopt},
        {FirmwareImage::Marker + "1.0.2", std::nullopt},
        {"x" + FirmwareImage::Make("1.0.2", body), std::nullopt},
        {std::string(60000, '\x5a'), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& image : cases) {
        SCOPED_TRACE(image.image.substr(0, 60));
        // Comparing the optionals covers both outcomes: nullopt equals only nullopt, so a version
        // found where none is expected fails as well.
        EXPECT_EQ(FirmwareImage::VersionOf(image.image), image.version);
    }
}

TEST(TestLoudspeakerFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    // Uses the same function that checks fuzzer input, so each stored seed goes through the
    // identity, settings and image checks in an ordinary test run.
    OmbrelTest::ExpectCorpusPasses(TEST_LOUDSPEAKER_FUZZ_CORPUS, TestLoudspeakerFuzz::checkFileBytes);
}

} // namespace
