#include "FailureText.h"
#include "StreamBytes.h"

#include "sarn/core/Wire.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VenueTable.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

class CountingDevice : public Device
{
public:
    CountingDevice()
        : Device(1)
    {}
    void onVenueTableChange() override { ++changes; }
    int changes = 0;
};

LocalAction action(unsigned short recallId, unsigned char vdId, unsigned kind, const char* text = "")
{
    LocalAction result;
    result.localRecallId = recallId;
    result.recallText = text;
    result.vdId = vdId;
    result.action = static_cast<LocalAction::LOCAL_ACTION_TYPE>(kind);
    return result;
}

} // namespace

TEST(NodeVenueTable, KeepsOneEqualActionPerIdAndTellsItsNodeOfEachChange)
{
    CountingDevice device;
    Node node(1, 1);
    node.setDevice(&device);
    VenueTable& table = node.getVenueTable();
    table.addLocalAction(4, action(7, 1, LocalAction::SCENE));
    table.addLocalAction(4, action(7, 1, LocalAction::SCENE));
    table.addLocalAction(5, action(7, 1, LocalAction::SCENE));
    ASSERT_NE(table.getLocalActions(4), nullptr);
    EXPECT_EQ(table.getLocalActions(4)->size(), 1u);
    EXPECT_EQ(table.getLocalActions(6), nullptr);
    EXPECT_EQ(device.changes, 3);

    EXPECT_FALSE(table.deleteLocalAction(4, action(7, 2, LocalAction::SCENE)));
    EXPECT_FALSE(table.deleteLocalAction(9, action(7, 1, LocalAction::SCENE)));
    EXPECT_EQ(device.changes, 3);
    EXPECT_TRUE(table.deleteLocalAction(4, action(7, 1, LocalAction::SCENE)));
    EXPECT_EQ(table.getVenueRecallMap().count(4), 0u);

    OstMemoryStream stream;
    table.serialize(stream);
    table.deserialize(stream);
    EXPECT_EQ(device.changes, 6); // the delete, then twice for the reading
    EXPECT_EQ(table.getLocalActions(5)->front(), action(7, 1, LocalAction::SCENE));
}

TEST(NodeVenueTable, StreamsTheLocalRecallAsItsRecallDataTypeSays)
{
    VenueTable empty(OstDataType::String);
    EXPECT_EQ(written([&](OstStream& s) { empty.serialize(s); }), "00 00 09");

    VenueTable numbered;
    numbered.addLocalAction(2, action(0x0102, 3, LocalAction::PRESET));
    EXPECT_EQ(written([&](OstStream& s) { numbered.serialize(s); }), "00 01 03 00 02 00 01 01 02 03 04");

    VenueTable named(OstDataType::String);
    named.addLocalAction(2, action(0, 3, LocalAction::VENUE, "ab"));
    const std::string bytes = "00 01 09 00 02 00 01 00 00 00 02 61 62 03 05";
    EXPECT_EQ(written([&](OstStream& s) { named.serialize(s); }), bytes);
    OstMemoryStream stream;
    fill(stream, hex(bytes));
    VenueTable read;
    read.deserialize(stream);
    EXPECT_EQ(read.getRecallDataType(), OstDataType::String);
    EXPECT_EQ(read.getVenueRecallMap(), named.getVenueRecallMap());
}

TEST(NodeVenueTable, OnlyUWordAndStringRecallTypesHoldActions)
{
    VenueTable table(static_cast<OstDataType>(7));
    EXPECT_TRUE(table.validate());
    EXPECT_EQ(written([&](OstStream& s) { table.serialize(s); }), "00 00 07");
    table.addLocalAction(1, action(1, 1, LocalAction::SCENE));
    EXPECT_EQ(failureOf([&] { table.validate(); }), "Invalid Venue Table");
    EXPECT_EQ(failureOf([&] {
                  OstMemoryStream s;
                  table.serialize(s);
              }),
              "Invalid Venue Table");

    OstMemoryStream stream;
    fill(stream, hex("00 01 07 00 01 00 01 00 00"));
    VenueTable read;
    EXPECT_EQ(failureOf([&] { read.deserialize(stream); }), "Invalid Venue Table");

    VenueTable unknown;
    unknown.addLocalAction(1, action(1, 1, 7));
    EXPECT_FALSE(unknown.validate());
    EXPECT_STREQ(LocalAction::actionText(7), "Unknown !!");
    EXPECT_STREQ(LocalAction::actionText(1), "Subscriptions Only");
    testing::internal::CaptureStdout();
    unknown.vPrintVenueTable();
    const std::string line(55, '-');
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              line +
                  "\nNumber of Venue Ids = 1\nVenue Recall Id 1\n\tLocal Recall Id = 1\n\tVD Id = 1\n"
                  "\tLocal Action = Unknown !!\n" +
                  line + "\n");
}

TEST(Wire, StreamsPortsByNameOrByIndex)
{
    EXPECT_EQ(
        written([](OstStream& s) { Wire("A", "out", true, "", "in", false).serialize(s); }),
        "00 00 00 01 41 01 00 00 00 03 6F 75 74 00 00 00 00 00 00 00 00 00 00 00 00 02 69 6E 00 00 00 00");
    EXPECT_EQ(written([](OstStream& s) { Wire("", 2u, false, "B", 3u, true).serialize(s); }),
              "00 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 01 42 01 00 00 00 00 00 00 00 03");

    OstMemoryStream stream;
    fill(stream, hex("00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    Wire wire;
    stream >> wire;
    EXPECT_TRUE(wire.isStartOutput());
    EXPECT_EQ(written([&](OstStream& s) { s << wire; }).substr(12, 2), "01");
}
