/*
 * Pins down the address types' packing, ordering and equality, and the bytes they take in a
 * stream. Local addresses are written to a memory stream and read back in the same order, once
 * through a roomy buffer and once through a tiny one. Caller identities are then compared across
 * types, and network addresses are read under several protocol versions to show when the session
 * is part of the bytes.
 */
#include "StreamBytes.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/LocalAttributeAddress.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/NetObjectAddress.h"
#include "sarn/streams/OstMemoryPropertyStream.h"

#include <gtest/gtest.h>

#include <map>

using namespace Sarn;
using SarnTest::hex;
using SarnTest::written;

TEST(LocalAddresses, PackedFormOrderAndEquality)
{
    // The VD takes the top byte and the object id the lower 24 bits, so 0x02000010 is VD 2, object
    // 16.
    const LocalObjectAddress packed((2u << 24) | 16u);
    EXPECT_EQ(packed.vdId, 2);
    EXPECT_EQ(packed.objectId, 16u);
    EXPECT_EQ(LocalObjectAddress(1, 0x12345678).getPacked(), 0x01345678u); // only 24 bits survive
    EXPECT_TRUE(packed < LocalObjectAddress(3, 0));
    EXPECT_TRUE(LocalObjectAddress(2, 15) < packed);
    // VD 255 sets the top bit of the packed value, so a signed comparison of that form would
    // wrongly place it below VD 1.
    EXPECT_TRUE(LocalObjectAddress(1, 0xFFFFFFFF) < LocalObjectAddress(255, 0));

    // Item addresses order by VD, object, then item id, all unsigned.
    std::map<LocalSVAddress, int> scene{{{1, 5, 3}, 1}, {{1, 5, 0xFFFF}, 2}, {{1, 4, 9}, 3}, {{0, 9, 9}, 4}};
    std::vector<int> order;
    order.reserve(scene.size());
    for (const auto& entry : scene) {
        order.push_back(entry.second);
    }
    // In key order these are {0,9,9}, {1,4,9}, {1,5,3} and {1,5,0xFFFF}; a signed item id would
    // read 0xFFFF as -1 and swap the last two.
    EXPECT_EQ(order, (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(LocalSVAddress(LocalObjectAddress(1, 5), 3), LocalSVAddress(1, 5, 3));
    EXPECT_NE(LocalSVAddress(1, 5, 3), LocalSVAddress(1, 5, 4));
    EXPECT_EQ(LocalSVAddress(1, 5, 3).getObjectAddress(), LocalObjectAddress(1, 5));
}

TEST(LocalAddresses, StreamTheItemIdBeforeTheObjectAddress)
{
    EXPECT_EQ(written([](OstStream& s) { s << LocalObjectAddress(1, 5); }), "01 00 00 00 05");
    EXPECT_EQ(written([](OstStream& s) { s << LocalSVAddress(1, 5, 3); }), "00 03 01 00 00 00 05");
    EXPECT_EQ(written([](OstStream& s) { s << LocalAttributeAddress(1, 5, 3); }), "00 03 01 00 00 00 05");
    // The device abstraction's own id takes four bytes where the other item ids take two, so this
    // address is nine bytes long instead of seven.
    EXPECT_EQ(written([](OstStream& s) { s << LocalDeviceAbstractionAddress(1, 5, 7); }),
              "00 00 00 07 01 00 00 00 05");

    OstMemoryStream stream;
    stream << LocalDeviceAbstractionAddress(9, 0xABCDEF, 0x01020304) << LocalSVAddress(2, 3, 4);
    LocalDeviceAbstractionAddress da;
    LocalSVAddress sv;
    stream >> da >> sv;
    EXPECT_EQ(da, LocalDeviceAbstractionAddress(9, 0xABCDEF, 0x01020304));
    EXPECT_EQ(sv, LocalSVAddress(2, 3, 4));

    // An address goes in and out of a memory stream's buffer at once where it has room or holds
    // the whole address, else field by field: the same bytes and values either way.
    OstMemoryStream tight(1);
    tight << LocalDeviceAbstractionAddress(9, 0xABCDEF, 0x01020304) << LocalSVAddress(2, 3, 4);
    EXPECT_EQ(SarnTest::bytesOf(tight), SarnTest::bytesOf(stream));
    tight.resetReadPosition();
    tight >> da >> sv;
    EXPECT_EQ(da, LocalDeviceAbstractionAddress(9, 0xABCDEF, 0x01020304));
    EXPECT_EQ(sv, LocalSVAddress(2, 3, 4));
    // Nine bytes for the first address and seven for the second: the counter must come out the
    // same on the field by field path.
    EXPECT_EQ(tight.getReadCounter(), 16u);

    OstMemoryStream cut;
    // Five of the seven bytes: the item id is whole, but the object address has only three of its
    // five. The offset reported is the end of the data, not the start of the field that fell
    // short.
    SarnTest::fill(cut, hex("00 03 01 00 00"));
    try {
        cut >> sv;
        ADD_FAILURE() << "no exception";
    } catch (const OstStreamReadException& e) {
        EXPECT_STREQ(e.what(), "Stream read error at offset 5");
    }
}

TEST(CallerIdentities, InternalCallersAreOneCallerAndNetworkAddressesCompareTheirPlace)
{
    const InternalAddress administrator, user4(4);
    EXPECT_EQ(administrator.getUserId(), 1);
    EXPECT_EQ(user4.getUserId(), 4);
    // The user ids differ, yet the two compare equal: the user takes no part in an internal
    // caller's identity.
    EXPECT_TRUE(administrator == user4);
    EXPECT_TRUE(administrator.equals(user4));
    EXPECT_EQ(administrator.getProtocol(), 2u);

    NetObjectAddress a(10, 1, 5), b(10, 1, 5);
    // Changes only the session, to show that equality looks at device, VD and object alone.
    b.getSession().setUserId(7);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.equals(b));
    // Checked from both sides, since each type has its own answer to a caller of the other type.
    EXPECT_FALSE(a.equals(administrator));
    EXPECT_FALSE(administrator.equals(a));
    EXPECT_FALSE(a.equals(NetObjectAddress(11, 1, 5)));
    EXPECT_EQ(a.getUserId(), 0);
    EXPECT_EQ(NetObjectAddress(10, (2u << 24) | 16u).getLocalObjectAddress(), LocalObjectAddress(2, 16));
}

TEST(CallerIdentities, NetworkAddressesReadTheSessionFromVersion8On)
{
    NetObjectAddress address(10, 1, 5);
    address.getSession().setUserId(3);
    // The session's two bytes come first, then the device number 00 0A, then the five bytes of the
    // local address.
    EXPECT_EQ(written([&](OstStream& s) { s << address; }), "00 03 00 0A 01 00 00 00 05");

    for (unsigned version : {7u, 8u, 11u}) {
        SCOPED_TRACE(version);
        OstMemoryPropertyStream stream(SarnTest::Properties{{0, version}});
        // Taken before the payload is added, so it is the size of the header alone and can be
        // subtracted from the read counter below.
        const unsigned header = stream.getSize();
        const bool withSession = version >= 8;
        SarnTest::fill(stream, hex(withSession ? "00 03 00 0A 01 00 00 00 05" : "00 0A 01 00 00 00 05"));
        // The header always says 11 when written; read the bytes back under the version asked for.
        SarnTest::Bytes bytes = SarnTest::bytesOf(stream);
        // Offset 15 is the low byte of the version's value; the three versions tried here fit in
        // it.
        bytes[15] = static_cast<unsigned char>(version);
        OstMemoryPropertyStream reader(bytes.data(), static_cast<unsigned>(bytes.size()));

        NetObjectAddress read;
        // A user id that is not in the bytes, so that a version 7 read can be seen to leave the
        // session untouched.
        read.getSession().setUserId(9);
        reader >> read;
        EXPECT_EQ(reader.getReadCounter() - header, withSession ? 9u : 7u);
        // Holds for version 7 as well, because equality ignores the user id that was not read.
        EXPECT_EQ(read, address);
        EXPECT_EQ(read.getUserId(), withSession ? 3 : 9);
    }
}
