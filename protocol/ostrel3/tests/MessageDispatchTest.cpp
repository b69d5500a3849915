/*
 * Sends single command lines through MessageHandlerService and checks what the observers of the
 * matching signal receive. The fixture registers one signal per command word in a MessageSignalMap
 * and attaches the same recording observer to each, so a test calls dispatch and then reads the
 * records in the order of the raises. A test changes the course of a raise by setting the
 * observer's action, which runs inside it, or by attaching further observers, which are called
 * after the recording one. The tests at the end use the map, the signal and the message data
 * directly, without a dispatch.
 */
#include "CaseName.h"
#include "TestMessages.h"

#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/MessageHandlerService.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SubscriptionMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Ostrel3;
using namespace Ostrel3Test;

namespace {

// What an observer saw of one raised message.
struct Seen
{
    std::string word;
    bool reply = false;
    std::map<std::string, std::string> parameters;
    std::string text;
};

// Copies the message into strings of its own before it runs the action, so a record outlives the
// raise and shows the message as it came in, even when the action replaces the command or throws.
class RecordingObserver : public ISignalObserver<MessageSignalData>
{
public:
    std::function<void(MessageSignalData&)> action;
    std::vector<Seen> seen;

    void SignalRaised(MessageSignalData& data) override
    {
        Seen record;
        record.word = data.Command()->CommandWord();
        record.reply = data.Command()->GetIsReply();
        record.text = data.Text();
        for (const MessageParameter& parameter : data.Command()->GetParameters()) {
            // A map holds one value per name, so a name that occurs twice in a message would leave
            // just its later value here.
            record.parameters[parameter.ParameterName()] = parameter.ParameterValue();
        }
        seen.push_back(record);
        if (action) {
            action(data);
        }
    }
};

// No connection stands behind this handle: it may be carried along as a value but not
// dereferenced.
const ConnectionHandle connection = reinterpret_cast<ConnectionHandle>(0x42);

class Dispatch : public ::testing::Test
{
protected:
    Dispatch()
    {
        add("Disco", disco, &Disco::Create);
        add("Set", set, &SetValue::Create);
        add("Meters", meters, &GetMeters::Create);
        add("Unrecognized", unrecognized, &Unrecognized::Create);
        add("Error", error, &ErrorReply::Create);
        add("Batch", batch, &Batch::Create);
    }

    // The map entry holds the address of the signal, so the signal has to live as long as lines
    // are dispatched. This runs from the constructor's body, when the members declared after the
    // map already exist.
    void add(const char* word, Signal<MessageSignalData>& signal,
             MessageSignalFactory::MessageFactoryFunction make)
    {
        map.SetMessageSignalFactory(MessageSignalFactory(word, &signal, make));
        signal.Attach(&observer);
    }

    // The service is made anew for each line; what carries over to the next line is the map, the
    // signals and the parser with its token buffer. The arguments are returned because handlers
    // report block sizes through them.
    MessageHandlerArgs dispatch(const std::string& line)
    {
        MessageHandlerArgs args(connection, true, line, parser);
        MessageHandlerService(map, nullptr).RaiseSignal(args);
        return args;
    }

    CommandLineParser parser;
    MessageSignalMap map;
    Signal<MessageSignalData> disco, set, meters, unrecognized, error, batch;
    RecordingObserver observer;
};

struct DispatchCase
{
    const char* name;
    std::string line;
    std::string word;
    bool reply;
    std::map<std::string, std::string> parameters;
};

// The case name stands for the case in test names.
void PrintTo(const DispatchCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs the fixture once per table row, with a fresh map and an empty observer each time.
class DispatchedLines : public Dispatch, public ::testing::WithParamInterface<DispatchCase>
{};

// The word and the text differ on purpose: "@Error^x^y" is recorded with the word "Error" and
// reply set, while the text keeps the line as received, marker included.
TEST_P(DispatchedLines, RaiseTheirCommandWord)
{
    const DispatchCase& c = GetParam();
    dispatch(c.line);
    ASSERT_EQ(observer.seen.size(), 1u);
    EXPECT_EQ(observer.seen[0].word, c.word);
    EXPECT_EQ(observer.seen[0].reply, c.reply);
    EXPECT_EQ(observer.seen[0].parameters, c.parameters);
    EXPECT_EQ(observer.seen[0].text, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DispatchedLines,
    ::testing::Values(
        DispatchCase{"InOrderReplyPairs", "@disco^ip^10.0.0.5", "Disco", true, {{"ip", "10.0.0.5"}}},
        DispatchCase{
            "InOrderReplyLoneNameDropped", "@Disco^IP^10.0.0.5^Guid", "Disco", true, {{"ip", "10.0.0.5"}}},
        DispatchCase{
            "InOrderQueryNamesItems", "Disco^IP^Guid", "Disco", false, {{"ip", "IP"}, {"guid", "Guid"}}},
        DispatchCase{"UnknownWord", "Foo^1^2", "Unrecognized", false, {{"Unrecognized", "Foo^1^2"}}},
        DispatchCase{"SurplusTokensIgnored",
                     "Set^a^b^c^d",
                     "Set",
                     false,
                     {{"Path", "a"}, {"Value", "b"}, {"Format", "c"}}},
        DispatchCase{"MissingTokensLeaveParametersUnset", "SET^a", "Set", false, {{"Path", "a"}}},
        DispatchCase{"AutomaticParameters",
                     "Meters^a^b^c^d^e",
                     "Meters",
                     false,
                     {{"p0", "a"}, {"p1", "b"}, {"p2", "c"}, {"p3", "d"}, {"p4", "e"}}},
        DispatchCase{"ReplyMarkerStripped",
                     "@Error^x^y",
                     "Error",
                     true,
                     {{"OriginalMessage", "x"}, {"ErrorMessage", "y"}}}),
    OmbrelTest::CaseName());

// The fixture has an entry for unrecognized words, so this also shows that an empty word does not
// fall back to it. "^Set^a" counts as empty because its first token is.
TEST_F(Dispatch, EmptyCommandWordRaisesNothing)
{
    dispatch("");
    dispatch("^Set^a");
    dispatch("   ");
    EXPECT_TRUE(observer.seen.empty());
}

// The fallback is an ordinary map entry, and removing it ignores case: it was added as
// "Unrecognized".
TEST_F(Dispatch, UnknownWordWithoutUnrecognizedEntryRaisesNothing)
{
    map.RemoveMessageSignalFactory("UNRECOGNIZED");
    dispatch("Foo^1");
    EXPECT_TRUE(observer.seen.empty());
}

// The exception stops the raise before the second observer is called but does not leave dispatch.
// So later sees just "Set^fine", while observer, called first, has recorded both lines.
TEST_F(Dispatch, ThrowingObserverEndsOnlyThatRaise)
{
    RecordingObserver later;
    set.Attach(&later);
    observer.action = [](MessageSignalData& data) {
        if (data.Text() == "Set^boom") {
            throw std::runtime_error("observer failed");
        }
    };
    dispatch("Set^boom");
    dispatch("Set^fine");
    ASSERT_EQ(later.seen.size(), 1u);
    EXPECT_EQ(later.seen[0].text, "Set^fine");
    EXPECT_EQ(observer.seen.size(), 2u);
}

// Sizes set on the message data during the raise come back in the arguments. The second action
// sets 7 and then throws, and the result is 0, not 7.
TEST_F(Dispatch, HandlerAnnouncesARawBlock)
{
    observer.action = [](MessageSignalData& data) { data.SetRawTextSize(12); };
    EXPECT_EQ(dispatch("Set^a^b").rawTextSize, 12u);
    observer.action = [](MessageSignalData& data) {
        data.SetRawBinarySize(7);
        throw std::runtime_error("after announcing");
    };
    const MessageHandlerArgs failed = dispatch("Set^a^b");
    EXPECT_EQ(failed.rawBinarySize, 0u); // a failed raise reports no block
}

// Observers share one data object and are called in order of attachment, so the exchange made by
// the first is visible to the second within the same raise.
TEST_F(Dispatch, ReplacedCommandIsTheOneObserversSeeNext)
{
    RecordingObserver later;
    set.Attach(&later);
    observer.action = [](MessageSignalData& data) {
        auto replacement = std::make_unique<SetValue>();
        replacement->SetParameter("Path", "replaced");
        data.ReplaceCommand(std::move(replacement));
    };
    dispatch("Set^original");
    ASSERT_EQ(later.seen.size(), 1u);
    EXPECT_EQ(later.seen[0].parameters.at("Path"), "replaced");
}

// The batch is recorded first; the map, attached second, then raises the carried line "Set^a/b^1"
// as a message of its own, which is record two. "@Set" adds record three and goes to the reply
// handler, found although it was registered as "@set". The "Begin" batch adds record four and
// nothing nested.
TEST_F(Dispatch, MapAsObserverUnpacksBatchDataAndRoutesReplies)
{
    RecordingObserver replies;
    map.SetReplyHandler("@set", &replies);
    batch.Attach(&map);
    set.Attach(&map);

    dispatch("Batch^12^Data^Set^a/b^1");
    ASSERT_EQ(observer.seen.size(), 2u);
    EXPECT_EQ(observer.seen[1].word, "Set");
    EXPECT_EQ(observer.seen[1].parameters,
              (std::map<std::string, std::string>{{"Path", "a/b"}, {"Value", "1"}}));
    EXPECT_EQ(observer.seen[1].text, "Set^a/b^1");

    dispatch("@Set^a/b^1");
    ASSERT_EQ(replies.seen.size(), 1u);
    EXPECT_TRUE(replies.seen[0].reply);

    dispatch("Batch^13^Begin^Set^x^1"); // only "Data" carries a line
    EXPECT_EQ(observer.seen.size(), 4u);
}

// Received values refer to the dispatch's token buffer: they hold for the whole raise, also
// across a nested dispatch, and a message copied out owns its values.
TEST_F(Dispatch, ReceivedValuesHoldForTheRaiseAndCopiesOwnThem)
{
    std::string batchIdAfterNested;
    // Attached after the map, so it reads the outer batch's ID once the nested Set has been
    // dispatched. Tokens of the nested line must not have overwritten it.
    struct AfterMap : ISignalObserver<MessageSignalData>
    {
        std::string* read;
        void SignalRaised(MessageSignalData& data) override
        {
            *read = data.Command()->GetParameter("BatchID");
        }
    } afterMap;
    afterMap.read = &batchIdAfterNested;
    batch.Attach(&map);
    batch.Attach(&afterMap);
    dispatch("Batch^12^Data^Set^a/b^1");
    EXPECT_EQ(batchIdAfterNested, "12");

    std::unique_ptr<SetValue> kept;
    // Set only after the batch line went through: the cast holds for Set messages alone. The first
    // message is copied and later ones are ignored, so the second, longer line can reuse the
    // buffer under the copy.
    observer.action = [&kept](MessageSignalData& data) {
        if (!kept) {
            kept = std::make_unique<SetValue>(*static_cast<const SetValue*>(data.Command()));
        }
    };
    dispatch("Set^Output/EQ/Band1/Gain^2.5");
    dispatch("Set^Input/Gain^-3.5^Long format name that reuses the buffer");
    ASSERT_TRUE(kept);
    EXPECT_STREQ(kept->GetParameter("Path"), "Output/EQ/Band1/Gain");
    EXPECT_STREQ(kept->GetParameter("Value"), "2.5");
}

// A word that is not in the map gives an entry with a null signal instead of an exception. The
// list comes ordered by lower-cased word, so "batch" precedes "error" although it was added
// second.
TEST(MessageSignalMap, LookupIgnoresCaseAndReplyMarker)
{
    Signal<MessageSignalData> signal;
    MessageSignalMap map;
    map.SetMessageSignalFactory(MessageSignalFactory("Error", &signal, &ErrorReply::Create));
    map.SetMessageSignalFactory(MessageSignalFactory("Batch", &signal, &Batch::Create));
    EXPECT_EQ(map.GetMessageSignalFactory("@Error").MessageSignal(), &signal);
    EXPECT_EQ(map.GetMessageSignalFactory("ERROR").Command(), "error");
    EXPECT_EQ(map.GetMessageSignalFactory("Nope").MessageSignal(), nullptr);
    const std::vector<MessageSignalFactory> all = map.GetMessageSignals();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Command(), "batch");
    EXPECT_EQ(all[1].Command(), "error");
}

// Attaching the same observer again makes a second registration with its own token. The first
// raise therefore adds two records, and after one token is detached the next adds one, three in
// total.
TEST(Signal, AttachTwiceCallsTwiceDetachStops)
{
    Signal<MessageSignalData> signal;
    RecordingObserver observer;
    const auto first = signal.Attach(&observer);
    signal.Attach(&observer);
    MessageSignalData data(nullptr, true, "Set", std::make_unique<SetValue>(), nullptr);
    signal.Raise(data);
    EXPECT_EQ(observer.seen.size(), 2u);
    signal.Detach(first);
    signal.Raise(data);
    EXPECT_EQ(observer.seen.size(), 3u);
}

// The message count belongs to the class, not to an object, so it is compared with its value just
// before the construction and not with a fixed number. Senders nest: a pushed one hides the
// constructor's until it is popped.
TEST(MessageSignalData, SenderAndMessageCount)
{
    struct Reporter : IReportInterface
    {
        void* Implements(const char*) const override { return nullptr; }
    } sender, pushed;
    const std::uint64_t before = MessageSignalData::GetMessageID();
    MessageSignalData data(nullptr, false, "x", nullptr, &sender);
    EXPECT_EQ(MessageSignalData::GetMessageID(), before + 1);
    EXPECT_EQ(data.GetSender(), &sender);
    data.PushSender(&pushed);
    EXPECT_EQ(data.GetSender(), &pushed);
    data.PopSender();
    EXPECT_EQ(data.GetSender(), &sender);
}

} // namespace
