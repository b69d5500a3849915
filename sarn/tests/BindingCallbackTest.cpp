/*
 * Checks that a binding callback reports the state variable id of the binding it wraps, and that
 * the binding's description survives a stream round trip. The byte layout is fixed by an exact
 * dump, and the flags are also read from altered bytes.
 */
#include "StreamBytes.h"

#include "sarn/core/BindingCallback.h"

#include <gtest/gtest.h>

using namespace Sarn;

TEST(BindingCallback, IsFiledUnderItsStateVariable)
{
    const BindingCallback callback(
        SVBindingInfo(12, 3, 0x03E90065, "sv*2", true, false, DAParameterIndex(1, 0)));
    EXPECT_EQ(callback.toString(), "Binding callback to 12");
    EXPECT_EQ(callback.getType(), 1);
    EXPECT_EQ(callback.getSVId(), 12);
    EXPECT_TRUE(callback.isEnabled());
    EXPECT_FALSE(callback.hasPO());
    EXPECT_EQ(callback.getBinding().getInfo().getScript(), "sv*2");
}

TEST(SVBindingInfo, StreamsItsFieldsAndReadsThemBack)
{
    const SVBindingInfo info(12, 3, 0x03E90065, "x", true, false, DAParameterIndex(1, 2));
    OstMemoryStream stream;
    info.serialize(stream);
    // In order: state variable id (two bytes), device id 3, parameter id, the two index parts 1
    // and 2, the script's length 1 and its text 78, then the raw copy and on-change flags.
    EXPECT_EQ(SarnTest::hexText(SarnTest::bytesOf(stream)),
              "00 0C 00 00 00 03 03 E9 00 65 00 00 00 01 00 00 00 02 00 00 00 01 78 01 00");

    SVBindingInfo read;
    read.deserialize(stream);
    EXPECT_EQ(read.getSVId(), 12);
    EXPECT_EQ(read.getDAId(), 3u);
    EXPECT_EQ(read.getParameterId(), 0x03E90065u);
    EXPECT_EQ(read.getIndex(), DAParameterIndex(1, 2));
    EXPECT_EQ(read.getScript(), "x");
    EXPECT_TRUE(read.isRawCopy());
    EXPECT_FALSE(read.isOnChange());

    OstMemoryStream flagTwo; // any non-zero flag byte reads as true
    SVBindingInfo().serialize(flagTwo);
    SarnTest::Bytes bytes = SarnTest::bytesOf(flagTwo);
    // The flags are the last two bytes, so they can be changed from the end whatever the script's
    // length.
    bytes[bytes.size() - 2] = 2;
    bytes[bytes.size() - 1] = 2;
    // Emptied first, so that the altered bytes replace the old ones instead of following them.
    flagTwo.clear();
    SarnTest::fill(flagTwo, bytes);
    read.deserialize(flagTwo);
    EXPECT_TRUE(read.isRawCopy());
    EXPECT_TRUE(read.isOnChange());
}
