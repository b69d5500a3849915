#include "ostrel3/wire/NetworkInfo.h"
#include "CaseName.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/SocketError.h"

#include <boost/asio/error.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Ostrel3;

namespace {

struct AddressCase
{
    const char* name;
    const char* text;
    std::uint32_t expected;
};

void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << (c.text ? "'" + std::string(c.text) + "'" : std::string("null"));
}

class DottedAddress : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(DottedAddress, ReadsAsHostNumber)
{
    EXPECT_EQ(IPv4FromString(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, DottedAddress,
                         ::testing::Values(AddressCase{"Plain", "10.0.0.1", 0x0A000001u},
                                           AddressCase{"DoubledDot", "10..0.0.1", 0x0A000001u},
                                           AddressCase{"DotsAtBothEnds", ".10.0.0.1.", 0x0A000001u},
                                           AddressCase{"ThreeParts", "10.0.1", 0u},
                                           AddressCase{"FiveParts", "1.2.3.4.5", 0u},
                                           AddressCase{"PartAbove255", "300.1.1.1", 0x2C010101u},
                                           AddressCase{"SpaceAndLetters", " 7.x.1.2z", 0x07000102u},
                                           AddressCase{"Empty", "", 0u}, AddressCase{"Null", nullptr, 0u}),
                         OmbrelTest::CaseName());

TEST(IPv4Address, WritesDottedText)
{
    EXPECT_EQ(IPv4ToString(0xC0A80114u), "192.168.1.20");
    EXPECT_EQ(IPv4ToString(0u), "0.0.0.0");
}

TEST(IPv4Address, SubnetBroadcast)
{
    EXPECT_EQ(SubnetBroadcast(IPv4FromString("192.168.1.20"), IPv4FromString("255.255.255.0")),
              IPv4FromString("192.168.1.255"));
    EXPECT_EQ(SubnetBroadcast(IPv4FromString("192.168.1.20"), 0), 0xFFFFFFFFu);
}

TEST(NetworkInfo, FromTexts)
{
    const std::uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const NetworkInfo info("192.168.1.20", 3804, "255.255.255.0", "192.168.1.1", true, mac);
    EXPECT_EQ(info.IPAddress(), 0xC0A80114u);
    EXPECT_EQ(info.SubnetMask(), 0xFFFFFF00u);
    EXPECT_EQ(info.Gateway(), 0xC0A80101u);
    EXPECT_EQ(info.PortNo(), 3804);
    EXPECT_EQ(info.MacAddressToString(), "{00:1a:2b:3c:4d:5e}");
    EXPECT_EQ(info.ToString(), "NetworkInfo:\n\tDhcpEnabled: true\n\tMacAddress: {00:1a:2b:3c:4d:5e}\n"
                               "\tIP Address: 192.168.1.20\n\tPort No: 3804\n\tSubnet mask: 255.255.255.0\n"
                               "\tGateway: 192.168.1.1\n");

    const NetworkInfo partial("10.0.1", 1, "", "", false, nullptr);
    EXPECT_EQ(partial.IPAddress(), 0u);
    EXPECT_EQ(partial.MacAddressToString(), "{00:00:00:00:00:00}");
}

TEST(SocketError, TextOfEachPart)
{
    EXPECT_FALSE(SocketError().IsError());
    EXPECT_EQ(SocketError().ToString(), "");
    const boost::system::error_code code = boost::asio::error::connection_refused;
    const std::runtime_error exception("broken");
    const SocketError error(&code, &exception);
    EXPECT_TRUE(error.IsError());
    EXPECT_EQ(error.ToString(), code.message() + "\nbroken\n");
}

} // namespace
