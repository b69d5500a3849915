/*
 * Builds objects from structures put together in code and checks what the expansion makes of them,
 * from generated names and ids to bindings, wiring and child objects. A test fills an
 * OstObjectStructure with definition members, hands it to build or buildObject, then queries the
 * resulting object, or reads the exception text through failureOf when the build must fail. The
 * Expansion fixture supplies the device, the VD and the gain type 121 that the structures refer
 * to. Objects of one test share that VD, so their ids must differ from each other and from those
 * of child objects.
 */
#include "FailureText.h"
#include "ObjectTree.h"

#include "sarn/core/AttributeValueDefinition.h"
#include "sarn/core/BindingDefinition.h"
#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/EnumDefinition.h"
#include "sarn/core/ExpandInfoMember.h"
#include "sarn/core/FromInputDefinition.h"
#include "sarn/core/IfDefinition.h"
#include "sarn/core/InputDefinition.h"
#include "sarn/core/LayoutDADefinition.h"
#include "sarn/core/LayoutDefinition.h"
#include "sarn/core/MemberGroup.h"
#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectDefinition.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OutputDefinition.h"
#include "sarn/core/ToOutputDefinition.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstMemoryStream.h"
#include "sarn/typed/DAParameter.h"
#include "sarn/typed/DAParameterDefinition.h"
#include "sarn/typed/DAParameterValueDefinition.h"
#include "sarn/typed/DAPortDefinition.h"
#include "sarn/typed/PropertyInstanceDefinition.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Sarn;
using namespace SarnTest;

namespace {

// Returns the definition still owned by the caller, so that enumerations or attribute values can
// be added before it is moved into a structure. Inside a group the id is only the member's own
// part, to which the group adds its start and step.
std::unique_ptr<SVDefinitionBase> longSV(unsigned short id, const char* name, const char* alias = "")
{
    return std::make_unique<SVDefinition<int>>(id, 0, name, alias, 0x10000, 7, 0, 100, 0);
}

// What a property instance of T with that script gives.
template <typename T>
OstValue evaluated(const char* script)
{
    PropertyInstanceDefinition<T> definition("p", true, script);
    return OstValue(definition.evaluate());
}

// Gives "id name" in the order getSVIds delivers. The expectations count on ascending ids: "43
// Moved" comes after "2 Mode" although its definition is added first.
std::vector<std::string> svNames(OstObject& object)
{
    std::vector<unsigned short> ids;
    object.getSVIds(ids, InternalAddress());
    std::vector<std::string> names;
    names.reserve(ids.size());
    for (unsigned short id : ids) {
        names.push_back(std::to_string(id) + " " + object.findSV(id, InternalAddress())->getName());
    }
    return names;
}

// A device with VD 1 in its node; objects are built inside the VD with the device's factory,
// which also knows a gain type 121 (Long "p_level" 0..100 per "channels", String in- and
// out-port).
class Expansion : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        RegisteredLaws::SetUp();
        device = std::make_unique<Device>(1, 20, 227);
        vd = VDFactory::createVD(1, 2000, "VD");
        device->getNode().addVD(vd);
        auto gain = std::make_unique<DeviceAbstractionInterface>(121, "Gain");
        // Default for the script "channels" that sets the width of p_level. A definition that sets
        // the property to 2 gets a parameter of width 2.
        gain->setProperty("channels", OstValue(1u));
        // The upper half of the parameter id is the type number: 0x0079 is 121, so 0x00790001 is
        // 7929857 in decimal, the number in the exception text for a preset of the wrong type.
        gain->addParameterDefinition(std::make_unique<DAParameterDefinition<int>>(
            0x00790001, "p_level", 0, 0, 100, 0, 1, 1, "channels", ""));
        gain->addParameterDefinition(std::make_unique<DAInPortDefinition<OstString>>(
            0x00790002, "i_in", 0, 1, "", "", "", 1, 1, "", ""));
        gain->addParameterDefinition(std::make_unique<DAOutPortDefinition<OstString>>(
            0x00790003, "o_out", 0, 1, "", "", "", 1, 1, "", ""));
        device->getDeviceAbstractionFactory().addInterface(std::move(gain));
    }
    void TearDown() override
    {
        // Destroys the device and what it holds while the laws are still registered; the base
        // class is torn down last, the reverse of SetUp.
        device.reset();
        RegisteredLaws::TearDown();
    }

    // Id 5 is the default, so a test that builds a second object in the VD has to choose another
    // id. The caller does not own the returned object.
    OstObject& build(const OstObjectStructure& structure,
                     const OstObjectSettings& settings = OstObjectSettings(), unsigned objectId = 5)
    {
        return buildObject(*vd, objectId, "Object", structure, settings);
    }

    std::unique_ptr<Device> device;
    // Handed to the node with addVD and never deleted by the fixture; not to be used once the
    // device is reset.
    VD* vd = nullptr;
};

} // namespace

TEST_F(Expansion, GroupsRepeatTheirMembersWithDecoratedNamesAndIds)
{
    OstObjectStructure structure;
    // The first StartDelta drives the SV ids: start, plus step times the zero-based instance, plus
    // the member's own id. With {0, 10} and Freq at 5, instance 1 gets 5, instance 2 gets 15 and
    // instance 12 gets 115.
    auto band = std::make_unique<MemberGroup>(MemberGroup::BAND, 0, "B", 12, StartDelta{0, 10}, StartDelta{},
                                              StartDelta{0, 0}, StartDelta{0, 0});
    band->addMember(longSV(5, "Freq"));
    structure.addMember(std::move(band));
    // A slot group of two marks its instances by side, as a suffix, instead of by a numbered
    // prefix: Gain_L at 200 and Gain_R at 201.
    auto slot = std::make_unique<MemberGroup>(MemberGroup::SLOT, 0, "Slot", 2, StartDelta{200, 1},
                                              StartDelta{}, StartDelta{0, 0}, StartDelta{0, 0});
    slot->addMember(longSV(0, "Gain"));
    structure.addMember(std::move(slot));
    auto channel = std::make_unique<MemberGroup>(MemberGroup::CHANNEL, 0, "Channel", 1, StartDelta{300, 1},
                                                 StartDelta{}, StartDelta{0, 0}, StartDelta{0, 0});
    // Nested groups add up: 300 from the channel, 0 from the band and 0 from Freq give 300, with
    // the name prefixes chained outermost first. The alias F is decorated the same way, so the SV
    // is also found as Channel_1_B_1_F.
    auto inner = std::make_unique<MemberGroup>(MemberGroup::BAND, 0, "B", 1, StartDelta{0, 1}, StartDelta{},
                                               StartDelta{0, 0}, StartDelta{0, 0});
    inner->addMember(longSV(0, "Freq", "F"));
    channel->addMember(std::move(inner));
    structure.addMember(std::move(channel));

    OstObject& object = build(structure);
    std::vector<std::string> expected;
    for (unsigned i = 1; i <= 12; ++i) {
        expected.push_back(std::to_string(5 + 10 * (i - 1)) + " B_" + std::to_string(i) + "_Freq");
    }
    expected.insert(expected.end(), {"200 Gain_L", "201 Gain_R", "300 Channel_1_B_1_Freq"});
    EXPECT_EQ(svNames(object), expected);
    EXPECT_EQ(object.findSV("Channel_1_B_1_F", InternalAddress(), true), 300);
    // The group index counts from 0 while names count from 1: id 115 is B_12, index 11.
    EXPECT_EQ(object.findSV(115, InternalAddress())->getGroupIndex(MemberGroup::BAND), 11u);

    // Generated names go both ways (the numbers counted from 1, spaces between).
    unsigned id = 0;
    // B_3 decodes to 5 + 10 * 2 = 25. B_13 lies past the twelve instances and is refused.
    EXPECT_TRUE(structure.getMembers()[0]->decodeName("B_3_Freq", id));
    EXPECT_EQ(id, 25u);
    EXPECT_FALSE(structure.getMembers()[0]->decodeName("B_13_Freq", id));
    MemberInfo info;
    // The way back from id to name: (25 - 5) / 10 is index 2, shown as 3. ASSERT ends the test on
    // failure, since info would then have nothing to read.
    ASSERT_TRUE(object.getStructure()->getMembers()[0]->calculateSvInfo(25, info));
    OstString name;
    info.getFullName(name);
    EXPECT_EQ(name, "B 3 Freq");
}

TEST_F(Expansion, AGroupWithStepZeroNamesItsFirstInstanceWithoutDividing)
{
    OstObjectStructure structure;
    // All three instances land on 10 + 0 * i = 10. Recovering the instance from an id normally
    // means dividing by the step, so step zero needs its own path: 10 gives index 0 and 11 matches
    // nothing.
    auto loop = std::make_unique<MemberGroup>(MemberGroup::LOOP, 0, "Loop", 3, StartDelta{10, 0},
                                              StartDelta{}, StartDelta{0, 0}, StartDelta{0, 0});
    loop->addMember(longSV(0, "Gain"));
    structure.addMember(std::move(loop));
    MemberInfo info;
    ASSERT_TRUE(structure.getMembers()[0]->calculateSvInfo(10, info));
    EXPECT_EQ(info.getGroupValue(MemberGroup::LOOP), 0u);
    EXPECT_FALSE(structure.getMembers()[0]->calculateSvInfo(11, info));
    // Three instances of the same id: the second is refused as a duplicate, with the positions.
    structure.getMembers()[0]->getMembers()[0]->setDebugInfo("line 4");
    structure.getMembers()[0]->setDebugInfo("line 3");
    EXPECT_EQ(failureOf([&] { build(structure); }), "SV already exists. SV id = 10\nline 4\nline 3\n");
}

TEST_F(Expansion, ConditionsOffsetsAndExclusionsSteerTheWalk)
{
    OstObjectStructure structure;
    auto never = std::make_unique<IfDefinition>("1 > 2");
    never->addMember(longSV(1, "Hidden"));
    structure.addMember(std::move(never));
    auto always = std::make_unique<IfDefinition>("");
    // Shifts the SV ids inside this condition by 42, so Moved becomes 1 + 42 = 43. The shift ends
    // with the enclosing member: Mode, added later to the structure itself, keeps id 2.
    always->addMember(std::make_unique<ExpandInfoMember>(ExpandInfoMember::SV_ID, "40 + 2"));
    always->addMember(longSV(1, "Moved"));
    structure.addMember(std::move(always));
    auto enums = longSV(2, "Mode");
    // The flag tells whether the text is a script: "Off" is taken as it stands, while the next one
    // is evaluated and joins two strings into "On".
    enums->addMember(std::make_unique<EnumDefinition>("Off", false));
    enums->addMember(std::make_unique<EnumDefinition>("'O' .. 'n'", true));
    structure.addMember(std::move(enums));

    OstObject& object = build(structure);
    EXPECT_EQ(svNames(object), (std::vector<std::string>{"2 Mode", "43 Moved"}));
    EXPECT_EQ(object.findSV(2, InternalAddress())->getEnums(), (std::vector<OstString>{"Off", "On"}));

    OstObjectSettings settings;
    // With this mask none of the structure's SVs is built. The value for SV 2 then has no target,
    // and the build still goes through.
    settings.setMemberExclusionMask(0x1);
    settings.addSVValue(2, OstValue(1));
    OstObject& bare = buildObject(*vd, 6, "Bare", structure, settings);
    EXPECT_TRUE(svNames(bare).empty());
}

TEST_F(Expansion, DeviceAbstractionsValuesPropertiesBindingsPortsAndLayouts)
{
    OstObjectStructure structure;
    auto input = std::make_unique<InputDefinition>("in", 1);
    input->addMember(longSV(1, "Trim"));
    structure.addMember(std::move(input));
    structure.addMember(std::make_unique<OutputDefinition>("out", 3));
    auto gain = std::make_unique<DeviceAbstractionDefinition>(7, 121, "gain");
    gain->addProperty("channels", OstValue(2u));
    // 200 is above the upper limit of p_level, so the parameter ends up at 100.
    gain->addMember(
        std::make_unique<DAParameterValueDefinition<int>>("gain", "p_level", DAParameterIndex(0, 0), 200));
    gain->addMember(std::make_unique<PropertyInstanceDefinition<int>>("depth", true, "3 * 4"));
    structure.addMember(std::move(gain));
    structure.addMember(std::make_unique<BindingDefinition>("Trim", "::gain", "p_level", false, false,
                                                            DAParameterIndex(0, 0), ""));
    // The path from in through gain to out has two links, hence the wiring map of size 2.
    auto layout = std::make_unique<LayoutDefinition>(DALayout::SINGLE_PATH);
    layout->addMember(std::make_unique<FromInputDefinition>("in", 1));
    layout->addMember(std::make_unique<LayoutDADefinition>("gain", "", "", 0, 0, "", ""));
    layout->addMember(std::make_unique<ToOutputDefinition>("out", 1));
    structure.addMember(std::move(layout));
    // The registration is static and not tied to the fixture, so it must precede the build that
    // creates the children and is undone after the checks on them.
    OstObjectFactory::addStructure(4242, "Plain", OstObjectStructure());
    structure.addMember(std::make_unique<OstObjectDefinition>(4242, "Child"));
    // Children take the ids after their parent's: with the parent at 5, Child is 6 and Second is
    // 7. The type name comes from the registration, the object name from the definition.
    structure.addMember(std::make_unique<OstObjectDefinition>(4242, "Second"));

    OstObject& object = build(structure);
    DeviceAbstraction& da = object.findDeviceAbstraction("gain");
    EXPECT_EQ(da.getId(), 7u);
    EXPECT_EQ(&da.getParentObject(), &object);
    EXPECT_EQ(da.findParameter(0x00790001).getWidth(), 2u);
    EXPECT_EQ(da.getParameterAsDouble(0x00790001, DAParameterIndex(0, 0)), 100.0);
    EXPECT_EQ(da.getProperty("depth", OstValue()), OstValue(12));
    EXPECT_EQ(object.getBindings().size(), 1u);
    EXPECT_EQ(object.getInputs().at(0).findSV(object.findSV(1, InternalAddress())->getClassId()), 1);
    DALayout::WiringMap wiring;
    object.getInternalWiring(wiring);
    EXPECT_EQ(wiring.size(), 2u);
    EXPECT_TRUE(vd->hasProcessingObject(6, InternalAddress()));
    EXPECT_EQ(object.findChildObject(7, InternalAddress())->getName(), "Second");
    EXPECT_EQ(object.findChildObject(7, InternalAddress())->getTypeName(), "Plain");
    OstObjectFactory::removeStructure(4242);

    // A preset of another type is refused with the parameter's id and the member's position.
    OstObjectStructure wrongType;
    // p_level holds an int and the preset a short; the value is not converted, the build throws
    // instead.
    auto other = std::make_unique<DeviceAbstractionDefinition>(1, 121, "g");
    auto preset =
        std::make_unique<DAParameterValueDefinition<short>>("g", "p_level", DAParameterIndex(), short(1));
    preset->setDebugInfo("at 9");
    other->addMember(std::move(preset));
    wrongType.addMember(std::move(other));
    // Id 20 keeps clear of 5, 6 and 7, which are taken in this VD. The bare newlines at the end
    // belong to the expected text.
    EXPECT_EQ(failureOf([&] { buildObject(*vd, 20, "Wrong", wrongType); }),
              "Incorrect control type. Control ID = 7929857\nat 9\n\n");
}

// The structure is only written and copied, never built, so names such as "NumBands" or "da" need
// not refer to anything.
TEST_F(Expansion, EveryMemberKindRoundTripsThroughAStream)
{
    OstObjectStructure structure;
    auto band = std::make_unique<MemberGroup>(MemberGroup::BAND, 4, "B", "NumBands", StartDelta{1, 10},
                                              StartDelta{2, 1}, StartDelta{0, 1}, StartDelta{0, 0});
    band->setEnums("X,Y|P,Q,R");
    band->addMember(std::make_unique<ExpandInfoMember>(ExpandInfoMember::DA_ID, "3"));
    band->addMember(std::make_unique<IfDefinition>("B > 1"));
    structure.addMember(std::move(band));
    auto sv = longSV(1, "Gain");
    sv->addMember(std::make_unique<EnumDefinition>("Off", false));
    structure.addMember(std::move(sv));
    structure.addMember(std::make_unique<InputDefinition>("in", 1));
    structure.addMember(std::make_unique<OutputDefinition>("out", 2));
    structure.addMember(
        std::make_unique<BindingDefinition>("Gain", "da", "p", true, true, DAParameterIndex(1, 2), "x"));
    structure.addMember(std::make_unique<OstObjectDefinition>(17, "Child"));
    auto layout = std::make_unique<LayoutDefinition>(5);
    layout->addMember(std::make_unique<LayoutDADefinition>("da", "i", "o", 1, 2, "x", "y"));
    structure.addMember(std::move(layout));
    auto da = std::make_unique<DeviceAbstractionDefinition>(1, 121, "da");
    da->addMember(std::make_unique<DAParameterValueDefinition<OstString>>(
        "da", "p", DAParameterIndex(), DAParameterValueDefinitionBase::Script{"'a'"}));
    da->addMember(std::make_unique<PropertyInstanceDefinition<unsigned long long>>("big", true, "'9'"));
    structure.addMember(std::move(da));

    OstMemoryStream first;
    structure.serialize(first);
    const auto copy = structure.cloneStructure();
    OstMemoryStream second;
    copy->serialize(second);
    // Copying into vectors compares sizes as well as bytes. The comparison covers just what
    // serialize writes, so a new field is tested once it is written there and has a distinctive
    // value here.
    EXPECT_EQ(std::vector<unsigned char>(second.getData(), second.getData() + second.getSize()),
              std::vector<unsigned char>(first.getData(), first.getData() + first.getSize()));
    EXPECT_STREQ(LayoutDefinition::getTypeName(5), "Unknown");
}

TEST_F(Expansion, ReinitRebuildsFromTheClassAndKeepsTheValues)
{
    OstObjectStructure structure;
    structure.addMember(longSV(1, "Level"));
    auto gain = std::make_unique<DeviceAbstractionDefinition>(7, 121, "gain");
    structure.addMember(std::move(gain));
    structure.addMember(std::make_unique<BindingDefinition>("Level", "gain", "p_level", false, false,
                                                            DAParameterIndex(), ""));
    structure.addMember(std::make_unique<InputDefinition>("in", 1));

    OstObject& object = build(structure);
    // Set after the build, so the structure knows nothing of the 33; it survives because reinit
    // carries the value over.
    object.findSV(1, InternalAddress())->setValueFromUnits(33, InternalAddress(), true);
    object.reinit();
    EXPECT_EQ(object.findSV(1, InternalAddress())->getValueAsUnits(InternalAddress(), false), 33.0);
    // Counts of one show that reinit replaces the bindings and inputs instead of adding a second
    // set.
    EXPECT_EQ(object.getBindings().size(), 1u);
    EXPECT_EQ(object.getInputs().size(), 1u);
    EXPECT_TRUE(object.hasDeviceAbstraction("gain"));
}

TEST_F(Expansion, DeviceAbstractionsAreAdoptedOrReferredToAndValuesReachAttributes)
{
    // The device supplies the gain of object 5; a child's "ref" setting borrows it by name.
    auto* supplied =
        new DeviceAbstraction(7, "old", device->getDeviceAbstractionFactory().getInterface(121), nullptr);
    // The key is VD 1, object 5, device abstraction 7, matching the fixture's VD, the default id
    // of build and the definition's id. The entry must exist before the build, which then adopts
    // it and renames it from "old" to "gain".
    device->getDeviceAbstractions()[LocalDeviceAbstractionAddress(1, 5, 7)] = supplied;
    OstObjectStructure structure;
    structure.addMember(std::make_unique<DeviceAbstractionDefinition>(7, 121, "gain"));
    auto level = longSV(1, "Level");
    // The script's result goes to the enclosing SV, whose Max becomes 42. The "Nothing" entry does
    // not make the build fail, and the Max of 7 placed directly in the structure leaves the SV's
    // value alone.
    level->addMember(std::make_unique<AttributeValueDefinition>("Max", "40 + 2"));
    level->addMember(std::make_unique<AttributeValueDefinition>("Nothing", "1"));
    structure.addMember(std::move(level));
    structure.addMember(std::make_unique<AttributeValueDefinition>("Max", "7"));

    OstObject& object = build(structure);
    EXPECT_EQ(&object.findDeviceAbstraction("gain"), supplied);
    EXPECT_EQ(supplied->getName(), "gain");
    EXPECT_EQ(object.findSV(1, InternalAddress())->getAttributeAsOstValue("Max"), OstValue(42));

    OstObjectSettings borrow;
    // The device's map was given no entry for object 6, so the child depends on "ref" to share the
    // parent's instance. It still lists the borrowed one under id 7.
    borrow.addDAProperties("gain", PropertyMap{{"ref", OstValue(OstString("gain"))}});
    OstObject& child = buildObject(object, 6, "Child", structure, borrow);
    EXPECT_EQ(&child.findDeviceAbstraction("gain"), supplied);
    std::vector<unsigned> ids;
    child.getDeviceAbstractionIds(ids);
    EXPECT_EQ(ids, std::vector<unsigned>{7});
}

TEST_F(Expansion, PropertyInstancesConvertTheScriptsResultByType)
{
    // The scripts run while this table is filled. Results are fitted to the type: 257 wraps to 257
    // - 256 = 1, -2.5 becomes -3 and not -2, and 3.7 as an error becomes 3. A text that is no
    // number and a script that fails both give zero instead of throwing. 2^53 + 1 is passed as
    // text because a double would round it to 9007199254740992.
    const std::vector<std::tuple<const char*, OstValue, OstValue>> cases{
        {"3 * 4", evaluated<int>("3 * 4"), OstValue(12)},
        {"257 as UByte", evaluated<unsigned char>("257"), OstValue(static_cast<unsigned char>(1))},
        {"-2.5 as Word", evaluated<short>("-2.5"), OstValue(short(-3))},
        {"3.7 as Error", evaluated<OstError>("3.7"), OstValue(OstError{3})},
        {"a text as Float64", evaluated<double>("'abc'"), OstValue(0.0)},
        {"a failing script", evaluated<int>("nil + 1"), OstValue(0)},
        {"2^53 + 1 as Long64", evaluated<long long>("'9007199254740993'"), OstValue(9007199254740993LL)},
    };
    for (const auto& [what, value, expected] : cases) {
        EXPECT_EQ(value, expected) << what;
    }
}
