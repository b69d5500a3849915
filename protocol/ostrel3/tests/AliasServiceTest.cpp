#include "ServicesFixture.h"

#include "ostrel3/services/CommandInterfaceModel.h"
#include "ostrel3/services/CommandInterfaceService.h"
#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/services/ListCommandRouter.h"
#include "ostrel3/services/MyException.h"

#include <stdexcept>

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;

namespace {

// The alias service on the owner, with "List" requests routed to it, and "Set" registered
// by another service the way the folder modification service registers it.
class Aliases : public ServicesFixture
{
protected:
    Aliases()
        : locator(owner.get())
        , service(&library, &contexts, &forwarded, &keys, &locator)
        , router(&library, &contexts, &service, nullptr, nullptr, nullptr)
    {
        owner->SetMessageSignalFactory(MessageSignalFactory("Set", &setSignal, &SetValue::Create));
        setSignal.Attach(&sets);
        service.GiveMessageMapToMessageReceiver(*owner);
        router.GiveMessageMapToMessageReceiver(*owner);
    }

    SlashKeys keys;
    OwnerMapLocator locator;
    MessageRecorder forwarded;
    CommandInterfaceService service;
    ListCommandRouter router;
    Signal<MessageSignalData> setSignal;
    MessageRecorder sets;
    RecordingInterface echo{"Echo", "1.0"};
};

TEST_F(Aliases, WithoutInterfacesEveryAliasIsRefused)
{
    Deliver(peer, "AddAlias^Echo^1.0^e^x\nList^Interfaces\nList^Aliases\ne^1\nCall^1\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("@Error^AddAlias^Echo^1.0^e^x^\"Interface not found.\"", "@List^Interfaces",
                            "@List", "@Unrecognized^e^1", "@Error^Call^1^\"Alias not found.\""));
}

TEST_F(Aliases, AddCallListAndRemove)
{
    service.AddInterface(&echo);
    Deliver(peer, "AddAlias^Echo^1.0^e^x\ne^1^2\nE^3\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@AddAlias^Echo^1.0^e^x", "@e^x^1^2", "@E^x^3"));
    EXPECT_THAT(echo.calls, ElementsAre(ElementsAre("x", "1", "2"), ElementsAre("x", "3")));
    Forget(peer);

    // No default arguments: an empty first argument all the same. A second spelling of the
    // same name replaces the first.
    Deliver(peer, "AddAlias^Echo^1.0^Plain\ncall^7\nplain\nAddAlias^Echo^1.0^PLAIN^d\nList^Aliases\n");
    EXPECT_THAT(WithoutBatchIds(Lines(peer)),
                ElementsAre("@AddAlias^Echo^1.0^Plain", "@Error^call^7^\"Alias not found.\"", "@plain^",
                            "@AddAlias^Echo^1.0^PLAIN^d", "Batch^N^Begin", "@List^Aliases^e^Echo^1.0^x",
                            "@List^Aliases^PLAIN^Echo^1.0^d", "Batch^N^End"));
    Forget(peer);

    Deliver(peer, "RemoveAlias^e\ne^1\nList^Interfaces\n");
    EXPECT_THAT(WithoutBatchIds(Lines(peer)),
                ElementsAre("@RemoveAlias^e", "@Unrecognized^e^1", "Batch^N^Begin",
                            "@List^Interfaces^Echo^1.0", "Batch^N^End"));
}

TEST_F(Aliases, MissingParametersAndThrowingInterfaces)
{
    service.AddInterface(&echo);
    Deliver(peer, "AddAlias^Echo^1.0\nAddAlias^Echo\nRemoveAlias\nAddAlias^Echo^2.0^e\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Error^AddAlias^Echo^1.0^\"AliasName required.\"",
                                         "@Error^AddAlias^Echo^\"InterfaceVersion required.\"",
                                         "@Error^RemoveAlias^\"AliasName required.\"",
                                         "@Error^AddAlias^Echo^2.0^e^\"Interface not found.\""));
    Forget(peer);

    Deliver(peer, "AddAlias^Echo^1.0^boom\n");
    Forget(peer);
    echo.action = [] { throw std::runtime_error("bad input"); };
    Deliver(peer, "boom^1\n");
    echo.action = [] { throw 5; };
    Deliver(peer, "boom\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Error^boom^1^\"Interface boom threw exception: bad input\"",
                                         "@Error^boom^\"Interface boom threw exception.\""));
}

// A peer can remove only the words the alias service added for aliases; a built-in word such
// as "Set" keeps reaching its own service whatever a peer names its aliases.
TEST_F(Aliases, RemoveAliasNeverRemovesAnotherServicesWord)
{
    service.AddInterface(&echo);
    Deliver(peer, "RemoveAlias^Set\nSet^a^1\n");
    Deliver(peer, "AddAlias^Echo^1.0^Set\nSet^b^2\nRemoveAlias^set\nSet^c^3\n");
    std::vector<std::string> seen;
    for (const auto& message : sets.All()) {
        seen.push_back(message.text);
    }
    EXPECT_THAT(seen, ElementsAre("Set^a^1", "Set^b^2", "Set^c^3"));
    EXPECT_TRUE(echo.calls.empty());
    EXPECT_TRUE(owner->HasMessageSignalFactory("Set"));
    EXPECT_TRUE(owner->HasMessageSignalFactory("AddAlias"));
    Deliver(peer, "RemoveAlias^AddAlias\nRemoveAlias^List\n");
    EXPECT_TRUE(owner->HasMessageSignalFactory("AddAlias"));
    EXPECT_TRUE(owner->HasMessageSignalFactory("List"));
}

TEST_F(Aliases, AliasesBelongToTheirConnection)
{
    service.AddInterface(&echo);
    const ConnectionHandle second = Open();
    const ConnectionHandle third = Open();
    Deliver(peer, "AddAlias^Echo^1.0^e^one\n");
    Deliver(second, "AddAlias^Echo^1.0^e^two\n");
    Forget(peer);
    Forget(second);
    Deliver(peer, "e\n");
    Deliver(second, "e\n");
    Deliver(third, "e\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@e^one"));
    EXPECT_THAT(Lines(second), ElementsAre("@e^two"));
    EXPECT_THAT(Lines(third), ElementsAre("@Error^e^\"Alias not found.\""));

    // A peer removing its own alias leaves the word to the other connection that still
    // holds one; a peer without that alias removes nothing.
    Forget(peer);
    Forget(second);
    Forget(third);
    Deliver(third, "RemoveAlias^e\n");
    Deliver(peer, "RemoveAlias^e\ne\n");
    Deliver(second, "e\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@RemoveAlias^e", "@Error^e^\"Alias not found.\""));
    EXPECT_THAT(Lines(second), ElementsAre("@e^two"));

    // Closing a connection takes its aliases.
    Close(second);
    Forget(second);
    Deliver(second, "e\n");
    EXPECT_THAT(Lines(second), ElementsAre("@Error^e^\"Alias not found.\""));
}

TEST_F(Aliases, RepliesFromPeersGoToTheReplyObserver)
{
    Deliver(peer, "@AddAlias^Echo^1.0^e\n");
    ASSERT_EQ(forwarded.All().size(), 1u);
    EXPECT_EQ(forwarded.All()[0].sender, static_cast<const IReportInterface*>(&service));
    EXPECT_TRUE(Lines(peer).empty());
}

TEST_F(Aliases, Senders)
{
    service.SendAddAlias(peer, "Echo", "1.0", "e", nullptr);
    service.SendAddAlias(peer, "Echo", nullptr, "e", nullptr);
    service.SendExecuteAlias(peer, "", {"1"});
    service.SendExecuteAlias(peer, nullptr, {"1"});
    EXPECT_THAT(Lines(peer), ElementsAre("AddAlias^Echo^1.0^e"));
    service.ReplyArrived(peer);
    EXPECT_THAT(Lines(peer), ElementsAre("AddAlias^Echo^1.0^e", "Call^1"));
}

TEST(CommandInterfaceModelTest, KeysInterfacesAndDropsTheirAliases)
{
    EXPECT_THROW(CommandInterfaceModel(nullptr), MyException);
    SlashKeys keys;
    CommandInterfaceModel model(&keys);
    RecordingInterface echo("Echo", "1.0");
    RecordingInterface other("Echo", "1.0");
    model.AddInterface(&echo);
    EXPECT_EQ(model.LookupInterface("Echo", "1.0"), &echo);
    EXPECT_EQ(model.LookupInterface("echo", "1.0"), nullptr);
    EXPECT_EQ(model.LookupInterface(nullptr, "1.0"), nullptr);

    const auto connection = reinterpret_cast<ConnectionHandle>(0x10);
    ASSERT_TRUE(model.AddAlias(connection, "e", nullptr, "Echo", "1.0"));
    EXPECT_FALSE(model.AddAlias(connection, "f", nullptr, "Echo", "9"));
    EXPECT_FALSE(model.AddAlias(connection, nullptr, nullptr, "Echo", "1.0"));
    // Registering the same key again drops the aliases bound to the old registration.
    model.AddInterface(&other);
    EXPECT_EQ(model.LookupInterface(connection, "e").commandInterface, nullptr);
    EXPECT_EQ(model.LookupInterface("Echo", "1.0"), &other);
}

} // namespace
