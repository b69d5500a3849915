#include "TestSupport.h"

#include "ostrellibrary/messages/venue/VenueTable.h"

using namespace ostrellibrary;

namespace {

LocalAction action(unsigned short localRecallId, unsigned char vdId, std::int32_t code, const char* name = "")
{
    return LocalAction{localRecallId, name, vdId, static_cast<LocalActionType>(code)};
}

} // namespace

TEST(VenueTable, AddingAndDeletingKeepsListsFreeOfDuplicates)
{
    VenueTable table;
    EXPECT_TRUE(table.addLocalAction(1, action(2, 1, Scene)));
    EXPECT_TRUE(table.addLocalAction(1, action(2, 1, Scene)));
    ASSERT_NE(table.getLocalActions(1), nullptr);
    EXPECT_EQ(table.getLocalActions(1)->size(), 1u);
    table.addLocalAction(1, action(2, 3, Scene));
    EXPECT_EQ(table.getLocalActions(1)->size(), 2u);
    EXPECT_EQ(table.getLocalActions(7), nullptr);

    table.addLocalAction(4, action(1, 1, Preset));
    EXPECT_TRUE(table.deleteLocalAction(4, action(1, 1, Preset)));
    EXPECT_EQ(table.getVenueRecallMap().count(4), 0u);
    EXPECT_FALSE(table.deleteLocalAction(4, action(1, 1, Preset)));
    EXPECT_FALSE(table.deleteLocalAction(1, action(9, 9, Preset)));
}

TEST(VenueTable, Validation)
{
    VenueTable table;
    EXPECT_TRUE(table.validate());
    table.addLocalAction(1, action(1, 1, DoNothing));
    table.addLocalAction(1, action(1, 1, -1));
    EXPECT_TRUE(table.validate());
    table.addLocalAction(2, action(1, 1, 7));
    EXPECT_FALSE(table.validate());
}

TEST(VenueTable, PrintsAsBlocksOfLiteralText)
{
    VenueTable table;
    table.addLocalAction(10, action(2, 1, Scene));
    {
        OstrelTest::TraceCapture trace;
        table.vPrintVenueTable();
        EXPECT_EQ(trace.pieces(),
                  (std::vector<std::string>{"-------------------------------------------------------\n"
                                            "Number of Venue Ids = 1\n",
                                            "Venue Recall Id 10\n",
                                            "\tLocal Recall Id = 2\n\tVD Id = 1\n\tLocal Action = Scene\n"}));
    }

    VenueTable named(String);
    named.addLocalAction(3, action(0, 2, 9, "100% %s"));
    OstrelTest::TraceCapture trace;
    named.vPrintVenueTable();
    EXPECT_EQ(trace.pieces().back(),
              "\tLocal Recall String = 100% %s\n\tVD Id = 2\n\tLocal Action = Unknown !!\n");
}
