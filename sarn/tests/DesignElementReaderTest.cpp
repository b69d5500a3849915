/*
 * Feeds small XML documents to CAttributeParser and CPOParser and compares what they leave in
 * OstObjectSettings and Configuration objects. XmlFixture takes the text and hands out the root
 * element; two helpers then fetch single values from the settings. Failing input goes through
 * failureOf, and its text is compared whole, so the line breaks in the XML strings matter: they
 * fix the line numbers that messages and debug info must carry. The failing reads also pin down
 * what stays behind: attribute values read earlier are kept, while a failing Device element adds
 * nothing.
 */
#include "FailureText.h"
#include "XmlFixture.h"

#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstValue.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/ConfigObjectInstance.h"
#include "sarn/runtime/Configuration.h"

#include <gtest/gtest.h>

using namespace Sarn;
using SarnTest::failureOf;
using SarnTest::XmlFixture;

namespace {

// EXPECT_TRUE does not stop the test: a missing name is reported and a default OstValue goes on
// into the caller's comparison.
OstValue attributeByName(const OstObjectSettings& settings, const char* name)
{
    OstValue value;
    EXPECT_TRUE(settings.findAttributeValue(OstString(name), value)) << name;
    return value;
}

// The unsigned short parameter selects the lookup by id rather than by name.
OstValue attributeById(const OstObjectSettings& settings, unsigned short id)
{
    OstValue value;
    EXPECT_TRUE(settings.findAttributeValue(id, value)) << id;
    return value;
}

} // namespace

TEST(AttributeValueReader, TypedValuesFirstThenUntypedOnesEachUnderItsIdOrName)
{
    XmlFixture xml("<I>\n"
                   "<AttributeValue Name='NumChans'>1</AttributeValue>\n"
                   "<UByteAttributeValue Name='NumChans'>2</UByteAttributeValue>\n"
                   "<Float32AttributeValue ID='32769' Name='Ignored'>50</Float32AttributeValue>\n"
                   "<AttributeValue Name='MaxDelay'>50</AttributeValue>\n"
                   "<AttributeValue Name='MaxDelay'>60</AttributeValue>\n"
                   "<UByteAttributeValue Name='Width'>2</UByteAttributeValue>\n"
                   "<BigBlockAttributeValue Name='Bytes'>1 2[2]</BigBlockAttributeValue>\n"
                   "<Other Name='x'>1</Other>\n"
                   "</I>");
    OstObjectSettings settings;
    CAttributeParser::vParseAttributeValues(xml.root("I"), settings);

    EXPECT_EQ(attributeByName(settings, "NumChans"), OstValue(OstString("1")));
    EXPECT_EQ(attributeByName(settings, "NumChans").getDebugInfo(), "@ LINE : 2");
    // An element with both ID and Name is stored under its ID.
    EXPECT_EQ(attributeById(settings, 32769), OstValue(50.0f));
    EXPECT_EQ(attributeById(settings, 32769).getDebugInfo(), "@ LINE : 4");
    // Within one kind document order counts: 60 replaces 50.
    EXPECT_EQ(attributeByName(settings, "MaxDelay"), OstValue(OstString("60")));
    EXPECT_EQ(attributeByName(settings, "Width"), OstValue(static_cast<unsigned char>(2)));
    EXPECT_EQ(attributeByName(settings, "Bytes").getOstDataType(), OstDataType::BigBlock);
    // Seven attribute elements give five entries, because NumChans and MaxDelay each come twice.
    // The Other element is passed over without a failure.
    EXPECT_EQ(settings.getAttributeValues().size(), 5u);
}

// The read is not rolled back: the value stored before the failing element is still there after
// the exception.
TEST(AttributeValueReader, TheFirstFailingElementEndsTheReadWithItsLine)
{
    // An ID must fit an unsigned short, so 65536 is one too many and is reported as out of range,
    // while abc already fails in the conversion. With neither ID nor Name it is Name that is
    // reported missing. A Script attribute does not make up for missing text.
    const struct
    {
        const char* element;
        const char* failure;
    } cases[] = {
        {"<UWordAttributeValue ID='abc'>1</UWordAttributeValue>",
         "Could not convert \"abc\" of attribute \"ID\" in element <UWordAttributeValue> to UWord\n@ LINE : "
         "3"},
        {"<UWordAttributeValue ID='65536'>1</UWordAttributeValue>",
         "Attribute \"ID\" of element <UWordAttributeValue> out of range: 65536\n@ LINE : 3"},
        {"<AttributeValue Name='s' Script='x'/>", "Text missing in element <AttributeValue>\n@ LINE : 3"},
        {"<LongAttributeValue>1</LongAttributeValue>",
         "Attribute \"Name\" missing in element <LongAttributeValue>\n@ LINE : 3"},
    };
    for (const auto& c : cases) {
        XmlFixture xml(std::string("<I>\n<ByteAttributeValue Name='before'>-3</ByteAttributeValue>\n") +
                       c.element + "</I>");
        OstObjectSettings settings;
        EXPECT_EQ(failureOf([&] { CAttributeParser::vParseAttributeValues(xml.root("I"), settings); }),
                  c.failure);
        EXPECT_EQ(attributeByName(settings, "before"), OstValue(static_cast<signed char>(-3)));
    }
}

TEST(DesignElementReader, ADeviceBecomesVDInstancesWithObjectsSettingsPermissionsAndWires)
{
    XmlFixture xml(
        "<Device>\n"
        "<VirtualDeviceInstance ID='0' ClassID='50' Name='Node'>\n"
        "  <UByteAttributeValue Name='Count'>3</UByteAttributeValue>\n"
        "  <User Name='admin'>RW</User>\n"
        "  <User Name='guest'>Rs<SV Name='Gain'>g</SV><SV ID='7'>rw</SV></User>\n"
        "  <ProcessingObjectInstance ClassID='100' ID='111' Name='Gain'>\n"
        "    <DeviceAbstraction Name='da_Gain' ID='1' Type='107'><Property Name='path'>a/b</Property>"
        "<Property Name='dropped' Script='x'/></DeviceAbstraction>\n"
        "    <Param Name='da_Meter'>c/d</Param>\n"
        "    <LongProperty Name='Channels'>2</LongProperty>\n"
        "    <ProcessingObjectInstance ClassID='101' ID='112' Name='Inner'/>\n"
        "    <Wire SrcPort='ignored' DestPort='ignored'/>\n"
        "  </ProcessingObjectInstance>\n"
        "  <Wire SrcPort='o' DestPort='i'/>\n"
        "  <Wire Src='A' Dest='B' SrcPort='1' DestPort='2'/>\n"
        "</VirtualDeviceInstance>\n"
        "<VirtualDeviceInstance ID='1' ClassID='51' Name='Other'>\n"
        "  <ProcessingObjectInstance ClassID='100' ID='111' Name='SameIdOtherVD'/>\n"
        "</VirtualDeviceInstance>\n"
        "</Device>");
    Configuration configuration;
    CPOParser().vParseDevice(xml.root("Device"), configuration);

    ASSERT_EQ(configuration.vdInstances.size(), 2u);
    const ConfigVDInstance& node = configuration.vdInstances.front();
    // The ID attribute of a virtual device goes into vdId, and objectId stays 0. Its debug info is
    // empty, unlike that of the processing object below.
    EXPECT_EQ(node.vdId, 0);
    EXPECT_EQ(node.objectId, 0u);
    EXPECT_EQ(node.classId, 50);
    EXPECT_EQ(node.name, "Node");
    EXPECT_EQ(node.debugInfo, "");
    EXPECT_EQ(attributeByName(node.settings, "Count"), OstValue(static_cast<unsigned char>(3)));

    const auto& users = node.settings.getUserPermissions();
    // The masks 0x3 for RW and 0x20001 for Rs share bit 0x1, the common R. W therefore adds 0x2
    // and s adds 0x20000.
    EXPECT_EQ(users.at("admin").objectPermissions, 0x3u);
    EXPECT_EQ(users.at("guest").objectPermissions, 0x20001u);
    // Permissions for single state variables are kept apart from the object's own, one given by
    // name and one by ID.
    EXPECT_EQ(users.at("guest").svPermissions.size(), 2u);

    ASSERT_EQ(node.wires.size(), 2u);
    // A wire without Src and Dest runs between the device's own ports: both object names stay
    // empty, and the two flags are the reverse of those for a wire between named children.
    EXPECT_EQ(node.wires[0], Wire("", "o", false, "", "i", true));
    EXPECT_EQ(node.wires[1], Wire("A", "1", true, "B", "2", false));

    ASSERT_EQ(node.children.size(), 1u);
    const ConfigObjectInstance& gain = node.children.front();
    EXPECT_EQ(gain.objectId, 111u);
    EXPECT_EQ(gain.classId, 100);
    EXPECT_EQ(gain.debugInfo, "@ LINE : 6");
    // The property with a Script and no text is left out silently, whereas an AttributeValue of
    // that form is an error. Param is a short form: its name is the abstraction and its text
    // becomes the path property.
    EXPECT_EQ(gain.settings.getDAProperties("da_Gain"), (PropertyMap{{"path", OstValue(OstString("a/b"))}}));
    EXPECT_EQ(gain.settings.getDAProperties("da_Meter"), (PropertyMap{{"path", OstValue(OstString("c/d"))}}));
    EXPECT_EQ(gain.settings.getProperties(), (PropertyMap{{"Channels", OstValue(2)}}));
    ASSERT_EQ(gain.children.size(), 1u);
    EXPECT_EQ(gain.children.front().name, "Inner");
    // The Wire element inside this processing object is not taken over.
    EXPECT_TRUE(gain.wires.empty());

    // Object ids need to be unique within one virtual device, so 111 may occur again in the second
    // one.
    EXPECT_EQ(configuration.vdInstances.back().children.front().name, "SameIdOtherVD");
}

TEST(DesignElementReader, RepeatedOrOversizedIdsAndBadElementsAreRefusedAndAddNothing)
{
    const struct
    {
        const char* device;
        const char* failure;
    } cases[] = {
        {"<VirtualDeviceInstance ID='0' ClassID='1' Name='a'/>\n<VirtualDeviceInstance ID='0' ClassID='1' "
         "Name='b'/>",
         "VD: 0 already in use\n"},
        {"<VirtualDeviceInstance ID='256' ClassID='1' Name='a'/>",
         "Attribute \"ID\" of element <VirtualDeviceInstance> out of range: 256\n@ LINE : 2"},
        {"<VirtualDeviceInstance ID='0' ClassID='1' Name='a'>\n"
         "<ProcessingObjectInstance ClassID='2' ID='111' Name='p'>\n"
         "<ProcessingObjectInstance ClassID='2' ID='111' Name='q'/></ProcessingObjectInstance>"
         "</VirtualDeviceInstance>",
         "PO VD: 0 ID: 111 already in use\n\n@ LINE : 4\n@ LINE : 3"},
        {"<VirtualDeviceInstance ID='0' ClassID='1'/>",
         "Attribute \"Name\" missing in element <VirtualDeviceInstance>\n@ LINE : 2"},
        {"<VirtualDeviceInstance ID='0' ClassID='1' Name='a'>\n<Wire SrcPort='o'/></VirtualDeviceInstance>",
         "Attribute \"DestPort\" missing in element <Wire>\n@ LINE : 2"},
        {"<VirtualDeviceInstance ID='0' ClassID='1' Name='a'>\n<Param Name='p'/></VirtualDeviceInstance>",
         "Text missing in element <Param>\n@ LINE : 2"},
        {"<VirtualDeviceInstance ID='0' ClassID='1' Name='a'>\n"
         "<ProcessingObjectInstance ClassID='2' ID='4294967296' Name='p'/></VirtualDeviceInstance>",
         "Attribute \"ID\" of element <ProcessingObjectInstance> out of range: 4294967296\n@ LINE : 3"},
    };
    for (const auto& c : cases) {
        XmlFixture xml(std::string("<Device>\n") + c.device + "</Device>");
        Configuration configuration;
        // The entry already present has ID 9, which no case uses. In the first case device a is
        // read without error before b fails, yet a must not appear in the list either.
        configuration.vdInstances.emplace_back(9, 1, "existing", OstObjectSettings());
        EXPECT_EQ(failureOf([&] { CPOParser().vParseDevice(xml.root("Device"), configuration); }), c.failure);
        ASSERT_EQ(configuration.vdInstances.size(), 1u) << c.device;
        EXPECT_EQ(configuration.vdInstances.front().name, "existing");
    }

    // The id lists belong to one Device element: the same ids in the next one are accepted.
    XmlFixture xml("<D><Device><VirtualDeviceInstance ID='0' ClassID='1' Name='a'/></Device>"
                   "<Device><VirtualDeviceInstance ID='0' ClassID='1' Name='a'/></Device></D>");
    // One const parser reads both elements, so ids remembered from the first call would make the
    // second one fail.
    const CPOParser parser;
    Configuration first;
    Configuration second;
    const auto devices = xml.root("D").children();
    parser.vParseDevice(devices[0], first);
    EXPECT_EQ(failureOf([&] { parser.vParseDevice(devices[1], second); }), "no exception");
}
