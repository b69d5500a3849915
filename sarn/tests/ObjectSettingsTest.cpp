/*
 * Checks how object settings store, stream and copy their values. Entries are found either by id
 * or by name, and streaming carries the value maps but neither the structure nor the exclusion
 * mask. Copy construction and assignment treat the structure differently, which the last test pins
 * down by comparing addresses.
 */
#include "StreamBytes.h"

#include "sarn/core/ConfigDAInstance.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstObjectStructure.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

TEST(ObjectSettings, IdKeysAndNameKeysNeverFindEachOther)
{
    OstObjectSettings settings;
    settings.addSVValue(3, OstValue(1));
    // Adding the same id again overwrites, so 2 is found below. addProperties does the opposite
    // for a key already present: "a" stays 1 although 9 is offered.
    settings.addSVValue(3, OstValue(2));
    settings.addSVValue("Gain", OstValue(3));
    OstValue found;
    EXPECT_TRUE(settings.findSVValue(3, found));
    EXPECT_EQ(found, OstValue(2));
    EXPECT_TRUE(settings.findSVValue("Gain", found));
    EXPECT_EQ(found, OstValue(3));
    // The text "3" is a name and does not match the numeric id 3. State variables and attributes
    // are also kept apart, so id 3 is no attribute.
    EXPECT_FALSE(settings.findSVValue("3", found));
    EXPECT_FALSE(settings.findAttributeValue(3, found));
    // The two failed lookups left the output argument alone; it still holds the value found for
    // "Gain".
    EXPECT_EQ(found, OstValue(3));

    settings.addProperty("a", OstValue(1));
    settings.addProperties({{"a", OstValue(9)}, {"b", OstValue(2)}});
    EXPECT_EQ(settings.getProperties(), (PropertyMap{{"a", OstValue(1)}, {"b", OstValue(2)}}));
    // An unknown name gives an empty map, not an exception.
    EXPECT_TRUE(settings.getDAProperties("none").empty());

    // A user entry made for an SV starts without object rights.
    settings.addSVUserPermissions("guest", "Gain", 0x10000);
    EXPECT_EQ(settings.getUserPermissions().at("guest").objectPermissions, 0u);
}

TEST(ObjectSettings, StreamsTheFiveMapsAndNotTheStructure)
{
    OstObjectSettings settings;
    settings.addSVValue(3, OstValue(static_cast<unsigned char>(7)));
    // The second line of expected bytes is the four remaining maps, each written as a four-byte
    // count of zero.
    EXPECT_EQ(written([&](OstStream& s) { s << settings; }),
              "00 00 00 01 00 00 00 03 00 00 00 00 00 01 07 " // SV 3: UByte 7
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    settings.addAttributeValue("Instance_Name", OstValue(OstString("Left")));
    settings.addDAProperties("da_Eq", {{"width", OstValue(2)}});
    settings.addProperty("p", OstValue(1.5));
    settings.addUserPermissions("guest", 0x1);
    settings.addSVUserPermissions("guest", 3, 0x20000);
    settings.setMemberExclusionMask(0x4);
    settings.createStructure();

    OstMemoryStream stream;
    stream << settings;
    OstObjectSettings read;
    // An entry that the record lacks. Reading must replace the maps, not merge into them, or id 9
    // would break the first comparison.
    read.addSVValue(9, OstValue(9));
    stream >> read;
    EXPECT_EQ(read.getSVValues(), settings.getSVValues());
    EXPECT_EQ(read.getAttributeValues(), settings.getAttributeValues());
    EXPECT_EQ(read.getDAProperties("da_Eq"), settings.getDAProperties("da_Eq"));
    EXPECT_EQ(read.getProperties(), settings.getProperties());
    EXPECT_EQ(read.getUserPermissions(), settings.getUserPermissions());
    EXPECT_FALSE(read.hasStructure());
    // The source had mask 0x4; the reader keeps its own 0.
    EXPECT_EQ(read.getMemberExclusionMask(), 0u);
    try {
        read.getStructure();
        ADD_FAILURE() << "a structure";
    } catch (const SarnException& e) {
        EXPECT_STREQ(e.what(), "Structure does not exist");
    }

    ConfigDAInstance instance;
    instance["gain"] = OstValue(3);
    OstMemoryStream daStream;
    daStream << instance;
    ConfigDAInstance readInstance;
    daStream >> readInstance;
    EXPECT_EQ(readInstance, instance);
}

TEST(ObjectSettings, CopiesCloneTheStructureAndAssignmentKeepsTheTargets)
{
    OstObjectSettings withStructure;
    withStructure.createStructure();
    withStructure.getStructure().addProperty("class", OstValue(1));
    withStructure.setMemberExclusionMask(0x3);

    const OstObjectSettings copy(withStructure);
    // The clone lives at its own address with equal content, so changing one structure cannot
    // alter the other.
    EXPECT_NE(&copy.getStructure(), &withStructure.getStructure());
    EXPECT_EQ(copy.getStructure().getProperty("class", OstValue()), OstValue(1));
    EXPECT_EQ(copy.getMemberExclusionMask(), 0x3u);

    // Despite the equals sign this is copy construction, so target gets a structure of its own.
    OstObjectSettings target = copy;
    const OstObjectStructure* kept = &target.getStructure();
    OstObjectSettings without;
    without.addSVValue(1, OstValue(1));
    // A true assignment: values and mask are taken over (0x3 becomes 0), but target keeps the very
    // structure it had, even though the source has none.
    target = without;
    EXPECT_EQ(&target.getStructure(), kept);
    EXPECT_EQ(target.getSVValues(), without.getSVValues());
    EXPECT_EQ(target.getMemberExclusionMask(), 0u);
}
