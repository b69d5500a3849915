#include "LoopbackPeer.h"
#include "ServicesFixture.h"
#include "TransportFixture.h"

#include "ostrel3/services/CommandInterfaceService.h"
#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/services/FolderModificationService.h"
#include "ostrel3/services/ListCommandRouter.h"
#include "ostrel3/services/Ostrel3ToJSONConverter.h"
#include "ostrel3/services/TextBlockReceiver.h"

#include <json/json.h>

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;

namespace {

// JSON documents reach the dispatch as text blocks, which the folder modification service
// announces; it is part of every protocol stack.
class LibraryOwner : public ServicesFixture
{
protected:
    LibraryOwner()
        : blocks(&library, &contexts, nullptr)
    {
        owner->SetMessageSignalFactory(MessageSignalFactory("Get", &getSignal, &GetValue::Create));
        blocks.GiveMessageMapToMessageReceiver(*owner);
        getSignal.Attach(&gets);
        owner->ErrorReplySignal().Attach(&errors);
    }

    FolderModificationService blocks;
    Signal<MessageSignalData> getSignal;
    MessageRecorder gets;
    MessageRecorder errors;
};

TEST_F(LibraryOwner, AnswersUnknownWordsAndHandlesGoodbye)
{
    Deliver(peer, "Foo^1\n@Nope^2\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Unrecognized^Foo^1", "@Unrecognized^@Nope^2"));

    Deliver(peer, "@Goodbye^Busy\n");
    EXPECT_TRUE(library.DisconnectRequests().empty());
    ASSERT_EQ(ownerReplies.All().size(), 1u);
    EXPECT_EQ(ownerReplies.All()[0].word, "@Goodbye");

    Deliver(peer, "goodbye^Shutdown\n");
    EXPECT_THAT(library.DisconnectRequests(), ElementsAre(peer));
}

TEST_F(LibraryOwner, SendsGoodbyeAndDiscoQueries)
{
    owner->SendGoodbye(peer, IOstrelLibraryOwnerService::Shutdown);
    owner->SendGoodbye(peer, static_cast<IOstrelLibraryOwnerService::GOODBYE_REASON>(5));
    owner->SendDisco(peer, {IOstrelLibraryOwnerService::Classname, IOstrelLibraryOwnerService::IP,
                            static_cast<IOstrelLibraryOwnerService::DISCO_PARAM>(12)});
    EXPECT_THAT(Lines(peer), ElementsAre("Goodbye^Shutdown", "Goodbye", "Disco^Classname^IP"));
}

TEST_F(LibraryOwner, KeepsFirstRegistrationAndNamesItsInterfacesExactly)
{
    Signal<MessageSignalData> other;
    MessageRecorder otherRecorder;
    other.Attach(&otherRecorder);
    owner->SetMessageSignalFactory(MessageSignalFactory("GET", &other, &GetValue::Create));
    Deliver(peer, "Get^a\n");
    EXPECT_EQ(gets.All().size(), 1u);
    EXPECT_TRUE(otherRecorder.All().empty());

    EXPECT_NE(owner->Implements("IJSONModeConverter"), nullptr);
    EXPECT_NE(owner->Implements("IOstrelLibraryOwner"), nullptr);
    EXPECT_EQ(owner->Implements("ijsonmodeconverter"), nullptr);
}

TEST_F(LibraryOwner, ConvertsJSONRPCRequestsToLinesInDocumentOrder)
{
    Deliver(peer, R"([{"jsonrpc":"2.0","method":"Get","params":["a"],"id":1},)"
                  R"({"jsonrpc":"1.0","method":"Get","params":{"b":2,"a":1}},)"
                  R"({"outer":{"jsonrpc":"2.0","method":"Get","params":[true,null,-3.5]}},)"
                  R"({"method":"Get","params":["no version"]},)"
                  R"({"jsonrpc":"2.0","result":["Get","Node/Gain","-3"]},)"
                  R"({"jsonrpc":"2.0","error":{"code":-32601,"message":"no"},"method":"Get"}])");
    std::vector<std::string> lines;
    for (const auto& seen : gets.All()) {
        lines.push_back(seen.text);
    }
    EXPECT_THAT(lines, ElementsAre("Get^a", "Get^1^2", "Get^true^^-3.5", "@Get^Node/Gain^-3"));
    // The error response becomes an "Error" reply: "no" as the original message, the code as
    // the error text.
    ASSERT_EQ(errors.All().size(), 1u);
    EXPECT_EQ(errors.All()[0].text, "@Error^no^-32601");
    EXPECT_STREQ(errors.All()[0].Get("OriginalMessage"), "no");
    EXPECT_STREQ(errors.All()[0].Get("ErrorMessage"), "-32601");
    EXPECT_TRUE(Lines(peer).empty());
    // The document is done: the connection is back in line mode.
    Deliver(peer, "Get^b\n");
    EXPECT_EQ(gets.All().back().text, "Get^b");
}

TEST_F(LibraryOwner, AnswersUnparsableJSONWithParseError)
{
    Deliver(peer, R"({"id":4,"jsonrpc" "2.0"})");
    const std::vector<std::string> lines = Lines(peer);
    ASSERT_EQ(lines.size(), 1u);
    Json::Value answer;
    ASSERT_TRUE(Json::Reader().parse(lines[0], answer));
    EXPECT_EQ(answer["jsonrpc"].asString(), "2.0");
    EXPECT_EQ(answer["error"]["code"].asInt(), -32700);
    EXPECT_FALSE(answer["error"]["message"].asString().empty());
    EXPECT_EQ(answer["id"].asInt(), 4);
    EXPECT_TRUE(gets.All().empty());
}

// The JSON reader gives up on deep nesting by throwing; the peer gets the parse error and the
// connection goes on in line mode.
TEST_F(LibraryOwner, DeeplyNestedDocumentsGetTheParseError)
{
    Deliver(peer, std::string(3000, '[') + std::string(3000, ']') + "Foo\n");
    const std::vector<std::string> lines = Lines(peer);
    ASSERT_EQ(lines.size(), 2u);
    Json::Value answer;
    ASSERT_TRUE(Json::Reader().parse(lines[0], answer));
    EXPECT_EQ(answer["error"]["code"].asInt(), -32700);
    EXPECT_EQ(lines[1], "@Unrecognized^Foo");
    EXPECT_TRUE(owner->GetTextMode(peer));
}

TEST_F(LibraryOwner, NestedArraysInParamsAreRefusedNotThrown)
{
    Deliver(peer, R"({"jsonrpc":"2.0","method":"Get","params":[["x"]],"id":"q"})");
    EXPECT_TRUE(gets.All().empty());
    const std::vector<std::string> lines = Lines(peer);
    ASSERT_EQ(lines.size(), 1u);
    Json::Value answer;
    ASSERT_TRUE(Json::Reader().parse(lines[0], answer));
    EXPECT_EQ(answer["id"].asString(), "q");
    EXPECT_TRUE(answer.isMember("error"));
}

TEST(JSONLineConversion, WritesCompactObjectsWithTheAnsweredId)
{
    TextBlockReceiver numbered(nullptr, 0);
    numbered.SetJSONID(Json::Value(7));
    TextBlockReceiver named(nullptr, 0);
    named.SetJSONID(Json::Value("abc"));
    TextBlockReceiver flagged(nullptr, 0);
    flagged.SetJSONID(Json::Value(true));

    EXPECT_EQ(Ostrel3ToJSONConverter::ParseAndConvert("@Get^Node/Gain^-3", &numbered),
              R"({"id":"7","jsonrpc":"2.0","method":"@Get","params":["Node/Gain","-3"]})");
    EXPECT_EQ(Ostrel3ToJSONConverter::ParseAndConvert("@Ping", &named),
              R"({"id":"abc","jsonrpc":"2.0","method":"@Ping","params":null})");
    EXPECT_EQ(Ostrel3ToJSONConverter::ParseAndConvert("@Ping", &flagged),
              R"({"id":null,"jsonrpc":"2.0","method":"@Ping","params":null})");
    EXPECT_EQ(Ostrel3ToJSONConverter::ParseAndConvert("Set^a^", nullptr),
              R"({"id":null,"jsonrpc":"2.0","method":"Set","params":["a",""]})");
}

// A request answered by a service while its JSON-RPC document is dispatched goes back as
// JSON-RPC with the request's id as a string and the reply's word as method.
TEST_F(LibraryOwner, RepliesToJSONRPCRequestsAsJSONRPC)
{
    SlashKeys keys;
    OwnerMapLocator locator(owner.get());
    CommandInterfaceService aliases(&library, &contexts, nullptr, &keys, &locator);
    aliases.GiveMessageMapToMessageReceiver(*owner);
    RecordingInterface echo("Echo", "1.0");
    aliases.AddInterface(&echo);

    Deliver(peer, R"({"jsonrpc":"2.0","method":"AddAlias","params":["Echo","1.0","e","x"],"id":7})");
    Deliver(peer, "e^1\n");
    EXPECT_THAT(
        Lines(peer),
        ElementsAre(R"({"id":"7","jsonrpc":"2.0","method":"@AddAlias","params":["Echo","1.0","e","x"]})",
                    "@e^x^1"));
}

// The services as a protocol stack combines them, on a TCP connection over loopback: the
// owner frames and dispatches, the services answer on the same connection.
TEST(ServicesOverLoopback, AnswerPeersOnTheirConnection)
{
    LibraryPointer library(GetOstrelLibrary());
    ASSERT_TRUE(library->Start(Loopback(), TRANSPORT_TCP));
    FakeContexts contexts;
    SlashKeys keys;
    RecordingInterface echo("Echo", "1.0");
    auto owner = std::make_unique<OstrelLibraryOwner>(nullptr, nullptr);
    OwnerMapLocator locator(owner.get());
    {
        FolderModificationService modification(library.get(), &contexts, nullptr);
        CommandInterfaceService aliases(library.get(), &contexts, nullptr, &keys, &locator);
        ListCommandRouter router(library.get(), &contexts, &aliases, nullptr, nullptr, nullptr);
        modification.GiveMessageMapToMessageReceiver(*owner);
        aliases.GiveMessageMapToMessageReceiver(*owner);
        router.GiveMessageMapToMessageReceiver(*owner);
        owner->Start(Loopback(), library.get(), "");

        LoopbackPeer peer = LoopbackPeer::Connect(library->GetListeningPort(TRANSPORT_TCP));
        ASSERT_TRUE(peer.Send("TextBlock^Middle^3\nList\nList^Foo\nAddAlias^Echo^1.0^e^x\nFoo^1\n"));
        EXPECT_EQ(peer.ReadLines(5), "@Error^TextBlock^Middle^3^\"Bad parameter.\"\n"
                                     "@Error^List^ListParam missing.\n"
                                     "@Error^List^Foo^Unrecognized list option.\n"
                                     "@Error^AddAlias^Echo^1.0^e^x^\"Interface not found.\"\n"
                                     "@Unrecognized^Foo^1\n");

        aliases.AddInterface(&echo);
        ASSERT_TRUE(
            peer.Send(R"({"jsonrpc":"2.0","method":"AddAlias","params":["Echo","1.0","e","x"],"id":7})"));
        ASSERT_TRUE(peer.Send("e^1\n"));
        EXPECT_EQ(peer.ReadLines(2),
                  R"({"id":"7","jsonrpc":"2.0","method":"@AddAlias","params":["Echo","1.0","e","x"]})"
                  "\n@e^x^1\n");
        library->Stop(); // nothing more is dispatched to the services that go now
    }
    owner->Stop();
}

} // namespace
