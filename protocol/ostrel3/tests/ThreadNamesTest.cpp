#include "TransportFixture.h"

#include "ostrel3/services/DiscoveryBroadcaster.h"
#include "ostrel3/transport/OstrelLibraryImpl.h"
#include "ostrel3/transport/ThreadName.h"

#include <boost/asio/post.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <thread>

using namespace Ostrel3Test;

namespace {

// The name of the library's I/O thread, read on that thread.
std::string IOThreadName()
{
    LibraryPointer library(Ostrel3::GetOstrelLibrary());
    if (!library->Start(Loopback(), Ostrel3::TRANSPORT_UDP)) {
        return "(not started)";
    }
    std::promise<std::string> name;
    boost::asio::post(library->GetIOService(), [&name] { name.set_value(Ostrel3::CurrentThreadName()); });
    return name.get_future().get();
}

// The name of the discovery broadcast thread, read where it sends its first datagram.
std::string BroadcastThreadName()
{
    std::promise<std::string> name;
    bool named = false;
    Ostrel3::DiscoveryBroadcaster broadcaster(
        [&](const Ostrel3::ByteVector&, std::uint32_t) {
            if (!named) {
                named = true;
                name.set_value(Ostrel3::CurrentThreadName());
            }
        },
        Ostrel3::DiscoveryTargets(), std::chrono::milliseconds(5));
    broadcaster.Start();
    std::string result = name.get_future().get();
    broadcaster.Stop();
    return result;
}

// A name longer than the system keeps, given on a thread of its own.
std::string LongNameThread()
{
    std::string result;
    std::thread thread([&result] {
        Ostrel3::NameCurrentThread("a thread name longer than fifteen bytes");
        result = Ostrel3::CurrentThreadName();
    });
    thread.join();
    return result;
}

} // namespace

// Debuggers, top and crash reports tell the protocol's threads apart by these names.
TEST(ThreadNames, TheProtocolsThreadsCarryTheirNames)
{
    const struct
    {
        const char* thread;
        std::function<std::string()> nameSeenOnIt;
        std::string expected;
    } cases[] = {
        {"I/O thread", IOThreadName, Ostrel3::OstrelLibraryImpl::IOThreadName},
        {"discovery broadcast", BroadcastThreadName, Ostrel3::DiscoveryBroadcaster::ThreadName},
        {"a name too long is cut, not refused", LongNameThread, "a thread name l"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.thread);
        EXPECT_EQ(test.nameSeenOnIt(), test.expected);
    }
}
