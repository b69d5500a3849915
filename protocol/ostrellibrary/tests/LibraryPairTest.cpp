// Two instances of the library on loopback, one finding the other and driving it.

#include "HostStack.h"
#include "TestSupport.h"

#include "ostrellibrary/messages/values/MultiSVSet.h"
#include "ostrellibrary/nodes/NodeSessionStateStarted.h"
#include "ostrellibrary/values/SVInfo.h"

namespace {

using namespace ostrellibrary;
using namespace OstrelTest;

TEST(LibraryPair, FindEachOtherOpenASessionAndSetValuesBothWays)
{
    const unsigned short port = freePort();
    // The searcher's broadcasts reach the other instance; the other's reach nobody.
    Settings searcherSettings = loopbackSettings(port);
    searcherSettings.udpBindAddress = "127.0.0.1";
    searcherSettings.broadcastAddress = "127.0.0.2";
    Settings deviceSettings = loopbackSettings(port);
    deviceSettings.udpBindAddress = "127.0.0.2";
    deviceSettings.broadcastAddress = "127.0.0.9";

    HostStack device(deviceSettings, false, "127.0.0.2", 0x0002);
    HostStack searcher(searcherSettings, true, "127.0.0.1", 0x0001);
    device.start();
    searcher.start();

    ASSERT_TRUE(waitUntil([&] { return searcher.handler.hasEvent("nodeConnected", 0x0002); }));
    ASSERT_TRUE(waitUntil([&] { return device.handler.hasEvent("nodeConnected", 0x0001); }));
    const auto started = [](HostStack& stack, unsigned short nodeAddress) {
        return stack.io.call([&] {
            const Node* node = stack.nodes->getNode(OstrelAddressImpl(nodeAddress));
            return node != nullptr && node->getState() == NodeSessionStateStarted::instance();
        });
    };
    ASSERT_TRUE(waitUntil([&] { return started(searcher, 0x0002) && started(device, 0x0001); }));
    EXPECT_EQ(searcher.consumer->getPeerSessionNumber(OstrelAddressImpl(0x0002)),
              device.io.call([&] { return device.nodes->getHostSessionNumber(); }));

    searcher.consumer->setSVValue(searcher.hostAddress, OstrelAddressImpl(0x0002, 1, 7), 3, Float64, 2.5);
    const ByteVector atDevice = device.handler.waitForData(MessageIds::MultiSVSet);
    ASSERT_FALSE(atDevice.empty());
    const MultiSVSet set(atDevice);
    EXPECT_EQ(set.getDestinationAddress(), OstrelAddressImpl(0x0002, 1, 7));
    EXPECT_EQ(static_cast<const SVInfo<double>&>(set.getEntryAt(0)).getValue(), 2.5);

    device.consumer->setSVValue(device.hostAddress, OstrelAddressImpl(0x0001), 4, String, "back");
    const ByteVector atSearcher = searcher.handler.waitForData(MessageIds::MultiSVSet);
    ASSERT_FALSE(atSearcher.empty());
    EXPECT_EQ(static_cast<const SVInfo<STRING>&>(MultiSVSet(atSearcher).getEntryAt(0)).getValue(),
              STRING("back"));
}

} // namespace
