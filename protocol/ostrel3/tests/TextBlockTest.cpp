#include "LogCapture.h"
#include "ServicesFixture.h"

#include "ostrel3/services/FolderModificationService.h"

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;

namespace {

class Blocks : public ServicesFixture
{
protected:
    Blocks()
        : service(&library, &contexts, nullptr)
    {
        service.GiveMessageMapToMessageReceiver(*owner);
        service.RawTextSignal().Attach(&texts);
        service.RawBinarySignal().Attach(&binaries);
    }

    FolderModificationService service;
    MessageRecorder texts;
    MessageRecorder binaries;
};

TEST_F(Blocks, TextBlockInPiecesIsRaisedWithItsText)
{
    Deliver(peer, "TextBlock^Begin^5\n");
    EXPECT_FALSE(owner->GetTextMode(peer));
    Deliver(peer, "ab");
    Deliver(peer, "cde");
    EXPECT_TRUE(owner->GetTextMode(peer));
    EXPECT_TRUE(texts.All().empty());
    Deliver(peer, "\nTextBlock^End^5\nFoo\n");
    ASSERT_EQ(texts.All().size(), 1u);
    EXPECT_STREQ(texts.All()[0].Get("Value"), "abcde");
    EXPECT_THAT(Lines(peer), ElementsAre("@Unrecognized^Foo"));
}

// A block takes exactly its bytes however TCP splits them: the line right after a one-byte
// block is answered at every split point, and when the bytes come one at a time.
TEST_F(Blocks, BlockEndsAtItsSizeWhateverTheSplit)
{
    const std::string wire = "TextBlock^Begin^1\nxQ\nTextBlock^End^1\n";
    std::vector<std::vector<std::string>> splits;
    for (std::size_t at = 0; at <= wire.size(); ++at) {
        splits.push_back({wire.substr(0, at), wire.substr(at)});
    }
    splits.emplace_back();
    for (const char c : wire) {
        splits.back().push_back(std::string(1, c));
    }
    for (std::size_t i = 0; i < splits.size(); ++i) {
        SCOPED_TRACE("split " + std::to_string(i));
        const ConnectionHandle connection = Open();
        const std::size_t before = texts.All().size();
        for (const std::string& chunk : splits[i]) {
            Deliver(connection, chunk);
        }
        EXPECT_THAT(Lines(connection), ElementsAre("@Unrecognized^Q"));
        ASSERT_EQ(texts.All().size(), before + 1);
        EXPECT_STREQ(texts.All().back().Get("Value"), "x");
        EXPECT_TRUE(owner->GetTextMode(connection));
    }
}

// The form the sender writes (marker, text and line feed, marker), arriving in one packet, and
// a text that holds separators and line feeds of its own.
TEST_F(Blocks, BlockAsSentArrivesWholeInOnePacket)
{
    const std::string text = "line^one\nline \"two\"";
    service.SendRawText(peer, text.c_str());
    const std::string wire = Text(peer);
    EXPECT_EQ(wire, "TextBlock^Begin^19\n" + text + "\nTextBlock^End^19\n");

    const ConnectionHandle other = Open();
    Deliver(other, wire + "RawText^short\n");
    ASSERT_EQ(texts.All().size(), 2u);
    EXPECT_EQ(std::string(texts.All()[0].Get("Value")), text);
    EXPECT_STREQ(texts.All()[1].Get("Value"), "short");
    EXPECT_TRUE(Lines(other).empty());
}

TEST_F(Blocks, BinaryBlockTakesExactlyItsBytes)
{
    const ByteVector bytes = {'\n', 0, 0xff, '^', 'x'};
    service.SendRawBinary(peer, bytes);
    const std::string wire = Text(peer);
    EXPECT_EQ(wire,
              "BinaryBlock^Begin^5\n" + std::string(bytes.begin(), bytes.end()) + "BinaryBlock^End^5\n");

    const ConnectionHandle other = Open();
    Deliver(other, wire.substr(0, 22));
    EXPECT_TRUE(owner->GetBinaryMode(other));
    Deliver(other, wire.substr(22) + "Foo\n");
    EXPECT_FALSE(owner->GetBinaryMode(other));
    ASSERT_EQ(binaries.All().size(), 1u);
    EXPECT_EQ(binaries.All()[0].rawBinary, std::string(bytes.begin(), bytes.end()));
    EXPECT_THAT(Lines(other), ElementsAre("@Unrecognized^Foo"));
}

// Markers and data leave in one piece, ahead of nothing and behind nothing: a command that
// waits for its reply on the connection does not hold the block's markers back.
TEST_F(Blocks, MarkersTravelWithTheirDataWhileACommandIsOutstanding)
{
    service.SendGetValue(peer, "a", nullptr);
    service.SendGetValue(peer, "b", nullptr);
    service.SendRawText(peer, "xy");
    EXPECT_EQ(Text(peer), "Get^a\nTextBlock^Begin^2\nxy\nTextBlock^End^2\n");
}

TEST_F(Blocks, MarkerEdgeCases)
{
    Deliver(peer, "TextBlock^Middle^3\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Error^TextBlock^Middle^3^\"Bad parameter.\""));
    Forget(peer);

    // No marker, an End without a block, a Begin without size: nothing at all.
    Deliver(peer, "TextBlock\nTextBlock^End^3\nBinaryBlock^End\nTextBlock^Begin\n");
    EXPECT_TRUE(owner->GetTextMode(peer));
    EXPECT_TRUE(Lines(peer).empty());
    EXPECT_TRUE(texts.All().empty());

    // A size that does not read as a number of bytes announces an empty block; "begin" in small
    // letters counts.
    Deliver(peer, "TextBlock^Begin^x12\nTextBlock^Begin^-5\nFoo\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Unrecognized^Foo"));
    Deliver(peer, "textblock^begin^2\nok\ntextblock^end\n");
    ASSERT_EQ(texts.All().size(), 1u);
    EXPECT_STREQ(texts.All()[0].Get("Value"), "ok");
}

// A connection that closes in the middle of a block leaves nothing behind: a later connection
// on the same handle starts in line mode and an "End" raises nothing.
TEST_F(Blocks, ClosedConnectionDropsItsBlockState)
{
    Deliver(peer, "TextBlock^Begin^10\nabc");
    EXPECT_FALSE(owner->GetTextMode(peer));
    Close(peer);
    EXPECT_TRUE(owner->GetTextMode(peer));
    Deliver(peer, "Foo\nTextBlock^End^10\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Unrecognized^Foo"));
    EXPECT_TRUE(texts.All().empty());

    const ConnectionHandle other = Open();
    Deliver(other, "BinaryBlock^Begin^4\nab");
    EXPECT_TRUE(owner->GetBinaryMode(other));
    Close(other);
    EXPECT_FALSE(owner->GetBinaryMode(other));
    Deliver(other, "cd\nBinaryBlock^End^4\n");
    EXPECT_THAT(Lines(other), ElementsAre("@Unrecognized^cd"));
    EXPECT_TRUE(binaries.All().empty());

    // Completed but not yet ended: the pending text goes with the connection too.
    Deliver(peer, "TextBlock^Begin^2\nhi\n");
    Close(peer);
    Deliver(peer, "TextBlock^End^2\n");
    EXPECT_TRUE(texts.All().empty());
}

// Any peer can send them without end: the log says so once for a run of them, which ends
// when none has come for a while (its count written when the next run begins) or when the
// owner goes.
TEST_F(Blocks, BlocksAnnouncedInDatagramsAreIgnored)
{
    LogCapture log;
    int now = 0;
    owner->SetClock([&now] { return std::chrono::steady_clock::time_point(std::chrono::seconds(now)); });
    for (; now < 100; ++now) {
        Deliver(peer, "TextBlock^Begin^3\n", false);
        Deliver(peer, "BinaryBlock^Begin^3\n", false);
    }
    EXPECT_TRUE(owner->GetTextMode(peer));
    EXPECT_FALSE(owner->GetBinaryMode(peer));
    EXPECT_EQ(log.CountContaining("block announced in a datagram ignored"), 1u);

    // A stray one two days later is a run of its own.
    now = 2 * 24 * 60 * 60;
    Deliver(peer, "TextBlock^Begin^3\n", false);
    EXPECT_EQ(log.CountContaining("block announced in a datagram ignored"), 2u);
    EXPECT_EQ(
        log.CountContaining("Blocks announced in datagrams: none for 600 s, over after 200 blocks in 99 s"),
        1u);

    now += 30;
    std::unique_ptr<OstrelLibraryOwner> going = std::move(owner);
    owner = std::make_unique<OstrelLibraryOwner>(&ownerReplies, nullptr);
    going.reset();
    EXPECT_EQ(
        log.CountContaining("Blocks announced in datagrams: stopped with networking after 1 block in 30 s"),
        1u);
    EXPECT_EQ(log.Lines().size(), 4u);
}

} // namespace
