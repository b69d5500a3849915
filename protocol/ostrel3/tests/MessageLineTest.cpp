/*
 * Builds protocol lines from messages and compares them with the exact expected text. The table
 * cases each make a message and pass it to one helper, which joins a parser, a Formatter and a
 * MessageBuilder. The tests after the table change messages of the fixed-order, in-order and
 * variable-argument kinds step by step, and check how each kind treats names, null values and
 * repeats, and what that does to the line.
 */
#include "CaseName.h"
#include "TestMessages.h"

#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"
#include "ostrel3/wire/SubscriptionMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ostrel3;
using namespace Ostrel3Test;

namespace {

// The parser decides the quoting: MachineParser encloses values with special characters in quotes,
// ErrorParser writes them as they are. With isCommand false the line starts with "@". The default
// parser is a temporary that lives until the caller's full expression ends, so the reference holds
// throughout the call.
std::string build(const Message& message, bool isCommand, const IParser& parser = MachineParser())
{
    const Formatter formatter(parser);
    return MessageBuilder(formatter).BuildMessage(message, isCommand);
}

struct LineCase
{
    const char* name;
    // A function rather than a message, because test parameters must be copyable and a unique_ptr
    // is not.
    std::function<std::unique_ptr<Message>()> make;
    bool isCommand;
    // True builds with MachineParser, false with ErrorParser.
    bool quoting;
    std::string expected;
};

// The case name stands for the case in test names.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

// An empty string counts as a set value: setMessage("", "1") gives "Set^^1", with an empty token
// holding the place of Path.
std::unique_ptr<Message> setMessage(const char* path, const char* value)
{
    auto message = std::make_unique<SetValue>();
    message->SetParameter("Path", path);
    message->SetParameter("Value", value);
    return message;
}

// The same message has two forms: as a reply it writes name and value, as a command just the
// value.
std::unique_ptr<Message> discoWithIP()
{
    auto message = std::make_unique<Disco>();
    message->SetParameter("IP", "192.168.1.20");
    return message;
}

// The line follows the order of the calls; the generated names p0 to p2 do not appear in it.
std::unique_ptr<Message> metersABC()
{
    auto message = std::make_unique<GetMeters>();
    message->AddAutoParameter("a");
    message->AddAutoParameter("b");
    message->AddAutoParameter("c");
    return message;
}

class LineForm : public ::testing::TestWithParam<LineCase>
{};

TEST_P(LineForm, BuildsTheExactLine)
{
    const LineCase& c = GetParam();
    const std::unique_ptr<Message> message = c.make();
    if (c.quoting) {
        EXPECT_EQ(build(*message, c.isCommand), c.expected);
    } else {
        EXPECT_EQ(build(*message, c.isCommand, ErrorParser()), c.expected);
    }
}

// Inside quotes a quote or backslash gets a backslash before it, so a"b becomes "a\"b"; a
// separator needs just the enclosing quotes.
INSTANTIATE_TEST_SUITE_P(
    Messages, LineForm,
    ::testing::Values(
        LineCase{"SetCommand", [] { return setMessage("Node/Gain", "-3.5"); }, true, true,
                 "Set^Node/Gain^-3.5"},
        LineCase{"SetReply", [] { return setMessage("Node/Gain", "-3.5"); }, false, true,
                 "@Set^Node/Gain^-3.5"},
        LineCase{"QuoteInValue", [] { return setMessage("x", "a\"b"); }, true, true, "Set^x^\"a\\\"b\""},
        LineCase{"BackslashInValue", [] { return setMessage("x", "a\\b"); }, true, true, "Set^x^\"a\\\\b\""},
        LineCase{"SeparatorInValueQuotedNotEscaped", [] { return setMessage("x", "a^b"); }, true, true,
                 "Set^x^\"a^b\""},
        LineCase{"SeparatorInValueUnquotedByErrorParser", [] { return setMessage("x", "a^b"); }, true, false,
                 "Set^x^a^b"},
        LineCase{"EmptyValueIsAnEmptyToken", [] { return setMessage("", "1"); }, true, true, "Set^^1"},
        LineCase{"UnsetFirstParameterShiftsTheSecond",
                 [] {
                     // Path is unset, not empty, so no token is written for it and "1" moves to
                     // the first place, where a reader going by position takes it for Path.
                     auto message = std::make_unique<SetValue>();
                     message->SetParameter("Value", "1");
                     return std::unique_ptr<Message>(std::move(message));
                 },
                 true, true, "Set^1"},
        LineCase{"InOrderReplyWritesLowerCasedNames", discoWithIP, false, true, "@Disco^ip^192.168.1.20"},
        LineCase{"InOrderCommandWritesValues", discoWithIP, true, true, "Disco^192.168.1.20"},
        LineCase{"AutomaticParameters", metersABC, true, true, "Meters^a^b^c"},
        LineCase{"NoParameters", [] { return std::make_unique<FirmwareUpdateMode>(); }, true, true,
                 "EnterFirmwareUpdateMode"},
        LineCase{"QuotedCommandWordKeepsReplyMarkerOutside",
                 [] {
                     // The word itself contains the separator and has to be quoted; the marker
                     // stays before the opening quote.
                     auto message = std::make_unique<CommandWordWithSeparator>();
                     message->SetParameter("Value", "1");
                     return std::unique_ptr<Message>(std::move(message));
                 },
                 false, true, "@\"A^B\"^1"},
        LineCase{"JSONParameter",
                 [] {
                     auto message = std::make_unique<JSONSync>();
                     // The value holds two backslashes, and each is doubled, so the line carries
                     // four; the four inner quotes are escaped as well.
                     message->SetParameter("JSON", "{\"k\":\"a\\\\b\"}");
                     return std::unique_ptr<Message>(std::move(message));
                 },
                 true, true, "Sync^\"{\\\"k\\\":\\\"a\\\\\\\\b\\\"}\""}),
    OmbrelTest::CaseName());

// Setting a known name again replaces its value, whatever the case. A null value clears the
// parameter and still returns true; false is kept for names outside the table.
TEST(FixedOrderMessage, KeepsOneValuePerNameAndIgnoresCase)
{
    SetValue message;
    EXPECT_TRUE(message.SetParameter("Path", "a"));
    EXPECT_TRUE(message.SetParameter("PATH", "b"));
    ASSERT_NE(message.GetParameter("path"), nullptr);
    EXPECT_STREQ(message.GetParameter("pAtH"), "b");
    EXPECT_EQ(message.GetParameters().size(), 1u);
    EXPECT_STREQ(message.GetParameters()[0].ParameterName(), "Path"); // as written in the table

    EXPECT_TRUE(message.SetParameter("Path", nullptr));
    EXPECT_EQ(message.GetParameter("Path"), nullptr);

    EXPECT_FALSE(message.SetParameter("Colour", "red"));
    EXPECT_EQ(message.GetParameter("Colour"), nullptr);
    EXPECT_EQ(message.MessageType(), Message::FixedOrderKind);
}

TEST(InOrderMessage, KeepsDuplicatesInOrder)
{
    Disco message;
    EXPECT_TRUE(message.SetParameter("IP", "10.0.0.1"));
    EXPECT_TRUE(message.SetParameter("ip", "10.0.0.2"));
    EXPECT_FALSE(message.SetParameter("IP", nullptr));
    EXPECT_FALSE(message.SetParameter("Colour", "red"));
    EXPECT_EQ(build(message, false), "@Disco^ip^10.0.0.1^ip^10.0.0.2");
    EXPECT_STREQ(message.GetParameter("Ip"), "10.0.0.2"); // the later pair

    message.DeleteParameter("IP"); // the earlier pair
    EXPECT_EQ(build(message, false), "@Disco^ip^10.0.0.2");
    EXPECT_EQ(message.MessageType(), Message::InOrderKind);
}

// Adding null consumes a number without storing a value: p1 stays in the list of names but is
// neither valid nor settable. The line closes the gap, "Meters^a^c", so a receiver that numbers by
// position sees "c" as p1, not p2.
TEST(VarArgsMessage, AutomaticParametersAreNumberedOnce)
{
    GetMeters message;
    message.AddAutoParameter("a");
    message.AddAutoParameter(nullptr); // uses up p1
    message.AddAutoParameter("c");
    EXPECT_EQ(message.AllParameterNames(), (std::vector<std::string>{"p0", "p1", "p2"}));
    EXPECT_EQ(message.GetParameter("p1"), nullptr);
    EXPECT_STREQ(message.GetParameter("P2"), "c");
    EXPECT_TRUE(message.IsValidParameterName("p2"));
    EXPECT_FALSE(message.IsValidParameterName("p1"));
    EXPECT_EQ(build(message, true), "Meters^a^c");
    EXPECT_EQ(message.MessageType(), Message::VarArgsKind);

    // A removed number stays removed; names are "p" and the number as written.
    EXPECT_FALSE(message.SetParameter("p1", "b"));
    EXPECT_TRUE(message.SetParameter("P0", "A"));
    EXPECT_EQ(message.GetParameter("p00"), nullptr);
    EXPECT_EQ(message.GetParameter("p3"), nullptr);
    EXPECT_EQ(message.ParameterCount(), 2u);
    EXPECT_EQ(build(message, false), "@Meters^A^c");
}

} // namespace
