// The test loudspeaker as a peer sees it: what it answers, what it changes, what it publishes,
// how it takes an image, that it can go silent and come back, and that it stays the same
// loudspeaker from one start to the next and starts again with the firmware it was given.

#include "TestLoudspeaker.h"
#include "FirmwareImage.h"
#include "LoopbackPeer.h"
#include "TransportFixture.h"

#include "common/AtomicFileWriter.h"

#include "sarn/runtime/Sarn.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using OmbrelTest::TestLoudspeaker;
using Ostrel3Test::LoopbackPeer;
using Ostrel3Test::WaitUntil;

namespace {

// How long a test listens before it accepts that nothing is coming. It is passed to the reads
// whose expected result is the empty string, so such a read costs this whole time when the test
// passes.
constexpr std::chrono::milliseconds Quiet{300};
// Written without a leading slash. The tests below also reach values and folders through paths
// that begin with "/" or "//".
const std::string Gain = "Node/Output Gain/Channel_1_Gain";
// Addresses no other test uses: the loudspeaker's, and the one a querier's datagrams come from
// (the loudspeaker answers to the querier's address at its own port).
const std::string Address = "127.0.41.2";
const std::string QuerierAddress = "127.0.41.1";

// Builds and starts a new loudspeaker for each test, so values, subscriptions, upload counts and
// the silent state do not carry over from one test to the next.
class TestLoudspeakerPeer : public ::testing::Test
{
protected:
    // The Sarn runtime is started once for the whole suite, before SetUp makes the first
    // loudspeaker, and shut down after the last one is gone.
    static void SetUpTestSuite() { Sarn::startup(); }
    static void TearDownTestSuite() { Sarn::shutdown(); }

    void SetUp() override
    {
        // No identity file or settings file is named here. The ports are not chosen either; the
        // tests ask the started loudspeaker for them.
        TestLoudspeaker::Options options;
        options.address = Address;
        options.design = "TarnS1";
        loudspeaker = std::make_unique<TestLoudspeaker>(options);
        ASSERT_TRUE(loudspeaker->Start());
    }

    LoopbackPeer Connected()
    {
        LoopbackPeer peer = LoopbackPeer::Connect(Address, loudspeaker->Port());
        // A connect can complete at the peer before the loudspeaker has counted the connection, so
        // this waits until the count is up. "More than 0" is enough for the first connection
        // alone; tests that open a second one wait for a count of 2 themselves.
        EXPECT_TRUE(WaitUntil([this] { return loudspeaker->OpenConnections() > 0; }));
        return peer;
    }

    // Uses the same port number as the loudspeaker but on another loopback address, so both can
    // have it at the same time.
    LoopbackPeer Querier() { return LoopbackPeer::Datagram(QuerierAddress, loudspeaker->DatagramPort()); }

    std::unique_ptr<TestLoudspeaker> loudspeaker;
};

TEST_F(TestLoudspeakerPeer, AnswersDiscoQueriesByDatagramAndOnItsConnections)
{
    const std::string port = std::to_string(loudspeaker->Port());
    LoopbackPeer datagrams = Querier();
    ASSERT_TRUE(
        datagrams.SendTo("Disco^Classname^IP^Port^Guid^Name\n", Address, loudspeaker->DatagramPort()));
    // The answer gives each key in lower case followed by its value, in the order asked. The whole
    // line is compared, so a changed order or an extra key fails the test.
    EXPECT_EQ(datagrams.ReceiveDatagram(), "@Disco^classname^VelkTarnS1^ip^127.0.41.2^port^" + port +
                                               "^guid^" + loudspeaker->GuidText() + "^name^My Velk TarnS1\n");

    LoopbackPeer peer = Connected();
    ASSERT_TRUE(peer.Send("disco^classname^mac\n"));
    // The last four bytes of the MAC are the loudspeaker's address in hexadecimal: 7f, 00, 29, 02
    // is 127.0.41.2.
    EXPECT_EQ(peer.ReadLines(1), "@Disco^classname^VelkTarnS1^mac^{02:00:7f:00:29:02}\n");
    // The datagram query before it must not count as a connection.
    EXPECT_EQ(loudspeaker->AcceptedConnections(), 1);
}

TEST_F(TestLoudspeakerPeer, ReadsAndChangesItsModel)
{
    LoopbackPeer peer = Connected();
    ASSERT_TRUE(peer.Send("Set^" + Gain + "^-3\n"));
    EXPECT_EQ(peer.ReadLines(1), "@Set^" + Gain + "^-3\n");
    std::string value;
    // The model is read directly as well, since an answer that merely echoed the command would
    // look the same on the wire.
    ASSERT_TRUE(loudspeaker->Model().Value(Gain, value));
    EXPECT_EQ(value, "-3");

    // Two commands in one send must give two answers in the order sent. A Get answer has an empty
    // field between path and value ("^^-3"), which a Set answer has not.
    ASSERT_TRUE(peer.Send("Get^" + Gain + "\nGet^Node/Nothing/Here\n"));
    const std::string replies = peer.ReadLines(2);
    EXPECT_EQ(replies.substr(0, replies.find('\n') + 1), "@Get^" + Gain + "^^-3\n");
    // Just the start of the error is fixed; the reason that follows the path may be reworded
    // without breaking the test.
    EXPECT_NE(replies.find("@Error^Get^Node/Nothing/Here^"), std::string::npos) << replies;

    ASSERT_TRUE(peer.Send("Sync\n"));
    const std::string sync = peer.ReadLines(1);
    // rfind with position 0 can match at the very start alone, so this is a prefix test that does
    // not search the long document.
    EXPECT_EQ(sync.rfind("@Sync^{\"Node\":{", 0), 0u) << sync;
    EXPECT_NE(sync.find(R"("Output Gain":{"Channel_1_Gain":"-3")"), std::string::npos) << sync;
    EXPECT_EQ(loudspeaker->ReceivedCommands().back(), "Sync");

    // A document sent the way this protocol's lines quote it is applied before the answer.
    ASSERT_TRUE(peer.Send(R"(Sync^"{\"Node\":{\"Output Gain\":{\"Channel_1_Gain\":\"-12\"}}}")"
                          "\n"));
    // The value was -3 until this command, so finding -12 in the answer shows that the document
    // was applied before the answer was made.
    EXPECT_NE(peer.ReadLines(1).find(R"("Channel_1_Gain":"-12")"), std::string::npos);
    ASSERT_TRUE(loudspeaker->Model().Value(Gain, value));
    EXPECT_EQ(value, "-12");
}

// The Wi-Fi network a loudspeaker is to join comes as one UTF-8 text of name, pass phrase and
// security word; the loudspeaker keeps it byte for byte.
TEST_F(TestLoudspeakerPeer, KeepsTheWifiNetworkItIsSentByteForByte)
{
    const std::string path = "/Node/Back Panel/WiFiProvisioning";
    // Commas, a blank and two-byte letters are all in the value: cutting it at a comma or passing
    // it through another character set would change the echoed line.
    const std::string network = "Stage Net,p\xc3\xa4ss w\xc3\xb6rd,wpa,1";
    LoopbackPeer peer = Connected();
    ASSERT_TRUE(peer.Send("Set^" + path + "^" + network + "\n"));
    EXPECT_EQ(peer.ReadLines(1), "@Set^" + path + "^" + network + "\n");
    std::string value;
    ASSERT_TRUE(loudspeaker->Model().Value(path, value));
    EXPECT_EQ(value, network);
}

// The network it is told to join is read from that value the way a loudspeaker reads it: cut
// at the commas, blanks around each field dropped; double quotes mean nothing to it. Its
// network client counts a WPA2 pass phrase in bytes: 8 to 63 of printable ASCII, or 64
// hexadecimal digits; it joins no network with another one.
TEST_F(TestLoudspeakerPeer, ReadsTheWifiNetworkAsALoudspeakerDoes)
{
    // 22 + 22 + 20 characters make 64, in both letter cases. The same length filled with 'x' is
    // refused in the table below, so it is the digits that make this one acceptable.
    const std::string hex64 = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789abcdefABCD";
    // Two bytes in UTF-8: four of them reach the minimum of 8 bytes and are still refused, which
    // separates the ASCII rule from the length rule.
    const std::string umlaut = "\xc3\xa4";
    const struct
    {
        std::string line; // after "Set^/Node/Back Panel/WiFiProvisioning^"
        // Empty when there is no network to join. The pairs sit on the limits: 7 characters are
        // refused and 8 taken, 63 taken and 64 refused unless hexadecimal. With "open" the pass
        // phrase rules do not apply, so "pw" is taken. A fourth field of "1" sets lead, a missing
        // one leaves it false and "2" is refused. In the quoted case the last field is wpa" with
        // its quote, which is no known security word.
        std::optional<OmbrelTest::WifiNetwork> network;
    } cases[] = {
        {"B\xc3\xbchne 5,pass w0rd,wpa,1",
         OmbrelTest::WifiNetwork{"B\xc3\xbchne 5", "pass w0rd", "wpa", true}},
        {"Stage Net,p" + umlaut + "ss w\xc3\xb6rd,wpa,1", std::nullopt},
        {"Stage Net,p" + umlaut + "ss w\xc3\xb6rd,open",
         OmbrelTest::WifiNetwork{"Stage Net", "p" + umlaut + "ss w\xc3\xb6rd", "open", false}},
        {"Stage," + umlaut + umlaut + umlaut + umlaut + ",wpa", std::nullopt}, // 8 bytes, not ASCII
        {"Stage,abcdefg,wpa", std::nullopt},
        {"Stage,abcdefgh,wpa", OmbrelTest::WifiNetwork{"Stage", "abcdefgh", "wpa", false}},
        {"Stage," + std::string(63, 'x') + ",wpa",
         OmbrelTest::WifiNetwork{"Stage", std::string(63, 'x'), "wpa", false}},
        {"Stage," + std::string(64, 'x') + ",wpa", std::nullopt},
        {"Stage," + hex64 + ",wpa", OmbrelTest::WifiNetwork{"Stage", hex64, "wpa", false}},
        {" Home , pw ,open", OmbrelTest::WifiNetwork{"Home", "pw", "open", false}},
        {R"("a\"b\\c,p\"w\\,wpa")", std::nullopt},
        {"Home,password,wpa,2", std::nullopt},
        {"Home,wpa", std::nullopt},
    };
    LoopbackPeer peer = Connected();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(peer.Send("Set^/Node/Back Panel/WiFiProvisioning^" + c.line + "\n"));
        // The answer is read for its timing, not its text: once it is here the Set has been
        // handled, and ProvisionedNetwork() below sees this case's value rather than the one
        // before.
        peer.ReadLines(1);
        const std::optional<OmbrelTest::WifiNetwork> network = loudspeaker->ProvisionedNetwork();
        // This has to be an ASSERT: the comparisons below dereference both optionals after testing
        // just one of them.
        ASSERT_EQ(network.has_value(), c.network.has_value());
        if (network) {
            EXPECT_EQ(network->name, c.network->name);
            EXPECT_EQ(network->passPhrase, c.network->passPhrase);
            EXPECT_EQ(network->security, c.network->security);
            EXPECT_EQ(network->lead, c.network->lead);
        }
    }
}

TEST_F(TestLoudspeakerPeer, AnswersMetersFromItsModelOrAsScripted)
{
    LoopbackPeer peer = Connected();
    ASSERT_TRUE(peer.Send("Meters\n"));
    // The levels from the model are left open here; the scripted reply below is compared in full.
    EXPECT_EQ(peer.ReadLines(1).rfind("@Meters^", 0), 0u);

    // The script is given without a line end, and the loudspeaker adds it when it answers.
    loudspeaker->SetMeterReply("@Meters^-20^0^-18^0^-60^0^-6^1");
    ASSERT_TRUE(peer.Send("Meters\n"));
    EXPECT_EQ(peer.ReadLines(1), "@Meters^-20^0^-18^0^-60^0^-6^1\n");
}

TEST_F(TestLoudspeakerPeer, PublishesChangesToTheSubscribersOfAPath)
{
    LoopbackPeer subscriber = Connected();
    ASSERT_TRUE(subscriber.Send("Subscribe^" + Gain + "\n"));
    // Reading the acknowledgement first makes sure the subscription is in place before another
    // connection changes the value.
    EXPECT_EQ(subscriber.ReadLines(1), "@Subscribe^" + Gain + "\n");
    LoopbackPeer changer = LoopbackPeer::Connect(Address, loudspeaker->Port());
    ASSERT_TRUE(WaitUntil([this] { return loudspeaker->OpenConnections() == 2; }));

    ASSERT_TRUE(changer.Send("Set^" + Gain + "^-6\n"));
    EXPECT_EQ(changer.ReadLines(1), "@Set^" + Gain + "^-6\n");
    // A publish has no leading "@", which tells it from an answer on the same connection.
    EXPECT_EQ(subscriber.ReadLines(1), "Publish^Modify^" + Gain + "^-6\n");

    // A change made at the loudspeaker itself, with no peer asking for it, has to reach
    // subscribers just as a Set does.
    ASSERT_TRUE(loudspeaker->ChangeValue(Gain, "-9"));
    EXPECT_EQ(subscriber.ReadLines(1), "Publish^Modify^" + Gain + "^-9\n");

    ASSERT_TRUE(subscriber.Send("Unsubscribe^" + Gain + "\n"));
    EXPECT_EQ(subscriber.ReadLines(1), "@Unsubscribe^" + Gain + "\n");
    ASSERT_TRUE(loudspeaker->ChangeValue(Gain, "-12"));
    // An empty string means that no line came within the time given. The count checked next shows
    // that the subscription is really gone and not just slow.
    EXPECT_EQ(subscriber.ReadLines(1, Quiet), "");
    EXPECT_EQ(loudspeaker->Subscribers(Gain), 0);
}

// A folder subscription (a processing object, a virtual device) covers every value below it;
// each change goes out under the value's own path, once per subscription that covers it.
TEST_F(TestLoudspeakerPeer, PublishesChangesBelowASubscribedFolder)
{
    // The two leading slashes are deliberate: the acknowledgement repeats the path as it was sent,
    // while the loudspeaker matches it in any of the spellings used here.
    const std::string block = "//Node/Output Gain";
    const std::string outside = "Node/Delay/Bypass";
    // Builds the text expected from a subscriber; with times = 2 the same line is repeated, as for
    // a value covered by two subscriptions.
    const auto published = [](const std::string& path, const std::string& value, int times = 1) {
        std::string lines;
        for (int i = 0; i < times; ++i) {
            lines += "Publish^Modify^" + path + "^" + value + "\n";
        }
        return lines;
    };
    LoopbackPeer subscriber = Connected();
    ASSERT_TRUE(subscriber.Send("Subscribe^" + block + "\nSubscribe^//Node/Nothing\n"));
    const std::string replies = subscriber.ReadLines(2);
    EXPECT_EQ(replies.substr(0, replies.find('\n') + 1), "@Subscribe^" + block + "\n");
    EXPECT_NE(replies.find("@Error^Subscribe^//Node/Nothing^"), std::string::npos) << replies;
    // Lower case, no leading slashes and a trailing one: this must still find the subscription
    // made as "//Node/Output Gain".
    EXPECT_EQ(loudspeaker->Subscribers("node/output gain/"), 1);

    LoopbackPeer changer = LoopbackPeer::Connect(Address, loudspeaker->Port());
    ASSERT_TRUE(WaitUntil([this] { return loudspeaker->OpenConnections() == 2; }));
    ASSERT_TRUE(changer.Send("Set^" + Gain + "^-4\n"));
    EXPECT_EQ(changer.ReadLines(1), "@Set^" + Gain + "^-4\n");
    EXPECT_EQ(subscriber.ReadLines(1), published(Gain, "-4"));
    ASSERT_TRUE(loudspeaker->ChangeValue(outside, "Off"));
    // The subscriber is still connected and subscribed, so silence here shows that the change was
    // filtered by its path.
    EXPECT_EQ(subscriber.ReadLines(1, Quiet), "") << "a value outside the folder";

    // The value and its folder: two subscriptions, two publishes.
    ASSERT_TRUE(subscriber.Send("Subscribe^" + Gain + "\n"));
    EXPECT_EQ(subscriber.ReadLines(1), "@Subscribe^" + Gain + "\n");
    ASSERT_TRUE(loudspeaker->ChangeValue(Gain, "-5"));
    EXPECT_EQ(subscriber.ReadLines(2), published(Gain, "-5", 2));

    // The virtual device takes the place of the subscriptions below it.
    ASSERT_TRUE(subscriber.Send("Subscribe^Node\n"));
    EXPECT_EQ(subscriber.ReadLines(1), "@Subscribe^Node\n");
    // Adding the two counts checks both at once: the folder's subscription and the value's must
    // each have been dropped when "Node" was taken.
    EXPECT_EQ(loudspeaker->Subscribers(block) + loudspeaker->Subscribers(Gain), 0);
    ASSERT_TRUE(loudspeaker->ChangeValue(Gain, "-6"));
    ASSERT_TRUE(loudspeaker->ChangeValue(outside, "On"));
    // Two lines for two changes. If the older subscriptions still counted, the second line would
    // be another gain publish in place of the bypass one, and the comparison would fail.
    EXPECT_EQ(subscriber.ReadLines(2), published(Gain, "-6") + published(outside, "On"));

    ASSERT_TRUE(subscriber.Send("Unsubscribe^Node\n"));
    EXPECT_EQ(subscriber.ReadLines(1), "@Unsubscribe^Node\n");
    ASSERT_TRUE(loudspeaker->ChangeValue(Gain, "-7"));
    EXPECT_EQ(subscriber.ReadLines(1, Quiet), "");
}

// Unsubscribing from a folder ends the subscriptions below it too; a closed connection loses
// every subscription it held, another connection keeps its own.
TEST_F(TestLoudspeakerPeer, UnsubscribingAndClosingClearFolderAndValueSubscriptions)
{
    const std::string block = "Node/Output Gain";
    LoopbackPeer first = Connected();
    ASSERT_TRUE(first.Send("Subscribe^" + Gain + "\n"));
    EXPECT_EQ(first.ReadLines(1), "@Subscribe^" + Gain + "\n");
    // The value was subscribed, not the folder, and the folder's path is still accepted here.
    ASSERT_TRUE(first.Send("Unsubscribe^" + block + "\n"));
    EXPECT_EQ(first.ReadLines(1), "@Unsubscribe^" + block + "\n");
    EXPECT_EQ(loudspeaker->Subscribers(Gain), 0);

    {
        LoopbackPeer second = LoopbackPeer::Connect(Address, loudspeaker->Port());
        // The order matters: the folder comes first and the value second, which keeps both. A
        // folder subscribed after a value below it would take that value's place.
        ASSERT_TRUE(second.Send("Subscribe^" + block + "\nSubscribe^" + Gain + "\n"));
        EXPECT_EQ(second.ReadLines(2), "@Subscribe^" + block + "\n@Subscribe^" + Gain + "\n");
        ASSERT_TRUE(first.Send("Subscribe^" + block + "\n"));
        EXPECT_EQ(first.ReadLines(1), "@Subscribe^" + block + "\n");
        // One for each connection. The second connection's subscription to the value does not
        // count towards the folder.
        EXPECT_EQ(loudspeaker->Subscribers(block), 2);
    }
    // The second peer went out of scope just above, but the loudspeaker learns of the close a
    // little later; counting subscribers before that could still give 2.
    ASSERT_TRUE(WaitUntil([this] { return loudspeaker->OpenConnections() == 1; }));
    EXPECT_EQ(loudspeaker->Subscribers(block), 1);
    EXPECT_EQ(loudspeaker->Subscribers(Gain), 0);
    ASSERT_TRUE(loudspeaker->ChangeValue(Gain, "-8"));
    EXPECT_EQ(first.ReadLines(1), "Publish^Modify^" + Gain + "^-8\n");
}

TEST_F(TestLoudspeakerPeer, AnswersLocateRequests)
{
    LoopbackPeer peer = Connected();
    ASSERT_TRUE(peer.Send("Locate^600000\n"));
    // The answer repeats the number it was given, and zero is acknowledged like any other.
    EXPECT_EQ(peer.ReadLines(1), "@Locate^600000\n");
    ASSERT_TRUE(peer.Send("Locate^0\n"));
    EXPECT_EQ(peer.ReadLines(1), "@Locate^0\n");
}

TEST_F(TestLoudspeakerPeer, TakesAnImageInChunksAndAcknowledgesEach)
{
    LoopbackPeer peer = LoopbackPeer::Connect(Address, loudspeaker->FirmwarePort());
    // The length goes out lowest byte first: 0x2c + 0x01 * 256 = 44 + 256 = 300. The explicit 4 is
    // needed because the text contains zero bytes, at which a plain conversion would stop.
    const std::string length("\x2c\x01\x00\x00", 4); // 300 bytes
    ASSERT_TRUE(peer.Send(length + std::string(200, 'a')));
    // 200 bytes do not fill a chunk of 256, so no acknowledgement may come yet. The next 56 bytes
    // fill it.
    EXPECT_EQ(peer.ReadBytes(2, Quiet), "");
    ASSERT_TRUE(peer.Send(std::string(56, 'b')));
    EXPECT_EQ(peer.ReadBytes(2), "OK");
    // The rest of the image, 300 - 256 = 44 bytes. This chunk is short, yet it is acknowledged
    // because the announced length has been reached.
    ASSERT_TRUE(peer.Send(std::string(44, 'c')));
    EXPECT_EQ(peer.ReadBytes(2), "OK");
    EXPECT_EQ(loudspeaker->Firmware().BytesReceived(), 300u);
    EXPECT_EQ(loudspeaker->Firmware().CompletedUploads(), 1);

    // A loudspeaker told to refuse answers the chunk with something else than "OK".
    loudspeaker->Firmware().SetRefuse(true);
    LoopbackPeer refused = LoopbackPeer::Connect(Address, loudspeaker->FirmwarePort());
    // An image of two bytes sent whole, so its single chunk is complete and gets an answer at
    // once.
    ASSERT_TRUE(refused.Send(std::string("\x02\x00\x00\x00", 4) + "ab"));
    EXPECT_EQ(refused.ReadBytes(2), "NO");
    // The refused upload brought all its bytes but must not be counted as completed.
    EXPECT_EQ(loudspeaker->Firmware().CompletedUploads(), 1);
}

TEST_F(TestLoudspeakerPeer, GoesSilentAndComesBack)
{
    LoopbackPeer peer = Connected();
    LoopbackPeer datagrams = Querier();
    loudspeaker->SetSilent(true);
    ASSERT_TRUE(peer.Send("Get^" + Gain + "\n"));
    ASSERT_TRUE(datagrams.SendTo("Disco^IP\n", Address, loudspeaker->DatagramPort()));
    EXPECT_EQ(peer.ReadLines(1, Quiet), "");
    EXPECT_EQ(datagrams.ReceiveDatagram(nullptr, Quiet), "");
    // The result is the number of connections reached. It is 0 although one is open, as the next
    // check shows: silence does not close connections.
    EXPECT_EQ(loudspeaker->SendToAll("@Meters^1"), 0);
    EXPECT_EQ(loudspeaker->OpenConnections(), 1);

    loudspeaker->SetSilent(false);
    // The same connection is used again without reconnecting, so going silent must have left it
    // usable.
    ASSERT_TRUE(peer.Send("Get^" + Gain + "\n"));
    EXPECT_EQ(peer.ReadLines(1), "@Get^" + Gain + "^^0\n");
    ASSERT_TRUE(datagrams.SendTo("Disco^IP\n", Address, loudspeaker->DatagramPort()));
    EXPECT_EQ(datagrams.ReceiveDatagram(), "@Disco^ip^127.0.41.2\n");
}

// A loudspeaker with an identity file, as try.sh starts them.
class TestLoudspeakerRestarts : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Sarn::startup(); }
    static void TearDownTestSuite() { Sarn::shutdown(); }

    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's, so this must be a writable array and not
        // a pointer to a literal. Each test gets a folder of its own.
        char pattern[] = "/tmp/ombrel-restarts-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    TestLoudspeaker::Options Options() const
    {
        TestLoudspeaker::Options options;
        options.address = RestartAddress;
        options.identityFile = IdentityFile();
        // Kept short because a test waits for the restart to end.
        options.restartTime = std::chrono::milliseconds(100);
        return options;
    }
    std::string IdentityFile() const { return m_folder + "/left-main.json"; }
    std::string SettingsFile() const { return m_folder + "/left-main.settings.json"; }
    // Keeping its settings, written only at its stop unless the delay is given.
    TestLoudspeaker::Options KeepingOptions(std::chrono::milliseconds delay = std::chrono::hours(1)) const
    {
        TestLoudspeaker::Options options = Options();
        options.settingsFile = SettingsFile();
        // The default of one hour outlasts a test, so a settings file that appears with it was
        // written at the stop and not by the delay.
        options.settingsDelay = delay;
        return options;
    }
    static std::string Read(const std::string& path)
    {
        // Binary mode keeps the bytes as they are for exact comparison. A file that does not exist
        // gives an empty string, not an error.
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::string IdentityText() const
    {
        std::ifstream file(IdentityFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Sends the image whole, as the application does, and closes the upload connection.
    static void Upload(TestLoudspeaker& loudspeaker, const std::string& image)
    {
        LoopbackPeer upload = LoopbackPeer::Connect(RestartAddress, loudspeaker.FirmwarePort());
        const auto length = static_cast<std::uint32_t>(image.size());
        // The length lowest byte first, each shift bringing the next byte to the bottom where the
        // cast keeps it: 300 gives 2c 01 00 00.
        const char header[] = {static_cast<char>(length), static_cast<char>(length >> 8),
                               static_cast<char>(length >> 16), static_cast<char>(length >> 24)};
        ASSERT_TRUE(upload.Send(std::string(header, 4)));
        // The sender waits for the "OK" of a chunk before it sends the next; the last chunk may be
        // shorter, as 300 bytes go out as 256 and 44. A failed ASSERT here leaves this function
        // alone, and the calling test goes on.
        for (std::size_t sent = 0; sent < image.size(); sent += 256) {
            ASSERT_TRUE(upload.Send(image.substr(sent, 256)));
            ASSERT_EQ(upload.ReadBytes(2), "OK");
        }
        upload.Close();
    }

    static std::string AnnouncedVersion(TestLoudspeaker& loudspeaker)
    {
        LoopbackPeer querier = LoopbackPeer::Datagram(QuerierAddress, loudspeaker.DatagramPort());
        // An EXPECT because this function returns a value, and ASSERT can be used just in
        // functions returning void. The query goes by datagram, so it needs no connection that has
        // survived a restart.
        EXPECT_TRUE(querier.SendTo("Disco^FirmwareVersion\n", RestartAddress, loudspeaker.DatagramPort()));
        return querier.ReceiveDatagram();
    }

    static constexpr const char* RestartAddress = "127.0.41.5";
    std::string m_folder;
};

TEST_F(TestLoudspeakerRestarts, KeepsItsIdentityFromOneStartToTheNext)
{
    std::string guid;
    {
        // It is not started: making the object is enough to settle its identity and write the
        // file.
        TestLoudspeaker first(Options());
        guid = first.GuidText();
        EXPECT_EQ(first.FirmwareVersion(), "1.0.0");
    }
    EXPECT_NE(IdentityText().find(guid), std::string::npos) << "the first start wrote its identity";

    // The file decides, whatever the options say.
    TestLoudspeaker::Options options = Options();
    options.firmwareVersion = "0.9.0";
    TestLoudspeaker again(options);
    EXPECT_EQ(again.GuidText(), guid);
    EXPECT_EQ(again.FirmwareVersion(), "1.0.0");

    // A bad file stops the start, naming the file, and stays as it was.
    std::ofstream(IdentityFile(), std::ios::binary) << "{\"guid\": \"left main\"}";
    try {
        // The constructor itself throws, so the line after it is reached just when the bad file
        // was accepted.
        TestLoudspeaker refused(Options());
        ADD_FAILURE() << "a bad identity file was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(IdentityFile() + ": \"guid\" is no UUID"), std::string::npos)
            << error.what();
    }
    // The refused start must not replace the file with a fresh identity, which would lose the one
    // the user might still repair.
    EXPECT_EQ(IdentityText(), "{\"guid\": \"left main\"}");
}

TEST_F(TestLoudspeakerRestarts, StartsAgainWithTheVersionOfTheImageItTook)
{
    // Held by pointer so that the test can end this loudspeaker partway and start another on the
    // same address and files.
    auto loudspeaker = std::make_unique<TestLoudspeaker>(Options());
    ASSERT_TRUE(loudspeaker->Start());
    LoopbackPeer control = LoopbackPeer::Connect(RestartAddress, loudspeaker->Port());
    ASSERT_TRUE(WaitUntil([&] { return loudspeaker->OpenConnections() == 1; }));

    // An image without a version is taken and changes nothing.
    Upload(*loudspeaker, std::string(300, '\x5a'));
    // The last "OK" can reach the peer before the upload is counted as completed, hence the wait.
    ASSERT_TRUE(WaitUntil([&] { return loudspeaker->Firmware().CompletedUploads() == 1; }));
    // The control connection opened before the upload still answers, so the loudspeaker has not
    // restarted.
    ASSERT_TRUE(control.Send("Get^" + Gain + "\n"));
    EXPECT_EQ(control.ReadLines(1), "@Get^" + Gain + "^^0\n");
    EXPECT_EQ(loudspeaker->Restarts(), 0);

    // One that carries a version: the connections close, and it comes back running it.
    Upload(*loudspeaker, OmbrelTest::FirmwareImage::Make("1.0.2", std::string(300, '\x5a')));
    EXPECT_TRUE(control.WaitClosed());
    EXPECT_EQ(loudspeaker->Restarts(), 1);
    // The restart is counted as soon as it begins. The version is asked for after it has ended,
    // since the loudspeaker is away in between.
    ASSERT_TRUE(WaitUntil([&] { return !loudspeaker->IsRestarting(); }));
    EXPECT_EQ(AnnouncedVersion(*loudspeaker), "@Disco^firmwareversion^1.0.2\n");
    EXPECT_NE(IdentityText().find("\"1.0.2\""), std::string::npos) << IdentityText();

    // And it still runs it after a start of its own.
    const std::string guid = loudspeaker->GuidText();
    // The old loudspeaker has to be gone before the next one starts on the same address.
    loudspeaker.reset();
    TestLoudspeaker again(Options());
    ASSERT_TRUE(again.Start());
    EXPECT_EQ(again.GuidText(), guid);
    EXPECT_EQ(AnnouncedVersion(again), "@Disco^firmwareversion^1.0.2\n");
}

TEST_F(TestLoudspeakerRestarts, KeepsTheValuesItWasSetAcrossAStart)
{
    const std::string delay = "Node/Delay/Amount";
    const std::string band = "Node/Peq/B_1_Gain";
    const std::string meter = "Node/Output Meters/Amp_Out";
    std::map<std::string, std::string> kept;
    std::string quiet;
    {
        TestLoudspeaker first(KeepingOptions());
        // The meter's starting value, noted before anything changes it, to compare with after the
        // second start.
        ASSERT_TRUE(first.Model().Value(meter, quiet));
        ASSERT_TRUE(first.Start());
        LoopbackPeer peer = LoopbackPeer::Connect(RestartAddress, first.Port());
        ASSERT_TRUE(peer.Send("Set^" + delay + "^0.01396\nSet^" + band + "^10.9\n"));
        // The delay is sent in seconds and answered in its full form: 0.01396 s is 13.96 ms, with
        // the distances after it. That full form is also what the settings file holds.
        EXPECT_EQ(peer.ReadLines(2), "@Set^" + delay + "^13.96ms/15.73ft/4.79m\n@Set^" + band + "^10.9\n");
        // A fader moved in a tight loop: hundreds of values, none written before the delay.
        for (int tick = 0; tick <= 300; ++tick) {
            // 301 values from -30 up to -30 + 300 * 0.1 = 0. Only the last may be the one that
            // comes back.
            ASSERT_TRUE(first.ChangeValue(Gain, std::to_string(-30 + tick * 0.1)));
        }
        ASSERT_TRUE(first.Model().SetValue(meter, "-6"));
        EXPECT_EQ(first.SettingsWrites(), 0);
        // Taken while the first loudspeaker still exists. Leaving the block destroys it, and that
        // stop writes the file read below.
        kept = first.Model().KeptValues();
    }
    const std::string text = Read(SettingsFile());
    EXPECT_NE(text.find("\"" + delay + "\" : \"13.96ms/15.73ft/4.79m\""), std::string::npos) << text;
    EXPECT_EQ(text.find("Output Meters"), std::string::npos) << "what it measures is not kept";

    TestLoudspeaker again(KeepingOptions());
    // The whole map is compared, so a value lost or altered on the way through the file shows up
    // even if this test did not set it.
    EXPECT_EQ(again.Model().KeptValues(), kept) << "every value comes back as it was, the last gain too";
    std::string value;
    ASSERT_TRUE(again.Model().Value(meter, value));
    // The meter was moved to -6 before the stop and must be back at its starting value.
    EXPECT_EQ(value, quiet);
}

TEST_F(TestLoudspeakerRestarts, WritesItsSettingsOnceTheDelayAfterAChangeHasPassed)
{
    // Neither Start() nor the stop is needed for this write; the delay alone brings it about.
    TestLoudspeaker loudspeaker(KeepingOptions(std::chrono::milliseconds(20)));
    ASSERT_TRUE(loudspeaker.ChangeValue("Node/Delay/Amount", "0.005"));
    ASSERT_TRUE(WaitUntil([&] { return loudspeaker.SettingsWrites() == 1; }));
    // 0.005 s is kept as 5 ms followed by its distances, so the start of the text is enough to
    // find it.
    EXPECT_NE(Read(SettingsFile()).find("\"5ms/"), std::string::npos) << Read(SettingsFile());
}

TEST_F(TestLoudspeakerRestarts, ABadSettingsFileStopsTheStartNamingTheFileAndTheReason)
{
    const struct
    {
        const char* text;
        // A part of the message that has to be there. The cases cover broken JSON, a number where
        // text is needed, an unknown path and text the parameter would misread. "1e999" looks like
        // a number but is too large for a double, and "7banana" merely begins with one.
        const char* reason;
    } cases[] = {
        {"{\"Node/Delay/Amount\": \"0.01\"", "not JSON"},
        {"{\"Node/Delay/Amount\": 0.01}", "the value of \"Node/Delay/Amount\" is no text"},
        {"{\"Node/Nothing/Here\": \"1\"}", "Node/Nothing/Here does not take \"1\""},
        // Values the parameter cannot take, which it would read as another one.
        {"{\"Node/Output Gain/Channel_1_Gain\": \"banana\"}",
         "Node/Output Gain/Channel_1_Gain does not take \"banana\" (the loudspeaker reads it as \"0\")"},
        {"{\"Node/Peq/B_1_Gain\": \"NaN\"}", "Node/Peq/B_1_Gain does not take \"NaN\""},
        {"{\"Node/Delay/Bypass\": \"\"}", "Node/Delay/Bypass does not take \"\""},
        {"{\"Node/Output Gain/Channel_1_Gain\": \"1e999\"}",
         "Node/Output Gain/Channel_1_Gain does not take \"1e999\""},
        {"{\"Node/Delay/Amount\": \"1e999\"}", "Node/Delay/Amount does not take \"1e999\""},
        {"{\"Node/Peq/B_1_Gain\": \"7banana\"}", "Node/Peq/B_1_Gain does not take \"7banana\""},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.text);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the constructor below reads it. Opening it also empties the file left by the case
        // before.
        std::ofstream(SettingsFile(), std::ios::binary) << bad.text;
        try {
            TestLoudspeaker refused(KeepingOptions());
            ADD_FAILURE() << "a bad settings file was taken";
        } catch (const std::runtime_error& error) {
            const std::string what = error.what();
            // The message must begin with the file's path, so that a user with several
            // loudspeakers can tell which file to correct.
            EXPECT_EQ(what.rfind(SettingsFile() + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(bad.reason), std::string::npos) << what;
        }
        EXPECT_EQ(Read(SettingsFile()), bad.text) << "the file is left as it was";
    }
}

TEST_F(TestLoudspeakerRestarts, TakesAValueItsParameterTakesInEachFormAPeerWrites)
{
    // path, the file's value, the value the loudspeaker then answers
    const std::vector<std::array<std::string, 3>> values = {
        {Gain, "-3.0", "-3"},
        {"Node/Peq/B_1_Gain", "+10.90dB", "10.9"},
        {"Node/Peq/B_1_Freq", "1.5kHz", "1500"},
        {"Node/Delay/Amount", "13.96ms/15.73ft/4.79m", "13.96ms/15.73ft/4.79m"},
        {"Node/Back Panel/FrontLED", "0", "Off"},
        {"Node/Back Panel/XLR1InputGain", "-120", "-inf"},
        {"Node/Back Panel/WiFiProvisioning", "Net 1e999,NaN banana,WPA2,1", "Net 1e999,NaN banana,WPA2,1"},
    };
    std::string text = "{";
    for (const auto& [path, value, held] : values) {
        // The comma goes before an entry unless the text is still the lone "{", whose size is 1.
        // The values contain no quotes or backslashes, so they need no escaping.
        text += (text.size() > 1 ? ", \"" : "\"") + path + "\": \"" + value + "\"";
    }
    std::ofstream(SettingsFile(), std::ios::binary) << text + "}";
    TestLoudspeaker loudspeaker(KeepingOptions());
    for (const auto& [path, value, expected] : values) {
        std::string held;
        ASSERT_TRUE(loudspeaker.Model().Value(path, held));
        // Units and signs are dropped and other forms brought to one: "+10.90dB" is held as 10.9,
        // "1.5kHz" as 1500, "0" for the LED as Off and -120 for the input gain as -inf. The Wi-Fi
        // text is kept whole although it contains "1e999" and "NaN", which a number would be
        // refused for.
        EXPECT_EQ(held, expected) << path;
    }
}

// A settings write that fails, then the stop: the file holds the latest values once the disk
// takes them again, or the log says they could not be kept.
TEST_F(TestLoudspeakerRestarts, AFailedSettingsWriteIsWrittenLaterOrReportedAtTheStop)
{
    for (const bool diskBack : {true, false}) {
        SCOPED_TRACE(diskBack ? "the disk takes the file again" : "the disk stays full");
        // Removes what the first round saved; otherwise the second round would find a file where
        // it expects none.
        std::filesystem::remove(SettingsFile());
        // The fault matches the settings file by name and fails its creation. It lasts beyond the
        // first failure: in the round that leaves it set, the write at the stop fails too.
        Ombrel::AtomicFileWriter::injectFault(
            {"left-main.settings.json", Ombrel::AtomicFileWriter::Step::Create});
        ::testing::internal::CaptureStderr();
        {
            TestLoudspeaker loudspeaker(KeepingOptions(std::chrono::milliseconds(20)));
            // EXPECT and not ASSERT: leaving the test here would skip the lines that end the
            // capture of stderr and clear the fault, and later tests would inherit both.
            EXPECT_TRUE(loudspeaker.ChangeValue("Node/Delay/Amount", "0.005"));
            // Failed attempts count as writes here. The check is "at least 1" because a further
            // attempt may have been made before the test looks.
            EXPECT_TRUE(WaitUntil([&] { return loudspeaker.SettingsWrites() >= 1; }));
            if (diskBack) {
                // Cleared while the loudspeaker is still running, so a later attempt or the one at
                // the stop can succeed.
                Ombrel::AtomicFileWriter::clearFault();
            }
        }
        // Fetched after the block, because the message about the stop is written while the
        // loudspeaker is being destroyed.
        const std::string log = ::testing::internal::GetCapturedStderr();
        // In the second round the fault is still set here and would otherwise reach the tests that
        // follow.
        Ombrel::AtomicFileWriter::clearFault();
        if (diskBack) {
            EXPECT_NE(Read(SettingsFile()).find("\"5ms/"), std::string::npos) << Read(SettingsFile());
        } else {
            EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
            // With no file written, the log is the one place where the loss shows, so it must name
            // both the moment and the file.
            EXPECT_NE(log.find("the settings could not be kept at the stop (Cannot save " + SettingsFile()),
                      std::string::npos)
                << log;
        }
    }
}

} // namespace
