// The console's command language on the shipped "My Velk TarnF1" design: replies line by line.

#include "ConsoleOnDesign.h"
#include "sarn/console/Console.h"
#include "sarn/console/ConsoleAddress.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/Scene.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/core/User.h"
#include "sarn/runtime/DataBlock.h"
#include "sarn/runtime/DataBlockProvider.h"
#include "sarn/runtime/MemDataBlockProvider.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/StorageManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Sarn::Console;
using Sarn::OstString;

namespace {

// One line sent to the console and the reply it must give.
struct Exchange
{
    std::string line;
    // The whole returned text is compared, so an empty string demands silence. That differs from
    // the bare line end with which the console answers a line it cannot use.
    std::string reply;
};

// The exact answer to "?", so the tabs and the uneven spacing before the colons count, and a
// change to the console's help has to be repeated here.
const char* const HELP = "\texit  : Exit console\n"
                         "\tls    : List children. Names and values\n"
                         "\tlc    : List children. Names only\n"
                         "\tcd    : Change scope\n"
                         "\tget   : Get value\n"
                         "\tset   : Set value\n"
                         "\tbump  : Bump value\n"
                         "\tsub   : Subscribe to value\n"
                         "\tsubr  : Subscribe to value with throttling\n"
                         "\tunsub : Unsubscribe from value\n"
                         "\tsubs  : List all subscriptions\n"
                         "\tpause : Pause command execution. Validation disabled\n"
                         "\tplay  : Enable command execution. Validation enabled\n"
                         "\tlock  : Lock an SV\n"
                         "\tunlock  : Unlock an SV\n"
                         "\tlocks  : Display SV locks\n"
                         "\tasyncget : asynchronous get\n"
                         "\tconnect : user login\n"
                         "end?\n";

// Runs scripts of lines against a console. Scope, subscriptions, locks, paused lines and an open
// block transfer last from one line to the next, so a reply can depend on the lines before it and
// the order within a list is part of the test.
class ConsoleCommandTest : public SarnTest::ConsoleOnDesign
{
protected:
    // Sends the lines in order; each must get its reply.
    void expectReplies(Console& target, const std::vector<Exchange>& exchanges)
    {
        for (const Exchange& exchange : exchanges) {
            EXPECT_EQ(target.parseCommand(exchange.line), exchange.reply) << "line: " << exchange.line;
        }
    }
    void expectReplies(const std::vector<Exchange>& exchanges) { expectReplies(*console, exchanges); }

    std::string gainUnits(Console& target)
    {
        const std::string reply = target.parseCommand("get \\\\Node\\Peq\\SV\\B_1_Gain\\f\n");
        const std::string head = "get \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"";
        EXPECT_EQ(reply.rfind(head, 0), 0u) << reply;
        // Cuts off the echoed path in front and two characters behind, the closing quote and the
        // line end, so a reply that ends in "2" and a newline yields just 2.
        return reply.substr(head.size(), reply.size() - head.size() - 2);
    }
};

} // namespace

// Absolute, relative and quoted spellings of a path give the same reply, which echoes the absolute
// path. Command words are case-sensitive, so EXIT is unknown. The bare line end for setr with two
// words, against a lookup error for setr with one, shows that the word count is judged before the
// path.
TEST_F(ConsoleCommandTest, EachLineGetsItsReply)
{
    // Lines that leave the console as it was: the scope stays at the root throughout.
    expectReplies({
        {"ls \\\\\n", "ls \"\\\\\"\n\tNode : \nendls\n"},
        {"lc \\\\Node\n", "lc \"\\\\Node\"\n\tOutput Gain\n\tPeq\n\tDelay\n\tCrossover\n\tOutput Meters\n"
                          "\tBack Panel\n\tSV\n\tAT\n\tDA\nendlc\n"},
        {"ls\n", "ls \"\\\\\"\n\tNode : \nendls\n"},
        {"get \\\\Node\\AT\\Hop_Count\n", "get \"\\\\Node\\AT\\Hop_Count\" \"8\"\n"},
        {"get Node\\AT\\Hop_Count\n", "get \"\\\\Node\\AT\\Hop_Count\" \"8\"\n"},
        {"get \"\\\\Node\\AT\\Hop_Count\" ignored\n", "get \"\\\\Node\\AT\\Hop_Count\" \"8\"\n"},
        {"mode foo\n", "error unknown mode\n"},
        {"mode\n", "error unknown mode\n"},
        // Missing arguments, unknown words and reply words: a bare line end.
        {"\n", "\n"},
        {" \t \n", "\n"},
        {"get\n", "\n"},
        {"set \\\\Node\\Peq\\SV\\B_1_Gain\n", "\n"},
        {"bump \\\\Node\\Peq\\SV\\B_1_Gain\n", "\n"},
        {"cd\n", "\n"},
        {"frobnicate \\\\Node\n", "\n"},
        {"EXIT\n", "\n"},
        {"subr \\\\Node\n", "\n"},
        {"writer x\n", "\n"},
        {"setr a b\n", "\n"},
        // Paths that do not resolve: the path as written, quoted; for setr the element's message.
        {"cd \\\\Nowhere\n", "error \"\\\\Nowhere\"\n"},
        {"get Node\\Peq\\SV\\Nothing\n", "error \"Node\\Peq\\SV\\Nothing\"\n"},
        {"ls \\\\Node\\Nothing\n", "error \"\\\\Node\\Nothing\"\n"},
        {"set \\\\Node\\Nothing 1\n", "error \"\\\\Node\\Nothing\"\n"},
        {"setr \\\\Node\\AT\\Hop_Count\\x\n", "error Child not found\n"},
        // Words with fixed replies.
        {"subs\n", "endsubs\n"},
        {"locks\n", "endlocks\n"},
        {"?\n", HELP},
        {"play\n", "\n"},
        {"connect administrator\n", "error user name and password required\n"},
        {"connect administrator secret\n", "error security is not enabled\n"},
        {"write p\\b 10\n", "error storage is not enabled\n"},
        {"write p\n", "error storage is not enabled\n"},
        {"read p\\b\n", "error storage is not enabled\n"},
    });
    // The script includes a failing cd to \\Nowhere. Nothing below the root resolved there, so the
    // scope must still be the root.
    OstString path;
    console->getPathString(path);
    EXPECT_EQ(path, "\\\\");
}

TEST_F(ConsoleCommandTest, TheScopeChangesOnlyWithCd)
{
    // Each step starts from the scope the previous cd left. Going up stops at the root: three
    // steps up from \\Node give \\. The failing cd gets as far as \\Node\Delay and the rejected
    // "." does not move it, which the last line proves by reaching \\Node\Delay\AT from the
    // relative name AT.
    expectReplies({
        {"cd \\\\Node\\Peq\n", "cd \"\\\\Node\\Peq\"\n"},
        {"get \\\\Node\\AT\\Hop_Count\n", "get \"\\\\Node\\AT\\Hop_Count\" \"8\"\n"},
        {"cd SV\n", "cd \"\\\\Node\\Peq\\SV\"\n"},
        {"cd ..\\..\n", "cd \"\\\\Node\"\n"},
        {"cd ..\\..\\..\n", "cd \"\\\\\"\n"},
        // A failing cd keeps the names resolved before the failing one.
        {"cd Node\\Delay\\Nowhere\\SV\n", "error \"Node\\Delay\\Nowhere\\SV\"\n"},
        {"cd .\n", "error \".\"\n"},
        {"cd AT\n", "cd \"\\\\Node\\Delay\\AT\"\n"},
    });
}

TEST_F(ConsoleCommandTest, SetAndBumpAnswerWithTheValueNowHeld)
{
    // Bump adds to the value held, so it relies on the set before it: 3 plus 1.5 gives 4.5.
    expectReplies({
        {"set \\\\Node\\Peq\\SV\\B_1_Gain\\f 3\n", "setr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n"},
        {"bump \\\\Node\\Peq\\SV\\B_1_Gain\\f 1.5\n", "bumpr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"4.5\"\n"},
        {"get \\\\Node\\Peq\\SV\\B_1_Gain\\f\n", "get \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"4.5\"\n"},
    });
}

TEST_F(ConsoleCommandTest, ASubscriptionReportsChangesAsSetLines)
{
    Console other(&deviceInterface(), false);
    expectReplies({
        {"sub \\\\Node\\Peq\\SV\\B_1_Gain\\f\n", "subr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"0\"\n"},
        {"subs\n", "\tsub \\\\Node\\Peq\\SV\\B_1_Gain\\f\nendsubs\n"},
    });
    EXPECT_EQ(other.parseCommand("set \\\\Node\\Peq\\SV\\B_1_Gain\\f 3\n"),
              "setr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n");
    // Reading the notifications also empties the queue. Exactly one line shows that the starting
    // value 0 came only in the reply to sub.
    EXPECT_EQ(notifications(), (std::vector<std::string>{"set \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n"}));

    expectReplies({
        {"unsub \\\\Node\\Peq\\SV\\B_1_Gain\\f\n", "unsubr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\"\n"},
        {"subs\n", "endsubs\n"},
    });
    other.parseCommand("set \\\\Node\\Peq\\SV\\B_1_Gain\\f 4\n");
    EXPECT_TRUE(notifications().empty());
}

TEST_F(ConsoleCommandTest, AThrottledSubscriptionHoldsChangesUntilAcknowledged)
{
    Console other(&deviceInterface(), false);
    expectReplies({
        {"subt \\\\Node\\Peq\\SV\\B_1_Gain\\f\n", "subtr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"0\"\n"},
        {"subs\n", "\tsubr \\\\Node\\Peq\\SV\\B_1_Gain\\f\nendsubs\n"},
    });
    for (const char* value : {"1", "2", "3"}) {
        other.parseCommand(std::string("set \\\\Node\\Peq\\SV\\B_1_Gain\\f ") + value + "\n");
    }
    EXPECT_EQ(notifications(), (std::vector<std::string>{"set \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"1\"\n"}));
    // With a path alone, setr acknowledges the line received and has no reply of its own. The
    // values 2 and 3 arrived while the line for 1 was unacknowledged; now one further line brings
    // the latest, 3, and the intermediate 2 is not reported.
    EXPECT_EQ(console->parseCommand("setr \\\\Node\\Peq\\SV\\B_1_Gain\\f\n"), "");
    EXPECT_EQ(notifications(), (std::vector<std::string>{"set \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n"}));
}

TEST_F(ConsoleCommandTest, ExitDropsEverySubscriptionAndLockButNotTheScope)
{
    // Sets up one of each thing exit has to drop: a subscription, a waiting read and a lock. The
    // farewell "bye" has no line end. The relative "cd SV" at the end works only because the scope
    // is still \\Node\Peq.
    expectReplies({
        {"cd \\\\Node\\Peq\n", "cd \"\\\\Node\\Peq\"\n"},
        {"sub SV\\B_1_Gain\\f\n", "subr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"0\"\n"},
        {"asyncget SV\\B_2_Gain\n", ""},
        {"lock SV\\B_3_Gain\n", "lock \\\\Node\\Peq\\SV\\B_3_Gain\n"},
        // Subscriptions, then the reads still waiting for their answer.
        {"subs\n", "\tsub \\\\Node\\Peq\\SV\\B_1_Gain\\f\n\tasyncget \\\\Node\\Peq\\SV\\B_2_Gain\nendsubs\n"},
        {"exit\n", "bye"},
        {"subs\n", "endsubs\n"},
        {"locks\n", "endlocks\n"},
        {"cd SV\n", "cd \"\\\\Node\\Peq\\SV\"\n"},
    });
}

TEST_F(ConsoleCommandTest, AnObjectThatGoesEndsItsSubscriptionsWithANotice)
{
    expectReplies({
        {"sub \\\\Node\\Peq\\SV\\B_1_Gain\\f\n", "subr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"0\"\n"},
        {"asyncget \\\\Node\\Peq\\SV\\B_2_Gain\n", ""},
        {"lock \\\\Node\\Peq\\SV\\B_3_Gain\n", "lock \\\\Node\\Peq\\SV\\B_3_Gain\n"},
    });
    // Discards whatever the setup queued, so that the comparison below sees only what the end of
    // the device adds.
    notifications();
    destroyDevice();
    // Only the subscription's end is announced; the read and the lock go silently.
    EXPECT_EQ(notifications(), (std::vector<std::string>{"unsub \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\"\n"}));
    // The console outlives its device here and must still answer, with the ended entries gone from
    // its lists.
    expectReplies({{"subs\n", "endsubs\n"}, {"locks\n", "endlocks\n"}});
}

TEST_F(ConsoleCommandTest, LocksKeepOtherCallersOutAlsoDuringPlayAndSceneRecall)
{
    Console other(&deviceInterface(), false);
    // The value 2, set before the lock, is the reference for the checks below. Locks do not nest:
    // the owner's second attempt is refused just like another console's.
    expectReplies({
        {"set \\\\Node\\Peq\\SV\\B_1_Gain\\f 2\n", "setr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"2\"\n"},
        {"lock \\\\Node\\Peq\\SV\\B_1_Gain\n", "lock \\\\Node\\Peq\\SV\\B_1_Gain\n"},
        {"lock \\\\Node\\Peq\\SV\\B_1_Gain\n", "error lock \\\\Node\\Peq\\SV\\B_1_Gain\n"},
        {"locks\n", "\t\\\\Node\\Peq\\SV\\B_1_Gain\nendlocks\n"},
    });
    // Another console may not take the same lock, nor change the value.
    EXPECT_EQ(other.parseCommand("lock \\\\Node\\Peq\\SV\\B_1_Gain\n"),
              "error lock \\\\Node\\Peq\\SV\\B_1_Gain\n");
    other.parseCommand("set \\\\Node\\Peq\\SV\\B_1_Gain\\f 5\n");
    EXPECT_EQ(gainUnits(*console), "2");

    // Played lines run with validation off, and still meet the lock.
    expectReplies(other, {{"pause\n", "paused\n"}, {"set \\\\Node\\Peq\\SV\\B_1_Gain\\f 6\n", ""}});
    // The paused set gave no reply and runs only now, so the attempt to write 6 happens during
    // play.
    other.parseCommand("play\n");
    EXPECT_EQ(gainUnits(*console), "2");

    // A scene recalled by the framework meets it too.
    Sarn::Scene scene;
    // The scene records the gain 2. The owner then moves it to 7, so a recall that got past the
    // lock would show as 2.
    device().getNode().storeScene(scene);
    console->parseCommand("set \\\\Node\\Peq\\SV\\B_1_Gain\\f 7\n");
    device().getNode().recallScene(scene, Sarn::InternalAddress());
    EXPECT_EQ(gainUnits(*console), "7");

    // The owner still changes it; after unlock everyone does.
    expectReplies({
        {"unlock \\\\Node\\Peq\\SV\\B_1_Gain\n", "unlock \"\\\\Node\\Peq\\SV\\B_1_Gain\"\n"},
        {"locks\n", "endlocks\n"},
    });
    other.parseCommand("set \\\\Node\\Peq\\SV\\B_1_Gain\\f 5\n");
    EXPECT_EQ(gainUnits(*console), "5");
}

TEST_F(ConsoleCommandTest, PausedLinesWaitForPlay)
{
    // While paused, lines are kept without being judged: even an unknown word gets an empty reply.
    // The first play joins the replies in order, setr, the bare line end for "nonsense" and get,
    // then adds its own line end; a play with nothing waiting returns that alone. In the second
    // round the replay stops at the stored pause after writing 1, so the set to 2 needs another
    // play.
    expectReplies({
        {"pause\n", "paused\n"},
        {"set \\\\Node\\Peq\\SV\\B_1_Gain\\f 3\n", ""},
        {"nonsense\n", ""},
        {"get \\\\Node\\Peq\\SV\\B_1_Gain\\f\n", ""},
        {"play\n",
         "setr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n\nget \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n\n"},
        {"play\n", "\n"},
        // A replayed pause pauses again; the lines after it wait for the next play.
        {"pause\n", "paused\n"},
        {"set \\\\Node\\Peq\\SV\\B_1_Gain\\f 1\n", ""},
        {"pause\n", ""},
        {"set \\\\Node\\Peq\\SV\\B_1_Gain\\f 2\n", ""},
        {"play\n", "setr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"1\"\npaused\n\n"},
        {"play\n", "setr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"2\"\n\n"},
    });
}

TEST_F(ConsoleCommandTest, NumbersModeRebuildsTheScope)
{
    // The scope is entered by name and must survive both mode changes. Names stop resolving in
    // numbers mode, hence the failing get; the relative "cd SV" shows that the scope is \\Node\Peq
    // again.
    expectReplies({
        {"cd \\\\Node\\Peq\n", "cd \"\\\\Node\\Peq\"\n"},
        {"mode numbers\n", "mode numbers\n"},
        {"get \\\\Node\\AT\\Hop_Count\n", "error \"\\\\Node\\AT\\Hop_Count\"\n"},
        {"mode strings\n", "mode strings\n"},
        {"cd SV\n", "cd \"\\\\Node\\Peq\\SV\"\n"},
    });
}

TEST_F(ConsoleCommandTest, ConnectLogsTheConsoleUserIn)
{
    // Has to outlive the consoles that are given its address: other is declared later and so
    // destroyed earlier, and the fixture's console is reset inside the test.
    Sarn::SecurityManager security;
    security.addUser(Sarn::User("operator", "open sesame", 1));
    console->enableSecurity(&security);
    EXPECT_EQ(console->getAddress().getUserId(), 0u);
    expectReplies({{"connect operator 'open sesame'\n", "connect logged in as operator\n"}});
    EXPECT_NE(console->getAddress().getUserId(), 0u);

    // The user has one session at a time; a console that ends gives its session back.
    Console other(&deviceInterface(), false);
    other.enableSecurity(&security);
    expectReplies(other, {{"connect operator 'open sesame'\n", "error could not connect as operator\n"}});
    // Ending the console that holds the session lets the login refused a moment ago succeed on the
    // other console.
    console.reset();
    expectReplies(other, {
                             {"connect operator 'open sesame'\n", "connect logged in as operator\n"},
                             {"connect operator wrong\n", "error could not connect as operator\n"},
                         });
    // A failed connect also ends the login that was in force, so the id is back to 0.
    EXPECT_EQ(other.getAddress().getUserId(), 0u);
    expectReplies(other, {
                             {"connect operator 'open sesame'\n", "connect logged in as operator\n"},
                             {"connect nobody x\n", "error could not connect as nobody\n"},
                             {"connect a b c\n", "error user name and password required\n"},
                         });
    EXPECT_EQ(other.getAddress().getUserId(), 0u);
}

namespace {

// A block that announces more bytes than it has, or fails on writing, and counts its releases.
class FaultyBlock : public Sarn::DataBlock
{
public:
    // The announced size is what getSize reports, while held limits what readData delivers. The
    // counter belongs to the provider, which has to outlive its blocks.
    FaultyBlock(int& released, unsigned announced, unsigned held)
        : m_released(released)
        , m_announced(announced)
        , m_held(held)
    {}
    ~FaultyBlock() override { ++m_released; }
    unsigned getSize() override { return m_announced; }
    unsigned readData(unsigned char* buffer, unsigned length) override
    {
        // Delivers no more than is left. With 1200 held and requests for 1000, the calls return
        // 1000, 200 and then 0, although 2500 bytes were announced.
        const unsigned count = std::min(length, m_held);
        std::fill(buffer, buffer + count, 'x');
        m_held -= count;
        return count;
    }
    void writeData(const unsigned char*, unsigned) override { throw std::runtime_error("disk full"); }
    void flush() override {}

private:
    int& m_released;
    unsigned m_announced;
    unsigned m_held;
};

class FaultyProvider : public Sarn::DataBlockProvider
{
public:
    // Each request creates a new block that the caller has to delete, and released shows whether
    // it did.
    Sarn::DataBlock* requestDataBlockForWriting(const std::string&) override
    {
        return new FaultyBlock(released, 0, 0);
    }
    Sarn::DataBlock* requestDataBlockForReading(const std::string&) override
    {
        return new FaultyBlock(released, 2500, 1200);
    }
    void deleteDataBlock(const std::string&) override {}
    void renameDataBlock(const std::string&, const std::string&) override {}
    bool hasDataBlock(const std::string&) override { return true; }
    void listBlocks(std::list<std::string>&) override {}

    int released = 0;
};

// A console with a storage manager: provider "mem" holds blocks in memory, "faulty" fails.
class ConsoleBlockTest : public ConsoleCommandTest
{
protected:
    void SetUp() override
    {
        ConsoleCommandTest::SetUp();
        storage.addDataProvider("mem", &memory);
        storage.addDataProvider("faulty", &faulty);
        console->enableStorage(&storage);
    }

    // Members are destroyed in reverse order, so the storage manager goes before the providers it
    // was given. The console is already gone by then, since TearDown resets it.
    Sarn::MemDataBlockProvider memory;
    FaultyProvider faulty;
    Sarn::StorageManager storage;
};

} // namespace

TEST_F(ConsoleBlockTest, ABlockIsWrittenInLinesAndReadInChunks)
{
    // Line ends count as data: "exit" and "play" with theirs make 5 + 5 = 10 bytes, which
    // completes the write. After read has announced the length, the next line only requests the
    // data, whatever it says. The ls that follows is a command again because all 10 bytes have
    // been sent. A write of length 0 deletes the block.
    expectReplies({
        {"write mem\\b 10\n", "writer OK\n"},
        // Block transfer comes first: these are data, not commands.
        {"exit\n", ""},
        {"play\n", "writer Received\n"},
        {"read mem\\b\n", "readr mem\\b 10\n"},
        {"anything\n", "exit\nplay\n"},
        {"ls\n", "ls \"\\\\\"\n\tNode : \nendls\n"},
        {"write mem\\b 0\n", "writer Deleted\n"},
        {"write mem\\b\n", "error resource name and length required\n"},
        {"read mem\n", "error could not read from block\n"},
        {"read mem\\nothing\n", "error Resource not found\n"},
        {"read\n", "error provider name required\n"},
        {"read nobody\\b\n", "error Data provider does not exist : nobody\n"},
    });

    std::vector<unsigned char>* big = new std::vector<unsigned char>(2500, 'a');
    memory.addBlock("big", big);
    EXPECT_EQ(console->parseCommand("read mem\\big\n"), "readr mem\\big 2500\n");
    EXPECT_EQ(console->parseCommand("\n").size(), 1000u);
    EXPECT_EQ(console->parseCommand("\n").size(), 1000u);
    EXPECT_EQ(console->parseCommand("\n"), std::string(500, 'a'));
    EXPECT_EQ(console->parseCommand("subs\n"), "endsubs\n");

    // An empty block: the next line only closes it.
    memory.addBlock("empty", new std::vector<unsigned char>());
    expectReplies({{"read mem\\empty\n", "readr mem\\empty 0\n"}, {"subs\n", ""}, {"subs\n", "endsubs\n"}});
}

TEST_F(ConsoleBlockTest, AnOverlongFinalLineIsCutAtTheAnnouncedLength)
{
    // The first line brings 5 bytes, so only "efghi" of the second fits into the announced 10. The
    // remainder is dropped, not taken as a command, and the stored block does not end in a line
    // end.
    expectReplies({
        {"write mem\\b 10\n", "writer OK\n"},
        {"abcd\n", ""},
        {"efghijklmnop\n", "writer Received\n"},
        {"read mem\\b\n", "readr mem\\b 10\n"},
        {"\n", "abcd\nefghi"},
        {"locks\n", "endlocks\n"},
    });
}

TEST_F(ConsoleBlockTest, AFailingBlockEndsTheTransferAndIsReleased)
{
    // The read is asked three times: it gives 1000 bytes, then the remaining 200, then an empty
    // reply with which the console stops waiting for the other 1300.
    expectReplies({
        {"write faulty\\b 10\n", "writer OK\n"},
        // A non-framework exception becomes an error reply; the console leaves the transfer.
        {"data\n", "error disk full\n"},
        {"locks\n", "endlocks\n"},
        // A block that runs dry before its announced size ends the read instead of swallowing
        // every later line.
        {"read faulty\\b\n", "readr faulty\\b 2500\n"},
        {"\n", std::string(1000, 'x')},
        {"\n", std::string(200, 'x')},
        {"\n", ""},
        {"locks\n", "endlocks\n"},
    });
    EXPECT_EQ(faulty.released, 2);

    // A transfer left open when the console goes releases its block.
    {
        // Lives only in this inner block, so it is destroyed in the middle of its transfer.
        Console transient(&deviceInterface(), false);
        transient.enableStorage(&storage);
        EXPECT_EQ(transient.parseCommand("read faulty\\b\n"), "readr faulty\\b 2500\n");
    }
    EXPECT_EQ(faulty.released, 3);
}
