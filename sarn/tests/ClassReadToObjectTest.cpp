/*
 * Follows one class from its XML definition to a live object. The parser registers class 4301 in
 * the global factory, a second document supplies the instance with its settings, and buildObject
 * joins the registered structure with those settings under a virtual device. The finished
 * attributes are then compared with both documents.
 */
#include "ObjectTree.h"
#include "RegisteredLaws.h"
#include "XmlFixture.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/ConfigObjectInstance.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"

#include <gtest/gtest.h>

using namespace Sarn;
using SarnTest::XmlFixture;

namespace {

class ClassReadToObject : public SarnTest::RegisteredLaws
{
protected:
    void TearDown() override
    {
        // Removed here rather than in the test body, so that it also happens when an assertion
        // ends the test early.
        OstObjectFactory::removeStructure(4301);
        RegisteredLaws::TearDown();
    }
};

} // namespace

// A class document and a design's instance element, read and built into an object: the object's
// attributes carry the class's ranges and enumeration texts and the instance's values.
TEST_F(ClassReadToObject, AttributesGetTheirEnumsAndTheInstancesValues)
{
    CPOClassInfo record;
    const CPOParser parser;
    // Source has three texts for its range 0 to 2, one per value.
    parser.vParseDefinitionData(
        record, "<ProcessingObject Version='1' ClassID='4301' ClassName='Input'>\n"
                "  <UByteAttribute ID='32768' Name='Source' Min='0' Max='2' Default='0'>\n"
                "    <Enum>Pro</Enum><Enum>Line</Enum><Enum>Mic</Enum>\n"
                "  </UByteAttribute>\n"
                "  <UByteAttribute ID='32769' Name='NumChans' Min='1' Max='8' Default='1'/>\n"
                "  <Float32Attribute ID='32770' Name='Trim' Min='-20' Max='20' Default='0'/>\n"
                "</ProcessingObject>");

    // NumChans is given twice, first as 2 and then as 4, through two element names. Trim is
    // addressed by id instead of name, and its 50 lies above the class's Max of 20.
    XmlFixture design("<VirtualDeviceInstance ID='1' ClassID='2000' Name='VD'>\n"
                      "  <ProcessingObjectInstance ClassID='4301' ID='5' Name='In'>\n"
                      "    <UByteAttributeValue Name='NumChans'>2</UByteAttributeValue>\n"
                      "    <AttributeValue Name='NumChans'>4</AttributeValue>\n"
                      "    <Float32AttributeValue ID='32770'>50</Float32AttributeValue>\n"
                      "  </ProcessingObjectInstance>\n"
                      "</VirtualDeviceInstance>");
    ConfigObjectInstance parent;
    parser.vParseChildPO(*design.root("VirtualDeviceInstance").firstChild("ProcessingObjectInstance"), 1,
                         parent);
    // A reference into the parent's children, so the parent must live as long as it is used.
    const ConfigObjectInstance& instance = parent.children.front();

    Device device(1, 20, 227);
    VD* vd = VDFactory::createVD(1, 2000, "VD");
    device.getNode().addVD(vd);
    // The structure is taken from the factory's map, where at() throws if the class was not
    // registered by the read above.
    OstObject& object = SarnTest::buildObject(*vd, instance.objectId, instance.name,
                                              *OstObjectFactory::getStructuresMap().at(4301),
                                              instance.settings, instance.classId);

    const AttributeBase* source = object.findAttribute(32768);
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->getNumEnums(), 3u);
    EXPECT_EQ(source->getEnum(0), "Pro");
    EXPECT_EQ(source->getEnum(2), "Mic");
    // The later of the two NumChans values holds. On the next line Trim's 50 has been limited to
    // 20.
    EXPECT_EQ(object.findAttribute(32769)->getValueAsOstValue(), OstValue(static_cast<unsigned char>(4)));
    EXPECT_EQ(object.findAttribute(32770)->getValueAsOstValue(), OstValue(20.0f));
}
