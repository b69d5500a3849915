/*
 * Runs the driver in navigator mode against a simulated host program and checks what clients and
 * the exported functions get back. HostCallbacks supplies functions that work on one global Host
 * under its mutex; the NavigatorNode fixture creates a driver with them, sets its timings and
 * library factory, adds an endpoint, runs it and then adds a node. Tests talk to it through
 * loopback TCP connections or through item addresses. Path calculation, interface keys and shown
 * calls are tested without a running driver, and the last test runs a driver whose outgoing
 * connections throw.
 */
#include "DriverFixture.h"
#include "LogCapture.h"

#include "ostrel3/runtime/Ostrel3DLL.h"
#include "ostrel3/runtime/RunFolderNavigator.h"
#include "ostrel3/services/AppMessageSink.h"
#include "ostrel3/services/Disco.h"
#include "ostrel3/services/ShowingCommandInterface.h"
#include "ostrel3/services/VersionedInterfaceKey.h"
#include "ostrel3/wire/MessageParameter.h"

#include <gtest/gtest.h>

#include <boost/uuid/string_generator.hpp>

#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

using namespace Ostrel3Test;
using Ostrel3::SV_ADDR;

namespace {

// What the host program behind the callbacks holds: item names and values by address.
struct Host
{
    // Held by the callbacks that touch the members below, and by tests while they fill or read
    // them.
    std::mutex mutex;
    std::map<unsigned, std::string> names; // by state-variable number
    std::map<std::string, std::string> written;
    std::vector<std::string> log;
};
// Global because the callbacks capture nothing and can reach no other state. It is not cleared
// between tests, so names and values stay until they are overwritten.
Host host;

// Node 1, object 0 and state variable 5 give "1/0/5". Kind and attribute are left out, so
// addresses that differ just in those share one value.
std::string key(const SV_ADDR* a)
{
    return std::to_string(a->node) + "/" + std::to_string(a->object) + "/" + std::to_string(a->stateVariable);
}

Ostrel3::DELEGATE_STRUCT HostCallbacks()
{
    Ostrel3::DELEGATE_STRUCT callbacks;
    callbacks.describe = [](unsigned short, unsigned char, unsigned int, unsigned short stateVariable,
                            char* name, unsigned int size) {
        // Takes the lock because tests change the names while a driver is running.
        std::lock_guard<std::mutex> lock(host.mutex);
        // A number without a name gives an empty text, and a name longer than the buffer is cut to
        // fit, with its terminator.
        std::snprintf(name, size, "%s", host.names[stateVariable].c_str());
    };
    callbacks.writeValue = [](const SV_ADDR* address, const char* value, const char*) {
        std::lock_guard<std::mutex> lock(host.mutex);
        host.written[key(address)] = value ? value : "";
    };
    callbacks.readValue = [](const SV_ADDR* address, const char*) -> const char* {
        std::lock_guard<std::mutex> lock(host.mutex);
        const std::string& value = host.written[key(address)];
        // The caller gets a copy because the stored string may change once the lock is released.
        // It is allocated with new[] to match the delete[] in the release callback, and has one
        // extra byte for the terminator.
        char* copy = new char[value.size() + 1];
        std::memcpy(copy, value.c_str(), value.size() + 1);
        return copy;
    };
    callbacks.release = [](void* pointer) { delete[] static_cast<char*>(pointer); };
    callbacks.log = [](const char* text) {
        std::lock_guard<std::mutex> lock(host.mutex);
        host.log.emplace_back(text);
    };
    return callbacks;
}

// The node is 1 throughout. ownerKind matters for attributes, where it tells whether the attribute
// belongs to an object or to a parameter.
SV_ADDR Address(std::uint16_t kind, std::uint32_t object, std::uint16_t stateVariable = 0,
                std::uint16_t attribute = 0, std::uint16_t ownerKind = 0)
{
    SV_ADDR address;
    address.node = 1;
    address.kind = kind;
    address.object = object;
    address.stateVariable = stateVariable;
    address.attribute = attribute;
    address.ownerKind = ownerKind;
    return address;
}

// Everything up to and including the first occurrence of end.
std::string ReadUntil(LoopbackPeer& peer, const std::string& end)
{
    std::string received;
    // Each round waits at most 100 ms, so the deadline is checked even when the peer stays silent.
    // When time runs out the text so far is returned, and the caller's comparison fails and shows
    // it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (received.find(end) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        received += peer.ReadBytes(1, std::chrono::milliseconds(100));
    }
    return received;
}

// Takes over a string returned by the library: it is copied first and then given back through the
// library's own cleanup. A null becomes "<null>", so that "no such item" can be compared like a
// text.
std::string Take(char* text)
{
    const std::string copy = text ? text : "<null>";
    fnCleanupStringAnsi(text);
    return copy;
}

// A host program's driver in navigator mode on 127.0.0.1, ports chosen by the system.
struct NavigatorNode : ::testing::Test
{
    void SetUp() override
    {
        const Ostrel3::DELEGATE_STRUCT callbacks = HostCallbacks();
        driver = static_cast<Ostrel3::COstrel3DLL*>(fnCreateDriver(&callbacks));
        driver->SetTimings(ShortTimings());
        // Set before the driver runs, so that its library has console port 0 and the system picks
        // a free port; Connect asks the library for the number.
        driver->SetLibraryFactory([] {
            auto* library = new Ostrel3::OstrelLibraryImpl();
            library->SetConsolePort(0);
            return library;
        });
        fnAddEndpoint(driver, Ostrel3::IPv4FromString("127.0.0.1"), 0, Ostrel3::IPv4FromString("255.0.0.0"));
        // A failed assertion in SetUp skips the test body, but TearDown still runs and destroys
        // the driver.
        ASSERT_TRUE(fnRunDriver(driver));
        ASSERT_NE(driver->GetFolderNavigatorRuntime(), nullptr);
        EXPECT_EQ(driver->GetDriver(), nullptr);
        fnAddNode(driver, 1, "VelkTarnF1", "Left");
    }
    void TearDown() override { fnDestroyDriver(driver); }

    // Reads the Disco query that greets a new connection, so that a test's first read starts with
    // the answer to its own line. The check is an EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    LoopbackPeer Connect(Ostrel3::TRANSPORT_TYPE transport)
    {
        LoopbackPeer peer = LoopbackPeer::Connect(driver->GetLibrary()->GetListeningPort(transport));
        EXPECT_EQ(peer.ReadLines(1), "Disco^IP^Port^SubnetMask^Gateway^Dhcp^Guid\n");
        return peer;
    }

    LoopbackTargets targets;
    Ostrel3::COstrel3DLL* driver = nullptr;
};

} // namespace

// On the console port every line is followed by the prompt of the current folder; "cd"
// moves it, "ls" sends the folder's text framed as a text block.
TEST_F(NavigatorNode, ConsoleServesFoldersWithPrompt)
{
    LoopbackPeer console = Connect(Ostrel3::TRANSPORT_TELNET);
    struct Step
    {
        const char* line;
        const char* answer;
    };
    // The steps build on one another: ".." at the root stays there, "1/0" is relative to the
    // current folder, an unknown folder leaves it unchanged, and "/1" starts from the root.
    for (const Step& step :
         {Step{"Foo^1\n", "@Unrecognized^Foo^1\n/> "}, Step{"cd^..\n", "/> "}, Step{"cd^1/0\n", "/1/0/> "},
          Step{"cd^nowhere\n", "/1/0/> "}, Step{"cd^/1\n", "/1/> "}}) {
        ASSERT_TRUE(console.Send(step.line));
        EXPECT_EQ(ReadUntil(console, "> "), step.answer) << step.line;
    }
    ASSERT_TRUE(console.Send("ls\n"));
    // Waits for the full prompt with its line feed, because "<Object> " in the listing already
    // contains "> " and would end the read too early.
    const std::string listing = ReadUntil(console, "\n/1/> ");
    ASSERT_EQ(listing.rfind("TextBlock^Begin^", 0), 0u) << listing;
    // "TextBlock^Begin^" is 16 characters long, so the digits from there to the line feed are the
    // size. For this listing they are 30: 13 characters in the first line and 17 in the second,
    // tab and line feeds included.
    const std::string size = listing.substr(16, listing.find('\n') - 16);
    const std::string text = listing.substr(listing.find('\n') + 1, std::stoul(size));
    EXPECT_EQ(text, "<Object> \"1\"\n\t<Object> \"0\" \"\"\n");
    EXPECT_EQ(listing.substr(listing.find('\n') + 1 + text.size()), "TextBlock^End^" + size + "\n/1/> ");
}

// On the protocol port the same commands are answered without a prompt.
TEST_F(NavigatorNode, ProtocolPortHasNoPrompt)
{
    LoopbackPeer peer = Connect(Ostrel3::TRANSPORT_TCP);
    // Both lines go out in one send and are answered in order. The folder is given as an argument,
    // so no "cd" is needed first.
    ASSERT_TRUE(peer.Send("Foo^1\nls^1\n"));
    const std::string answer = ReadUntil(peer, "TextBlock^End^30\n");
    EXPECT_EQ(
        answer,
        "@Unrecognized^Foo^1\nTextBlock^Begin^30\n<Object> \"1\"\n\t<Object> \"0\" \"\"\nTextBlock^End^30\n");
    // Shows that nothing follows the end of the block: a prompt would arrive within this wait.
    EXPECT_EQ(peer.ReadBytes(1, std::chrono::milliseconds(100)), "");
}

// Host items are found by address: a node's class name and name, a parameter named by the
// host whose value lives with the host.
TEST_F(NavigatorNode, HostItemsByAddress)
{
    {
        // Kept in a block of its own so that the mutex is free again before the library is called:
        // the callbacks lock it too, and holding it across such a call could block for good.
        std::lock_guard<std::mutex> lock(host.mutex);
        host.names[5] = "Gain";
    }
    const SV_ADDR object = Address(SV_ADDR::ObjectKind, 0);
    EXPECT_EQ(Take(fnGetPath(driver, &object)), "/1/0/0/");
    EXPECT_EQ(Take(fnGetClassname(driver, &object)), "VelkTarnF1");
    EXPECT_EQ(Take(fnGetName(driver, &object)), "Left");
    const SV_ADDR className = Address(SV_ADDR::AttributeKind, 0, 0, 0, SV_ADDR::ObjectKind);
    EXPECT_EQ(Take(fnGetName(driver, &className)), "ClassName");

    // The address carries just the number 5; the host's describe callback turns it into "Gain",
    // which then appears in the path.
    const SV_ADDR gain = Address(SV_ADDR::ParameterKind, 0, 5, 0, SV_ADDR::ObjectKind);
    fnAddValue(driver, &gain, "-6", nullptr, 0);
    EXPECT_EQ(Take(fnGetPath(driver, &gain)), "/1/0/0/Gain/");
    fnSetValue(driver, &gain, "-3", nullptr, 0);
    {
        std::lock_guard<std::mutex> lock(host.mutex);
        EXPECT_EQ(host.written["1/0/5"], "-3");
        // Changed behind the driver's back: reading "-2" afterwards, and not the "-3" set before,
        // proves that the value is fetched from the host.
        host.written["1/0/5"] = "-2";
    }
    EXPECT_EQ(Take(fnGetValue(driver, &gain, nullptr)), "-2");

    const SV_ADDR missing = Address(SV_ADDR::ObjectKind, 9);
    EXPECT_EQ(Take(fnGetPath(driver, &missing)), "<null>");
    driver->AddMeter(boost::uuids::uuid{}, "x"); // nothing in navigator mode
}

// The name stands in for the state variable's number, which is used when the name is null:
// "/1/0/7/Gain/" or "/1/0/7/5/". An attribute of a parameter comes after that part, as in
// "/1/0/7/Gain/1/", while an attribute of an object skips it and gives "/1/0/7/1/". An unknown
// kind gives an empty path and false.
TEST(NavigatorTest, AddressPaths)
{
    struct Case
    {
        SV_ADDR address;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {Address(SV_ADDR::ObjectKind, 7), nullptr, "/1/0/7/"},
        {Address(SV_ADDR::ParameterKind, 7, 5), nullptr, "/1/0/7/5/"},
        {Address(SV_ADDR::ParameterKind, 7, 5), "Gain", "/1/0/7/Gain/"},
        {Address(SV_ADDR::AttributeKind, 7, 5, 1, SV_ADDR::ParameterKind), "Gain", "/1/0/7/Gain/1/"},
        {Address(SV_ADDR::AttributeKind, 7, 5, 1, SV_ADDR::ParameterKind), nullptr, "/1/0/7/5/1/"},
        {Address(SV_ADDR::AttributeKind, 7, 5, 1, SV_ADDR::ObjectKind), "Gain", "/1/0/7/1/"},
        {Address(9, 7), "Gain", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the unknown kind shows that the buffer is emptied and not
        // merely left alone.
        char buffer[64] = "unchanged";
        const bool known = Ostrel3::RunFolderNavigator::CalculatePathFromOstrel2Address(
            c.address, c.name, buffer, sizeof buffer);
        EXPECT_EQ(buffer, std::string(c.path));
        EXPECT_EQ(known, *c.path != '\0') << c.path;
    }
}

// A key is the lower-cased name, a colon and the version with two digits on both sides of the
// point: "1.5" becomes "01.50", a null version "00.00", and "12.345" is rounded to "12.35". The
// two interfaces run here turn a call into a text for the sink, with one tabbed line per parameter
// and an empty line at the end.
TEST(NavigatorTest, InterfaceKeysAndShownCalls)
{
    const Ostrel3::VersionedInterfaceKey keys;
    EXPECT_EQ(keys.Key("Gain", "1.5"), "gain:01.50");
    EXPECT_EQ(keys.Key("Mute All", nullptr), "mute all:00.00");
    EXPECT_EQ(keys.Key("X", "12.345"), "x:12.35");

    struct Shown : Ostrel3::AppMessageSink
    {
        void DisplayMessage(const std::string& text) override { texts.push_back(text); }
        std::vector<std::string> texts;
    } sink;
    const std::vector<Ostrel3::MessageParameter> parameters{{"Level", "3"}, {"Bus", "A"}};
    Ostrel3::MuteInterface(&sink).Execute(parameters);
    Ostrel3::FlattenInterface(&sink).Execute({});
    EXPECT_EQ(sink.texts,
              (std::vector<std::string>{"Call: Mute\n\tLevel 3\n\tBus A\n\n", "Call: Flatten\n\n"}));
    EXPECT_EQ(fnOstrel3DLL(), 42);
    // Destroying a null driver has to pass without effect.
    fnDestroyDriver(nullptr);
}

// A transport that cannot set up outgoing connections (as when the process has no sockets left).
class RefusingConnects : public Ostrel3::OstrelLibraryImpl
{
public:
    // Throws whatever the address, so the outcome does not depend on whether something listens on
    // the port in the test.
    Ostrel3::ConnectionHandle Connect(const std::string&, std::uint16_t) override
    {
        throw std::runtime_error("no socket left");
    }
};

// A Disco reply that names no node to reach, or a connection the transport cannot set up,
// opens nothing and registers nothing; nothing is thrown at the caller.
TEST(NavigatorConnections, DiscoRepliesWithoutAReachableNodeOpenNothing)
{
    LoopbackTargets targets;
    LogCapture log;
    const Ostrel3::DELEGATE_STRUCT callbacks = HostCallbacks();
    auto* driver = static_cast<Ostrel3::COstrel3DLL*>(fnCreateDriver(&callbacks));
    driver->SetTimings(ShortTimings());
    driver->SetLibraryFactory([] {
        auto* library = new RefusingConnects();
        library->SetConsolePort(0);
        return library;
    });
    fnAddEndpoint(driver, Ostrel3::IPv4FromString("127.0.0.1"), 0, Ostrel3::IPv4FromString("255.0.0.0"));
    ASSERT_TRUE(fnRunDriver(driver));
    ASSERT_NE(driver->GetFolderNavigatorRuntime(), nullptr);

    // The first two replies lack one half of the address; the third is complete and gets as far as
    // the transport.
    const struct
    {
        const char* what;
        const char* ip;
        const char* port;
    } cases[] = {
        {"no IP", nullptr, "3804"},
        {"no port", "127.0.0.1", nullptr},
        {"refused by the transport", "127.0.0.1", "3804"},
    };
    // Shared by the cases, so a connection registered by one would also show up in the next.
    const boost::uuids::uuid uuid = boost::uuids::string_generator()("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Ostrel3::Disco reply;
        reply.SetIsReply(true);
        // A missing value is left unset, not set to an empty text.
        if (test.ip) {
            reply.SetParameter("IP", test.ip);
        }
        if (test.port) {
            reply.SetParameter("Port", test.port);
        }
        Ostrel3::ConnectionHandle connection = nullptr;
        EXPECT_NO_THROW(connection = driver->MakeConnection(uuid, reply));
        EXPECT_EQ(connection, nullptr);
        // Compared by address: an unknown identifier yields the shared Empty context, which shows
        // that nothing was registered.
        EXPECT_EQ(&driver->GetConnectionByUuid(uuid), &Ostrel3::ConnectionContext::Empty);
    }
    // Exactly one such line: the exception from the third case was caught and logged with its
    // text, and the two incomplete replies added none.
    EXPECT_EQ(log.CountContaining("connection to 127.0.0.1 not opened: no socket left"), 1u);
    fnDestroyDriver(driver);
}
