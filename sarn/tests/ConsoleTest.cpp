// The console object: tokens, path movement, devices, notifications, extensions and scripts.

#include "sarn/console/Console.h"
#include "ConsoleOnDesign.h"
#include "ScratchPath.h"
#include "sarn/console/ConsoleAddress.h"
#include "sarn/console/ConsoleExtension.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ObjectPathElement.h"
#include "sarn/console/SvPathElement.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/runtime/Device.h"
#include "sarn/streams/SarnException.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Sarn::Console;
using Sarn::ConsoleString;
using Sarn::OstString;

namespace {

// The views are copied with their lengths, so a token that holds a zero byte is compared whole.
std::vector<std::string> texts(const std::vector<ConsoleString>& tokens)
{
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (const ConsoleString& token : tokens) {
        out.emplace_back(token.view());
    }
    return out;
}

std::string currentPath(const Console& console)
{
    OstString path;
    console.getPathString(path);
    return path;
}

// A console on the shipped "My Velk TarnF1" design, queueing its notifications.
class ConsoleTest : public SarnTest::ConsoleOnDesign
{
protected:
    // Moves the scope along a path text.
    void go(const std::string& path)
    {
        // The path needs a name of its own: the ConsoleString refers to a range of this string,
        // which has to live until pushPath returns.
        const OstString line(path);
        console->pushPath(ConsoleString(line, 0, line.size()));
    }
};

// Answers the lines that start with "hello", fails on "boom", and records the reply text each
// line is offered with.
class RecordingExtension : public Sarn::ConsoleExtension
{
public:
    // The return value tells the console whether the line is answered. On false the console goes
    // on to run the line itself, as the "mode" lines in ExtensionsSeeEachLineFirst show.
    bool handleLine(Console&, const OstString& line, OstString& reply) override
    {
        // Recorded before any exit from the method, so a line that is refused or that throws
        // counts as well. The later check for four entries depends on this order.
        previousReplies.push_back(reply);
        // A reverse search that starts at position 0 can match there and nowhere else, which makes
        // it a prefix test.
        if (line.rfind("boom", 0) == 0) {
            throw std::logic_error("the extension broke");
        }
        if (line.rfind("hello", 0) != 0) {
            return false;
        }
        reply = "hello to you\n";
        return true;
    }

    std::vector<std::string> previousReplies;
};

} // namespace

TEST(ConsoleTokens, ALineSplitsIntoWordsAndQuotedTokens)
{
    struct Case
    {
        std::string line;
        std::vector<std::string> tokens;
    };
    // A line feed ends the reading, so "set b 3" is left out, while tab, bell and the other
    // control characters here separate words. A quote right after a word ends that word but stays
    // in the next token: set"x" gives set and "x. A quote that is not closed before the line ends
    // drops its token. In the literals, "\x07" is cut off before "c" because c would be read as
    // another hex digit, and the length 6 keeps the zero byte in the last line.
    const Case cases[] = {
        {"", {}},
        {" \t\r\x0b\x0c\x07\x08 ", {}},
        {"ls \\\\Node\n", {"ls", "\\\\Node"}},
        {"get a\nset b 3", {"get", "a"}},
        {"set \"a b\" 'c \"d'", {"set", "a b", "c \"d"}},
        {"\"\" ''", {"", ""}},
        {"set\"x\"", {"set", "\"x"}},
        {"set'x y'", {"set", "'x y"}},
        {"get \"never closed", {"get"}},
        {"get 'cut\nby the line end'", {"get"}},
        {"a\tb\x07"
         "c",
         {"a", "b", "c"}},
        {std::string("n\0l \xc3\xa9", 6), {std::string("n\0l", 3), "\xc3\xa9"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        // The tokens refer into this string, so it has to stay unchanged until texts() has copied
        // them.
        const OstString line(test.line);
        std::vector<ConsoleString> tokens;
        Console::tokenise(line, tokens);
        EXPECT_EQ(texts(tokens), test.tokens);
    }
}

TEST_F(ConsoleTest, APathTokenSplitsIntoElementNames)
{
    struct Case
    {
        std::string path;
        std::vector<std::string> names;
    };
    // Each pair of backslashes in a literal is one in the path. Two at the start form the root
    // element, a single one at the start gives an empty first name, and two in the middle give an
    // empty name between their neighbours. A separator at the end adds nothing, so "Obj\" is one
    // name.
    const Case cases[] = {
        {"\\\\VD\\Obj\\SV", {"\\\\", "VD", "Obj", "SV"}},
        {"Obj\\SV", {"Obj", "SV"}},
        {"Obj\\", {"Obj"}},
        {"\\\\", {"\\\\"}},
        {"\\Obj", {"", "Obj"}},
        {"a\\\\b", {"a", "", "b"}},
        {"..\\Peq", {"..", "Peq"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // The token is a view inside a longer line.
        const OstString line("cd " + test.path + " x");
        std::vector<ConsoleString> names;
        // Offset 3 skips "cd " and the length stops before " x". Reading beyond the token would
        // show up as extra text in the last name.
        console->tokenisePath(ConsoleString(line, 3, test.path.size()), names);
        EXPECT_EQ(texts(names), test.names);
    }
}

TEST_F(ConsoleTest, TheScopeMovesByChildParentAndRoot)
{
    EXPECT_EQ(currentPath(*console), "\\\\");
    go("..");
    EXPECT_EQ(currentPath(*console), "\\\\") << "the root has no parent";

    // A path that does not begin with the root is taken from the current scope, here the root
    // itself.
    go("Node\\Peq\\SV\\B_1_Gain");
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Peq\\SV\\B_1_Gain");
    // From B_1_Gain the first ".." leads to SV and the second to Peq, and AT is then looked up
    // below Peq.
    go("..\\..\\AT");
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Peq\\AT");
    go("\\\\Node");
    EXPECT_EQ(currentPath(*console), "\\\\Node");

    // A failing name leaves the names before it in place.
    EXPECT_THROW(go("Delay\\Nowhere\\SV"), Sarn::ConsoleException);
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Delay");
    // The scope is two elements below the root, so the third pop meets the bare root and must
    // leave it in place.
    console->popChildElement();
    console->popChildElement();
    console->popChildElement();
    EXPECT_EQ(currentPath(*console), "\\\\");
}

TEST_F(ConsoleTest, StoringAndRestoringRebuildsTheScope)
{
    go("\\\\Node\\Peq\\SV\\B_1_Gain");
    console->storePath();
    // The scope moves elsewhere between the two calls; if restorePath did nothing, the check would
    // find \\Node\Delay.
    go("\\\\Node\\Delay");
    console->restorePath();
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Peq\\SV\\B_1_Gain");
    // The restored elements are live: the scope answers from the state variable.
    EXPECT_EQ(console->parseCommand("get f\n").rfind("get \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"", 0), 0u);
}

TEST_F(ConsoleTest, AParsedPathLeavesTheScopeAndNamesTheObject)
{
    go("\\\\Node\\Delay");
    Sarn::ConsolePath path;
    console->parsePath("\\\\Node\\Peq\\SV\\B_1_Gain", path);
    // The five elements are the root, Node, Peq, SV and B_1_Gain.
    ASSERT_EQ(path.size(), 5u);
    EXPECT_NE(dynamic_cast<Sarn::SvPathElement*>(path.top()), nullptr);
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Delay");

    // Relative texts resolve from the root as well; ".." is an ordinary name there.
    console->parsePath("Node\\Peq", path);
    ASSERT_NE(dynamic_cast<Sarn::ObjectPathElement*>(path.top()), nullptr);
    console->parsePath("\\\\", path);
    // The same ConsolePath is filled again and ends with the root alone, so parsePath replaces the
    // former elements instead of adding to them.
    EXPECT_EQ(path.size(), 1u);
    EXPECT_THROW(console->parsePath("Node\\..\\Peq", path), Sarn::ConsoleException);
}

TEST_F(ConsoleTest, DevicesAreFoundByIdAndTheOwnDeviceAlways)
{
    Sarn::Device other(9);
    EXPECT_EQ(console->getOwnDeviceId(), 1u);
    EXPECT_THROW(console->getDeviceInterface(9), Sarn::SarnException);
    console->addInterface(&other.getOstInterface());
    EXPECT_EQ(console->getDeviceInterface(9), &other.getOstInterface());
    console->removeInterface(&other.getOstInterface());
    // Removing the console's own device does not take it out of the lookup: id 1 is still found
    // afterwards.
    console->removeInterface(&deviceInterface());
    EXPECT_EQ(console->getDeviceInterface(1), &deviceInterface());
    // The message is checked too, so the exception is caught by hand. FAIL covers the case where
    // nothing is thrown, which would otherwise pass unnoticed.
    try {
        console->getDeviceInterface(9);
        FAIL() << "a removed device is not found";
    } catch (const Sarn::SarnException& error) {
        EXPECT_STREQ(error.what(), "Device not found");
    }
}

TEST_F(ConsoleTest, MultiDeviceDropsTheScopeToTheDeviceList)
{
    go("\\\\Node\\Peq");
    // Switching the mode in either direction puts the scope back to the root, because the level
    // below the root changes: with the mode on, a device name such as "this" comes before Node.
    console->setMultiDevice(true);
    EXPECT_TRUE(console->isMultiDevice());
    EXPECT_EQ(currentPath(*console), "\\\\");
    go("this\\Node\\Peq");
    EXPECT_EQ(currentPath(*console), "\\\\this\\Node\\Peq");
    console->setMultiDevice(false);
    EXPECT_EQ(currentPath(*console), "\\\\");
}

TEST_F(ConsoleTest, NotificationsQueueOldestFirstOnlyWhenAsked)
{
    // The text is set beforehand to show that an empty queue leaves the caller's string alone.
    OstString out = "untouched";
    EXPECT_FALSE(console->getResponse(out));
    EXPECT_EQ(out, "untouched");
    console->callback("one\n");
    console->callback("two\n");
    ASSERT_TRUE(console->getResponse(out));
    EXPECT_EQ(out, "one\n");
    ASSERT_TRUE(console->getResponse(out));
    EXPECT_EQ(out, "two\n");
    EXPECT_FALSE(console->getResponse(out));

    // With false as the second argument the console keeps no queue, and a notification is dropped
    // instead of waiting for getResponse.
    Console silent(&deviceInterface(), false);
    silent.callback("dropped\n");
    EXPECT_FALSE(silent.getResponse(out));
}

TEST_F(ConsoleTest, TheAddressNamesTheConsoleAndCarriesItsUser)
{
    const Sarn::ConsoleAddress& address = console->getAddress();
    EXPECT_EQ(address.getProtocol(), Sarn::GlobalAddress::CONSOLE_PROTOCOL);
    EXPECT_EQ(address.getUserId(), 1u);
    // The clone is a separate object, so equals has to compare contents and not identity.
    EXPECT_TRUE(address.equals(*address.clone()));
    // This console sits on the same device, yet its address differs: the address belongs to the
    // console, not to the device.
    Console other(&deviceInterface(), false);
    EXPECT_FALSE(address.equals(other.getAddress()));
    EXPECT_FALSE(address.equals(Sarn::InternalAddress()));
}

TEST_F(ConsoleTest, ExtensionsSeeEachLineFirst)
{
    // The console is handed a plain pointer to this local, which is why the extension is removed
    // again before the test ends.
    RecordingExtension extension;
    console->addExtension(&extension);
    EXPECT_EQ(console->parseCommand("mode numbers\n"), "mode numbers\n");
    EXPECT_EQ(console->parseCommand("hello there\n"), "hello to you\n");
    // Each line is offered with the reply of the line before it.
    EXPECT_EQ(extension.previousReplies, (std::vector<std::string>{"", "mode numbers\n"}));
    // Whatever an extension throws ends as an error reply, and the next line runs.
    EXPECT_EQ(console->parseCommand("boom\n"), "error the extension broke\n");
    EXPECT_EQ(console->parseCommand("mode strings\n"), "mode strings\n");

    console->removeExtension(&extension);
    EXPECT_EQ(console->parseCommand("hello\n"), "\n");
    // The four entries are "mode numbers", "hello there", "boom" and "mode strings". The last
    // "hello" came after the removal and is not among them.
    EXPECT_EQ(extension.previousReplies.size(), 4u);
}

TEST_F(ConsoleTest, ScriptsRunInTheirStartScopeAndPutTheScopeBack)
{
    go("\\\\Node\\Delay");
    // The bare names resolve because the script starts in \\Node\Peq\SV. The checks below need
    // full paths, since the scope is back at Delay by then.
    console->parseCommands("set B_1_Gain 4\nset \"B_2_Gain\" 5\n", "\\\\Node\\Peq\\SV");
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Delay");
    EXPECT_EQ(console->parseCommand("get \\\\Node\\Peq\\SV\\B_1_Gain\\f\n"),
              "get \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"4\"\n");
    EXPECT_EQ(console->parseCommand("get \\\\Node\\Peq\\SV\\B_2_Gain\\f\n"),
              "get \"\\\\Node\\Peq\\SV\\B_2_Gain\\f\" \"5\"\n");

    const std::string file = scratchPath("console-script.txt");
    {
        // The middle line is unknown and holds an open quote, and the last has no line feed. The
        // values 2 and 1 differ from the 4 and 5 set before, so finding them proves that the lines
        // on both sides of the bad one ran. Binary mode keeps the line ends as written.
        std::ofstream out(file, std::ios::binary);
        out << "set B_1_Gain 2\n"
               "nonsense \"unclosed\n"
               "set B_2_Gain 1";
    }
    console->parseFile(file, "\\\\Node\\Peq\\SV");
    std::remove(file.c_str());
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Delay");
    EXPECT_EQ(console->parseCommand("get \\\\Node\\Peq\\SV\\B_1_Gain\\f\n"),
              "get \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"2\"\n");
    EXPECT_EQ(console->parseCommand("get \\\\Node\\Peq\\SV\\B_2_Gain\\f\n"),
              "get \"\\\\Node\\Peq\\SV\\B_2_Gain\\f\" \"1\"\n");

    // A file that cannot be opened runs nothing, and the scope still comes back.
    console->parseFile(file + ".missing", "\\\\Node\\Peq");
    EXPECT_EQ(currentPath(*console), "\\\\Node\\Delay");
}
