#include "ostrellibrary/adapters/DiscoLayer.h"

#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include <string>
#include <vector>

using ostrellibrary::DiscoLayer;
using ostrellibrary::EthernetAdaptor;
using ostrellibrary::InterfaceAddress;
using Family = InterfaceAddress::Family;

namespace {

constexpr std::uint32_t Address(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return (a << 24) | (b << 16) | (c << 8) | d;
}

InterfaceAddress V4(const char* name, std::uint32_t address, std::uint32_t mask)
{
    return {name, Family::IPv4, address, Family::IPv4, mask};
}

const InterfaceAddress En0 = V4("en0", Address(192, 168, 1, 20), Address(255, 255, 255, 0));
const InterfaceAddress Lo0 = V4("lo0", Address(127, 0, 0, 1), Address(255, 0, 0, 0));
const InterfaceAddress En0Second = V4("en0", Address(10, 0, 0, 7), Address(255, 0, 0, 0));
const InterfaceAddress Wlan = V4("wlan0", Address(10, 1, 2, 3), Address(255, 255, 0, 0));

DiscoLayer Scanned(std::vector<InterfaceAddress> entries)
{
    DiscoLayer layer([entries] { return entries; });
    layer.scanAdaptors();
    return layer;
}

std::vector<std::string> Addresses(DiscoLayer& layer)
{
    std::vector<std::string> addresses;
    for (const EthernetAdaptor* adaptor : layer.getAdaptors()) {
        addresses.push_back(adaptor->getName() + " " + adaptor->getIpAddress() + "/" +
                            adaptor->getSubnetMask());
    }
    return addresses;
}

TEST(NetworkAdapterTest, ScanKeepsIPv4AddressesWithMaskInSystemOrder)
{
    DiscoLayer layer = Scanned({
        En0,
        {"en0", Family::Other, 0, Family::Other, 0}, // IPv6
        {"en1", Family::Other, 0, Family::None, 0},  // link layer
        Lo0,
        V4("eth1", 0, Address(255, 255, 255, 0)),                          // 0.0.0.0
        {"ppp0", Family::IPv4, Address(100, 64, 0, 9), Family::None, 0},   // no mask
        {"tun0", Family::IPv4, Address(100, 64, 0, 10), Family::Other, 0}, // mask not IPv4
        En0Second,
    });
    EXPECT_EQ(Addresses(layer),
              (std::vector<std::string>{"en0 192.168.1.20/255.255.255.0", "lo0 127.0.0.1/255.0.0.0",
                                        "en0 10.0.0.7/255.0.0.0"}));
    for (const EthernetAdaptor* adaptor : layer.getAdaptors()) {
        EXPECT_EQ(adaptor->getGateway(), "0.0.0.0");
        EXPECT_EQ(adaptor->getSerialNumber(), "0 0 0 0 0 0 ");
        EXPECT_EQ(adaptor->getHardwareAddress(), (std::array<std::uint8_t, 8>{}));
    }

    testing::internal::CaptureStdout();
    const auto names = layer.listAdaptors();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(names, (std::vector<Sarn::OstString>{"en0", "lo0", "en0"}));
    EXPECT_NE(
        printed.find("Found an adaptor for lo0:\n\tIP address = 127.0.0.1, Subnet = 255.0.0.0, Gateway = "
                     "0.0.0.0, Serial Number = 0 0 0 0 0 0 \n"),
        std::string::npos)
        << printed;

    // A failed query (or none at all) leaves no adaptor behind.
    DiscoLayer empty([] { return std::vector<InterfaceAddress>{}; });
    empty.scanAdaptors();
    EXPECT_TRUE(empty.getAdaptors().empty());
}

struct SelectionCase
{
    const char* name;
    std::vector<InterfaceAddress> adaptors;
    const char* text;
    const char* autoPrefix; // null: the default
    const char* expected;   // "name address", or null for none
};

TEST(NetworkAdapterTest, SelectionTakesTheFirstAdaptorByNameAddressOrAutomaticPrefix)
{
    const SelectionCase cases[] = {
        {"by address", {En0, Lo0, En0Second}, "192.168.1.20", nullptr, "en0 192.168.1.20"},
        {"by address of a later entry", {En0, Lo0, En0Second}, "10.0.0.7", nullptr, "en0 10.0.0.7"},
        {"by name: the first entry of that name", {En0Second, En0, Lo0}, "en0", nullptr, "en0 10.0.0.7"},
        {"by loopback name", {En0, Lo0}, "lo0", nullptr, "lo0 127.0.0.1"},
        {"names compare whole", {En0, Lo0}, "en", nullptr, nullptr},
        {"unknown name", {En0, Lo0}, "wlan9", nullptr, nullptr},
        {"automatic: first 10. address", {En0, Lo0, Wlan, En0Second}, "", nullptr, "wlan0 10.1.2.3"},
        {"automatic: none in 10.", {En0, Lo0}, "", nullptr, nullptr},
        {"automatic: empty list", {}, "", nullptr, nullptr},
        {"automatic prefix overridden", {En0, Lo0, Wlan}, "", "127.", "lo0 127.0.0.1"},
        {"override leaves named choice alone", {En0, Lo0, Wlan}, "en0", "127.", "en0 192.168.1.20"},
    };
    for (const SelectionCase& item : cases) {
        SCOPED_TRACE(item.name);
        if (item.autoPrefix) {
            Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AdapterAutoPrefix, item.autoPrefix);
        } else {
            Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::AdapterAutoPrefix);
        }
        DiscoLayer layer = Scanned(item.adaptors);
        const EthernetAdaptor* selected = layer.getSelectedAdaptor(item.text);
        if (!item.expected) {
            EXPECT_EQ(selected, nullptr);
            continue;
        }
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->getName() + " " + selected->getIpAddress(), item.expected);
        // The pointer points into the list.
        const auto all = layer.getAdaptors();
        EXPECT_NE(std::find(all.begin(), all.end(), selected), all.end());
    }
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::AdapterAutoPrefix);
}

TEST(NetworkAdapterTest, WaitingRescansUntilTheAdaptorAppears)
{
    int scans = 0;
    DiscoLayer layer([&scans] {
        ++scans;
        return scans < 3 ? std::vector<InterfaceAddress>{Lo0} : std::vector<InterfaceAddress>{Lo0, En0};
    });
    layer.setRescanInterval(std::chrono::milliseconds(1));
    testing::internal::CaptureStdout();
    const EthernetAdaptor* adaptor = layer.waitForEthernetAdaptor("en0");
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(adaptor, nullptr);
    EXPECT_EQ(std::string(adaptor->getIpAddress()), "192.168.1.20");
    EXPECT_EQ(scans, 3);
    EXPECT_EQ(printed, "Waiting on Ethernet Adapter : 'en0'\nWaiting on Ethernet Adapter : 'en0'\n"
                       "Using Ethernet Adapter : 'en0'\n");
}

TEST(NetworkAdapterTest, ReachabilityAndAdaptorIdentity)
{
    const std::uint32_t mask = Address(255, 255, 255, 0);
    EXPECT_TRUE(DiscoLayer::isReachable(Address(192, 168, 1, 20), Address(192, 168, 1, 77), mask));
    EXPECT_FALSE(DiscoLayer::isReachable(Address(192, 168, 1, 20), Address(192, 168, 2, 77), mask));
    EXPECT_FALSE(DiscoLayer::isReachable(0, 0, mask));
    EXPECT_TRUE(DiscoLayer::isReachable(Address(10, 0, 0, 1), Address(192, 168, 2, 77), 0));

    const std::uint8_t bytes[] = {0, 17, 200};
    const EthernetAdaptor three("en0", "0.0.0.0", "10.0.0.7", "255.0.0.0", bytes, 3);
    const EthernetAdaptor two("en0", "0.0.0.0", "10.0.0.7", "255.0.0.0", bytes, 2);
    EXPECT_EQ(three.getSerialNumber(), "0 17 200 ");
    EXPECT_EQ(two.getSerialNumber(), "0 17 ");
    EXPECT_EQ(three.getHardwareAddress(), (std::array<std::uint8_t, 8>{0, 17, 200, 0, 0, 0, 0, 0}));
    // The serial number is not compared; the hardware bytes are.
    const std::uint8_t zeroTail[] = {0, 17, 0};
    EXPECT_EQ(two, EthernetAdaptor("en0", "0.0.0.0", "10.0.0.7", "255.0.0.0", zeroTail, 3));
    EXPECT_NE(three, two);
    EXPECT_NE(three, EthernetAdaptor("en1", "0.0.0.0", "10.0.0.7", "255.0.0.0", bytes, 3));
    EXPECT_NE(three, EthernetAdaptor("en0", "0.0.0.0", "10.0.0.8", "255.0.0.0", bytes, 3));
}

TEST(NetworkAdapterTest, SystemScanGivesDottedIPv4Adaptors)
{
    DiscoLayer layer;
    layer.scanAdaptors();
    for (const EthernetAdaptor* adaptor : layer.getAdaptors()) {
        std::uint32_t parts[4] = {};
        char tail = 0;
        EXPECT_EQ(std::sscanf(adaptor->getIpAddress(), "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2],
                              &parts[3], &tail),
                  4)
            << adaptor->getIpAddress();
        EXPECT_NE(std::string(adaptor->getIpAddress()), "0.0.0.0");
        EXPECT_EQ(adaptor->getGateway(), "0.0.0.0");
    }
}

} // namespace
