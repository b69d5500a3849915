// The console's state-variable elements and value views on the shipped "My Velk TarnF1" design:
// reads, writes and bumps through each view, the listings, child lookups, and that every access
// made for the console's user is held to that user's rights.

#include "ConsoleOnDesign.h"

#include "sarn/console/SvViewText.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/core/User.h"
#include "sarn/streams/SarnException.h"

#include <gtest/gtest.h>

using namespace Sarn;

namespace {

const std::string kGain = R"(\\Node\Peq\SV\B_1_Gain)";

class ConsoleSvElementTest : public SarnTest::ConsoleOnDesign
{
protected:
    std::vector<std::string> listing(const std::string& path, std::vector<OstString>* values = nullptr)
    {
        std::vector<OstString> names;
        std::vector<OstString> texts;
        at(path).listChildren(names, texts);
        if (values != nullptr) {
            *values = texts;
        }
        return {names.begin(), names.end()};
    }
};

TEST_F(ConsoleSvElementTest, EachViewReadsItsFormOfTheValue)
{
    setUnits(kGain, 2.5);
    struct Case
    {
        const char* view;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", R"("2.5dB")"},
        {R"(\$)", "", R"("2.5dB")"},
        {"", ".2f", R"("2.50")"},
        {"", ".2fZU", R"("2.5dB")"},
        {R"(\f)", "", R"("2.5")"},
        {R"(\%)", "", R"("56.25%")"},
        {R"(\r)", "", R"("2.5")"},
        {R"(\*)", "", R"("2.5dB" "2.5" "56.25%" "2.5")"},
        // The limits show as display texts whatever the format; the attribute shows raw.
        {R"(\Min)", ".2f", R"("-20.0dB")"},
        {R"(\Max)", "", R"("20.0dB")"},
        {R"(\AT\Min)", "", "-20"},
        {R"(\Enabled)", "", R"("true")"},
        {R"(\Sensor)", "", R"("false")"},
        {R"(\Type)", "", R"("Float32")"},
        {R"(\step)", "", R"("")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.format);
        EXPECT_EQ(get(kGain + c.view, c.format), c.expected);
    }
    EXPECT_EQ(get(R"(\\Node\Peq\SV\B_1_Type\$)"), R"("Bell")");
    EXPECT_EQ(get(R"(\\Node\Peq\SV\B_1_Type\Type)"), R"("UByte")");
}

TEST_F(ConsoleSvElementTest, EachViewWritesAndAnswersWhetherToShowTheValue)
{
    struct Case
    {
        const char* view;
        const char* text;
        bool showsValue;
        double unitsAfter;
    };
    const Case cases[] = {
        {"", "3", true, 3.0},          {R"(\$)", "-4dB", true, -4.0},   {R"(\f)", "2.5", true, 2.5},
        {R"(\%)", "25", true, -10.0},  {R"(\r)", "1.5", true, 1.5},     {R"(\*)", "9", true, 0.0},
        {R"(\Type)", "9", false, 0.0}, {R"(\Sensor)", "9", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        setUnits(kGain, 0.0);
        EXPECT_EQ(at(kGain + c.view).setValue(c.text), c.showsValue);
        EXPECT_DOUBLE_EQ(units(kGain), c.unitsAfter);
    }

    // "step" moves by steps of the law and, as a relative change, shows no value.
    setUnits(kGain, 0.0);
    EXPECT_FALSE(at(kGain + R"(\step)").setValue("3"));
    const double threeSteps = units(kGain);
    EXPECT_GT(threeSteps, 0.0);
    at(kGain + R"(\step)").setValue("-3");
    EXPECT_DOUBLE_EQ(units(kGain), 0.0);

    // Only the exact text "true" enables.
    EXPECT_TRUE(at(kGain + R"(\Enabled)").setValue("True"));
    EXPECT_EQ(get(kGain + R"(\Enabled)"), R"("false")");
    at(kGain + R"(\Enabled)").setValue("true");
    EXPECT_EQ(get(kGain + R"(\Enabled)"), R"("true")");

    // The limits take display texts, the attribute its raw text.
    EXPECT_TRUE(at(kGain + R"(\Min)").setValue("-10dB"));
    EXPECT_EQ(get(kGain + R"(\AT\Min)"), "-10");
    EXPECT_TRUE(at(kGain + R"(\AT\Max)").setValue("12"));
    EXPECT_EQ(get(kGain + R"(\Max)"), R"("12.0dB")");
}

TEST_F(ConsoleSvElementTest, BumpsAreRelativeInTheViewsThatHaveAnAmount)
{
    struct Case
    {
        const char* view;
        const char* amount;
        bool showsValue;
        double unitsAfter;
    };
    const Case cases[] = {
        {"", "1.5", true, 3.5},     {R"(\$)", "-1", true, 1.0}, {R"(\f)", "2", true, 4.0},
        {R"(\%)", "10", true, 6.0}, {R"(\r)", "1", false, 2.0}, {R"(\Max)", "1", false, 2.0},
        {R"(\*)", "1", false, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        setUnits(kGain, 2.0);
        EXPECT_EQ(at(kGain + c.view).bumpValue(c.amount), c.showsValue);
        EXPECT_DOUBLE_EQ(units(kGain), c.unitsAfter);
    }
    setUnits(kGain, 0.0);
    EXPECT_FALSE(at(kGain + R"(\step)").bumpValue("2"));
    EXPECT_GT(units(kGain), 0.0);
}

TEST_F(ConsoleSvElementTest, AStateVariableListsItsViewsAttributesAndEnumerations)
{
    setUnits(kGain, 2.5);
    std::vector<OstString> values;
    EXPECT_EQ(listing(kGain, &values), (std::vector<std::string>{"..", "$", "f", "%", "r", "*", "Min", "Max",
                                                                 "Sensor", "Enabled", "Type", "AT", "EN"}));
    EXPECT_EQ(values, (std::vector<OstString>{"", "2.5dB", "2.5", "56.25%", "2.5", "2.5dB 2.5 56.25% 2.5",
                                              "-20.0dB", "20.0dB", "false", "true", "Float32", "", ""}));

    EXPECT_EQ(listing(kGain + R"(\AT)", &values),
              (std::vector<std::string>{"..", "Min", "Max", "Instance_Name", "Flags", "Default",
                                        "Instance_Flags"}));
    EXPECT_EQ(values, (std::vector<OstString>{"", "-20", "20", "B_1_Gain", "0", "0", "7"}));

    EXPECT_EQ(listing(R"(\\Node\Peq\SV\B_1_Type\EN)", &values),
              (std::vector<std::string>{"..", "Bell", "Low Shelf", "High Shelf", "Lowpass -6", "Lowpass -12",
                                        "Highpass -6", "Highpass -12"}));
    EXPECT_EQ(values, (std::vector<OstString>{"", "0", "1", "2", "3", "4", "5", "6"}));
}

TEST_F(ConsoleSvElementTest, ListingsUseSixSignificantFiguresWhereReadsUseSixDecimals)
{
    OstString read;
    OstString listed;
    SvViewText::appendUnits(1234567.0, read);
    SvViewText::appendStreamUnits(1234567.0, listed);
    EXPECT_EQ(read, "1234567");
    EXPECT_EQ(listed, "1.23457e+06");
    read.clear();
    listed.clear();
    SvViewText::appendPercent(0.0000012345, read);
    SvViewText::appendStreamPercent(0.0000012345, listed);
    EXPECT_EQ(read, "0.000123%");
    EXPECT_EQ(listed, "0.00012345%");
}

TEST_F(ConsoleSvElementTest, ChildLookupsBelowAStateVariable)
{
    struct Case
    {
        const char* path;
        const char* error; // null: resolves, to an element of this name
        const char* name;
    };
    const Case cases[] = {
        {R"(\Sensor)", nullptr, "Sensor"},
        {R"(\Min)", nullptr, "Min"},
        {R"(\AT\Min)", nullptr, "Min"},
        {R"(\AT\Instance_Flags)", nullptr, "Instance_Flags"},
        {R"(\EN)", nullptr, "EN"},
        {R"(\min)", "Error", nullptr},
        {R"(\AT\Minimum)", "Attribute not found", nullptr},
        {R"(\EN\Bell)", "Enum not found", nullptr},
        {R"(\f\x)", "Child not found", nullptr},
        {R"(\AT\Min\x)", "Child not found", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.error == nullptr) {
            EXPECT_EQ(at(kGain + c.path).getName(), OstString(c.name));
            continue;
        }
        try {
            at(kGain + c.path);
            ADD_FAILURE() << "resolved";
        } catch (const ConsoleException& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

// A console whose user may reach the equaliser and see its state variables but set none, and
// may not see B_1_Gain at all.
class ConsoleUserRightsTest : public ConsoleSvElementTest
{
protected:
    void SetUp() override
    {
        ConsoleSvElementTest::SetUp();
        SecurityManager& users = device().getSecurityManager();
        users.addUser(User("operator", "secret", 4));
        const unsigned short user = users.findUser(OstString("operator"));
        const LocalSVAddress gain = svAddress(kGain);
        const LocalSVAddress q = svAddress(R"(\\Node\Peq\SV\B_1_Q)");
        object(LocalObjectAddress(gain.vdId, 0))
            .getObjectSecurity()
            .setUserPermissions(user, OstObject::REACH_OBJECT);
        ObjectSecurity& peq = object(gain.getObjectAddress()).getObjectSecurity();
        peq.setUserPermissions(user, OstObject::REACH_OBJECT);
        peq.setSVUserPermissions(user, q.svId, OstObject::SEE_SV);
        console->enableSecurity(&users);
        ASSERT_EQ(console->parseCommand("connect operator secret\n"), "connect logged in as operator\n");
    }
};

TEST_F(ConsoleUserRightsTest, NoViewReadsOrWritesBeyondTheUsersRights)
{
    const std::string q = R"(\\Node\Peq\SV\B_1_Q)";
    EXPECT_EQ(get(q + R"(\f)"), R"("1")");
    // Every write, the enabled state and the limits included, needs the right to set.
    for (const char* view : {"", R"(\f)", R"(\%)", R"(\r)", R"(\$)", R"(\Min)", R"(\Max)", R"(\Enabled)",
                             R"(\step)", R"(\AT\Max)", R"(\AT\Instance_Name)"}) {
        SCOPED_TRACE(view);
        EXPECT_THROW(at(q + view).setValue("2"), SecurityException);
        EXPECT_EQ(get(q + R"(\AT\Max)"), "16");
    }
    EXPECT_EQ(get(q + R"(\Enabled)"), R"("true")");
    EXPECT_EQ(get(q + R"(\AT\Instance_Name)"), "B_1_Q");
    EXPECT_THROW(at(q + R"(\step)").bumpValue("1"), SecurityException);
    EXPECT_DOUBLE_EQ(units(q), 1.0);
    EXPECT_FALSE(at(q).lock(q));
    EXPECT_FALSE(at(R"(\\Node\Peq\SV\*)").lock("all"));
    EXPECT_EQ(console->parseCommand("locks\n"), "endlocks\n");
    // With the right to set B_1_Q alone, that one can be locked, but not all of them.
    const unsigned short user = device().getSecurityManager().findUser(OstString("operator"));
    object(svAddress(q).getObjectAddress())
        .getObjectSecurity()
        .setSVUserPermissions(user, svAddress(q).svId, OstObject::SEE_SV | OstObject::CHANGE_SV);
    EXPECT_FALSE(at(R"(\\Node\Peq\SV\*)").lock("all"));
    EXPECT_TRUE(at(q).lock(q));
    at(q).unlock(q);

    // A state variable the user may not see is not found through any view (a refused lookup
    // fails as a missing one does).
    for (const char* view :
         {"", R"(\f)", R"(\%)", R"(\r)", R"(\*)", R"(\Min)", R"(\Type)", R"(\Enabled)", R"(\AT\Min)"}) {
        SCOPED_TRACE(view);
        EXPECT_THROW(get(kGain + view), SarnException);
    }
    // Nor subscribed to or read later: a refused subscription or read leaves nothing behind.
    for (const char* view : {"", R"(\f)", R"(\*)"}) {
        SCOPED_TRACE(view);
        EXPECT_THROW(at(kGain + view).subscribe(kGain + view, false, OstString()), SarnException);
        OstString out;
        EXPECT_THROW(at(kGain + view).getValue(kGain + view, true, out, OstString()), SarnException);
    }
    EXPECT_EQ(console->parseCommand("subs\n"), "endsubs\n");
    std::vector<OstString> names;
    std::vector<OstString> values;
    EXPECT_THROW(at(kGain).listChildren(names, values), SarnException);
    EXPECT_THROW(at(kGain + R"(\EN)").listChildren(names, values), SarnException);
}

} // namespace
