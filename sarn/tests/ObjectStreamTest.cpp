/*
 * Checks that object trees, structures, device abstractions, ports, wires and bindings survive
 * being written and read back. The helpers build a class with a definition of each data type and
 * fill objects of it; the tests then write the tree, read it into a second root, write that again
 * and compare the bytes. The helpers rely on the fixed order in which members are added, because
 * definitions are looked up by their number in that order. Bad or truncated records must end in an
 * error, and a truncated one must leave the target as it was.
 */
#include "FailureText.h"
#include "ObjectTree.h"
#include "RegisteredLaws.h"
#include "StreamBytes.h"

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/typed/AttributeDefinition.h"
#include "sarn/typed/DAParameterDefinition.h"
#include "sarn/typed/SV.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

template <typename T>
T valueOf(const char* text)
{
    // Value-initialized, so plain number types start at zero before the text is read.
    T value{};
    fromString(value, text);
    return value;
}

// The generic law of a type, registered under the type's name in capitals ("FLOAT32").
unsigned short dataTypeLaw(OstDataType type)
{
    // The upper-case name must already be registered with ControlLawFactory, so this is called
    // from tests whose fixture derives from RegisteredLaws.
    OstString name = getDataTypeName(type);
    name.toUpper();
    return ControlLawFactory::getSVClassID(name);
}

// A class with a state-variable definition (ids 1 to 16) and an attribute definition (ids 32769
// to 32784) of each type, ranges "0" to "100" and defaults "50" read by each type's text rules.
std::unique_ptr<OstObjectStructure> everyTypeClass()
{
    auto structure = std::make_unique<OstObjectStructure>();
    unsigned short id = 0;
    for (OstDataType type : ALL_OST_DATA_TYPES) {
        // Advances once per type, so the fixed bounds of 16 in this file hold only while
        // ALL_OST_DATA_TYPES has sixteen entries.
        ++id;
        dispatchDataType(
            type,
            [&](auto tag) {
                using T = typename decltype(tag)::type;
                // Each pass adds the state variable first and the attribute second. Id n therefore
                // gets definition number 2n - 1 and its attribute 2n: id 5 has 9 and 10. Swapping
                // the two would break fill() and the numbers the tests look up.
                auto sv = std::make_unique<SVDefinition<T>>(id, dataTypeLaw(type), "SV" + std::to_string(id),
                                                            "", 0x10000, 7, valueOf<T>("0"),
                                                            valueOf<T>("100"), valueOf<T>("50"));
                sv->setDebugInfo("@ LINE : " + std::to_string(id));
                structure->addMember(std::move(sv));
                // The sum is computed as int, hence the cast back to the id type; the first
                // attribute gets 32769.
                structure->addMember(std::make_unique<AttributeDefinition<T>>(
                    static_cast<unsigned short>(32768 + id), "AT" + std::to_string(id), valueOf<T>("0"),
                    valueOf<T>("100"), valueOf<T>("50")));
            },
            [] {});
    }
    structure->addProperty("family", OstValue(OstString("test")));
    return structure;
}

// Fills an object of that class: every state variable and attribute, values set by text.
void fill(OstObject& object)
{
    for (unsigned short id = 1; id <= 16; ++id) {
        const unsigned number = 2 * id - 1; // definitions alternate: SV, attribute
        SVBase& sv = addSV(object, number, id, "SV" + std::to_string(id));
        // The value 7 differs from the default 50, so a value lost in a round trip cannot pass as
        // the default.
        sv.setValueFromString("7", defaultInternalAddress(), true);
        // The unchecked cast is valid because every even definition number up to 32 is an
        // attribute of this class.
        auto& attributeDefinition =
            static_cast<AttributeDefinitionBase&>(*object.getStructure()->getDefinition(number + 1));
        auto attribute =
            attributeDefinition.createAttribute(attributeDefinition.getId(), attributeDefinition.getName());
        attribute->setValueFromString("9");
        object.addAttribute(std::move(attribute));
    }
    object.addSVAlias(*object.findSV(1, defaultInternalAddress()), "First");
    // This unchecked cast needs the fifth entry of ALL_OST_DATA_TYPES to be the int type;
    // reordering that list would make it undefined behaviour. The maximum of 90 departs from the
    // class's 100, so the object's own record has to carry it.
    static_cast<SV<int>&>(*object.findSV(5, defaultInternalAddress())).setMaxValue(90);
    // Stores the object's own name, so parent and child hold different values and a mix-up between
    // them shows.
    object.setInstanceProperty("where", OstValue(OstString(object.getName())));
    // User 3 gets 0x10000 on the object and 0x20000 on state variable 5; together they cover the
    // 0x30000 that the round-trip test asks for.
    object.getObjectSecurity().setUserPermissions(3, 0x10001);
    object.getObjectSecurity().setSVUserPermissions(3, 5, 0x20000);
}

class ObjectStream : public RegisteredLaws
{
protected:
    // The fixture's members would be destroyed only after TearDown has returned. Both trees are
    // released here first, so that no object is left when the base class does its own clean-up.
    void TearDown() override
    {
        original.reset();
        copy.reset();
        RegisteredLaws::TearDown();
    }

    // Declared before the roots, which are built on it, so it is also destroyed after them.
    Device device{1};
    std::unique_ptr<TestRoot> original;
    std::unique_ptr<TestRoot> copy;
};

} // namespace

TEST_F(ObjectStream, ATreeWithEveryTypeRoundTripsByteForByte)
{
    original = std::make_unique<TestRoot>(device);
    const auto structure = everyTypeClass();
    OstObject& parent = addObject(*original, 1, "Parent", *structure);
    OstObject& child = addObject(parent, 2, "Child", *structure);
    fill(parent);
    fill(child);

    OstMemoryStream stream;
    original->serialize(stream);
    // Taken before the copy is read, since deserializing uses the stream up.
    const Bytes bytes = bytesOf(stream);

    copy = std::make_unique<TestRoot>(device);
    copy->deserialize(stream, device);
    // Nothing may be left over: the reader must consume exactly what the writer produced.
    EXPECT_EQ(stream.available(), 0u);
    OstMemoryStream again;
    copy->serialize(again);
    // Writing the copy again compares everything the record holds, including parts that have no
    // check of their own below.
    EXPECT_EQ(hexText(bytesOf(again)), hexText(bytes));

    OstObject* read = copy->findChildObject("Parent", defaultInternalAddress(), true)
                          ->findChildObject(2, defaultInternalAddress());
    EXPECT_EQ(read->getName(), "Child");
    EXPECT_EQ(read->getPath(), "\\\\VD\\Parent\\Child");
    EXPECT_EQ(read->getLocalAddress(), LocalObjectAddress(1, 2));
    // The alias given in fill() resolves to the id of the first state variable.
    EXPECT_EQ(read->findSV("First", defaultInternalAddress(), true), 1);
    for (unsigned short id = 1; id <= 16; ++id) {
        const SVBase& sv = *read->findSV(id, defaultInternalAddress());
        const SVBase& before = *child.findSV(id, defaultInternalAddress());
        EXPECT_EQ(sv.getOstDataType(), before.getOstDataType());
        EXPECT_EQ(sv.getName(), before.getName());
        EXPECT_EQ(sv.getValueAsOstValue(defaultInternalAddress(), false),
                  before.getValueAsOstValue(defaultInternalAddress(), false))
            << getDataTypeName(sv.getOstDataType());
        const AttributeBase& attribute = *read->findAttribute(static_cast<unsigned short>(32768 + id));
        EXPECT_EQ(attribute.getValueAsOstValue(),
                  child.findAttribute(attribute.getId())->getValueAsOstValue());
        // Reading has to link each attribute to its definition again, not just restore its value.
        EXPECT_NE(attribute.getDefinition(), nullptr);
    }
    EXPECT_EQ(read->findSV(5, defaultInternalAddress())->getAttributeAsOstValue(3), OstValue(90));
    // "where" was set on the object and "family" belongs to the class; the same getter answers for
    // both.
    EXPECT_EQ(read->getProperty("where", OstValue()), OstValue(OstString("Child")));
    EXPECT_EQ(read->getProperty("family", OstValue()), OstValue(OstString("test")));
    EXPECT_EQ(read->getObjectSecurity().getSVUserPermissions(3, 5, 0x30000), 0x30000u);
    EXPECT_EQ(read->findAttribute(OstObject::INSTANCE_NAME_ATTRIBUTE)->getValueAsString(), "Child");
}

TEST_F(ObjectStream, ARecordGivesTheObjectTheIdAndNameAskedFor)
{
    original = std::make_unique<TestRoot>(device);
    // The structure is a temporary that dies at the end of this statement, so the object cannot go
    // on using it.
    OstObject& parent = addObject(*original, 1, "Parent", *everyTypeClass());
    OstMemoryStream stream;
    parent.serialize(stream);

    OstObject other(100);
    // The id and name passed in win over the stored 1 and "Parent". The instance name attribute is
    // not adjusted and still reads "Parent" below.
    other.deserialize(stream, 9, "Other", device);
    EXPECT_EQ(other.getObjectId(), 9u);
    EXPECT_EQ(other.getMyAddress().objectId, 9u);
    EXPECT_EQ(other.getName(), "Other");
    EXPECT_EQ(other.findAttribute(OstObject::INSTANCE_NAME_ATTRIBUTE)->getValueAsString(), "Parent");
}

TEST_F(ObjectStream, AStructureCopyKeepsItsMembersAndNumbersThemAfresh)
{
    const auto structure = everyTypeClass();
    // Set before cloning so that the copy has a condition to carry over.
    structure->setCondition("NumChans > 1");
    const auto copy = structure->cloneStructure();
    OstMemoryStream first;
    OstMemoryStream second;
    structure->serialize(first);
    copy->serialize(second);
    EXPECT_EQ(bytesOf(first), bytesOf(second));
    EXPECT_EQ(copy->getCondition(), "NumChans > 1");
    // This index counts from 0: members 0 and 1 are the first pair, so 2 is the state variable
    // with id 2, whose debug text ends in 2.
    EXPECT_EQ(copy->getMembers()[2]->getDebugInfo(), "@ LINE : 2");
    // A clone belongs to no object, and asking for its parent throws instead of returning null.
    EXPECT_THROW(copy->getParentObject(), ParentPoNotSetException);

    // Numbered for an object, the definitions run 1, 2, 3 ... in tree order.
    original = std::make_unique<TestRoot>(device);
    OstObject& object = addObject(*original, 1, "Object", *structure);
    // Definition numbers count from 1, so number 3 is the same member that index 2 gave above.
    EXPECT_EQ(svDefinition(object, 3).getId(), 2);
    EXPECT_EQ(&dynamic_cast<ISVDefinitionBase&>(svDefinition(object, 3)).getOwner(), &object);
    // Sixteen pairs use up the numbers 1 to 32, so 33 is the first free one and looking it up
    // gives null.
    EXPECT_EQ(object.getStructure()->getDefinition(33), nullptr);

    // A structure never nests inside another, and a member kind this reader does not know fails.
    for (const char* kind : {"00 00 00 00", "00 00 00 16"}) {
        OstMemoryStream bad;
        SarnTest::fill(bad, hex(kind));
        EXPECT_THROW(StructureMember::deserializeMember(bad), OstStreamReadException) << kind;
    }
}

TEST_F(ObjectStream, AMissingDefinitionIsASerializationError)
{
    original = std::make_unique<TestRoot>(device);
    OstObject& object = addObject(*original, 1, "Object", *everyTypeClass());
    OstMemoryStream svRecord;
    fill(svRecord, hex("00 00 00 63 00 01"));
    // The lookup fails with a named error, so no state variable is ever built without its
    // definition.
    EXPECT_EQ(failureOf([&] { object.getStructure()->deserializeSV(svRecord); }),
              "Serialization error : SV definition not found.");
    OstMemoryStream attributeRecord;
    fill(attributeRecord, hex("01 00 00 00 01 80 01"));
    EXPECT_EQ(failureOf([&] { object.getStructure()->deserializeAttribute(attributeRecord); }),
              "Serialization error : Attribute definition not found.");
}

TEST_F(ObjectStream, DeviceAbstractionsPortsWiresAndBindingsRoundTripAndDamageChangesNothing)
{
    original = std::make_unique<TestRoot>(device);
    const auto structure = everyTypeClass();
    // Added after the sixteen pairs, so it becomes definition 33. Its class 65001 is 0xFDE9, which
    // forms the upper half of its parameter ids: 65001 * 0x10000 + 2 is 0xFDE90002, used below.
    auto daDefinition = std::make_unique<DeviceAbstractionDefinition>(3, 65001, "da_Sinks");
    daDefinition->addProperty("channels", OstValue(2u));
    structure->addMember(std::move(daDefinition));
    // A device abstraction with a 2 x 1 parameter of every type (ids 500 * 0x10000 + 1 ...).
    auto everyType = std::make_unique<DeviceAbstractionInterface>(500, "EveryType");
    unsigned number = 0;
    for (OstDataType type : ALL_OST_DATA_TYPES) {
        ++number;
        dispatchDataType(
            type,
            [&](auto tag) {
                using T = typename decltype(tag)::type;
                // Parameter ids follow the same scheme, with the interface id in the upper 16
                // bits: 500 * 0x10000 + 1 is 32768001 for the first type.
                everyType->addParameterDefinition(std::make_unique<DAParameterDefinition<T>>(
                    500 * 0x10000 + number, "p" + std::to_string(number), 0, valueOf<T>("0"),
                    valueOf<T>("100"), valueOf<T>("5"), 2, 1, "", ""));
            },
            [] {});
    }
    // The interface has to be in the factory before the objects are added, because expanding their
    // class creates the device abstraction that refers to 500.
    device.getDeviceAbstractionFactory().addInterface(std::move(everyType));
    structure->addMember(std::make_unique<DeviceAbstractionDefinition>(4, 500, "da_Every"));
    OstObject& parent = addObject(*original, 1, "Parent", *structure);
    OstObject& child = addObject(parent, 2, "Child", *structure);
    for (OstObject* object : {&parent, &child}) {
        fill(*object);
        // The class's device abstraction comes from the expansion, sized by its "channels".
        ASSERT_EQ(object->findDeviceAbstraction(3).findParameter(0xFDE90002).getWidth(), 2u);
        // Index (1, 0) is the second of the two columns, so this also relies on the width of 2
        // just checked.
        object->findDeviceAbstraction(3).setParameterFromString(0xFDE90002, "left", DAParameterIndex(1, 0));
        object->bind(9, 3, "p_from", "", false, true, DAParameterIndex(1, 0));
        for (unsigned id = 1; id <= 16; ++id) {
            // Only one of the two elements is set. The other keeps its starting value, so the
            // record covers touched and untouched elements alike.
            object->findDeviceAbstraction(4).setParameterFromString(500 * 0x10000 + id, "7",
                                                                    DAParameterIndex(1, 0));
        }
        OstObjectPort in("in", 1, nullptr);
        // State variable 5 is stored under key 17, and the reader's port must give 5 back for 17.
        in.addSV(5, 17);
        in.setDisplayName("Input");
        object->addInput(in);
        object->addOutput(OstObjectPort("out", 3, nullptr));
    }
    // One wire names its ports and the other gives them by index; both must still resolve after
    // reading, which makes the two wiring entries checked below.
    parent.addWire(Wire("", "in", false, "Child", "in", false));
    parent.addWire(Wire("Child", 0u, true, "", 0u, true));

    OstMemoryStream stream;
    parent.serialize(stream);
    const Bytes bytes = bytesOf(stream);

    copy = std::make_unique<TestRoot>(device);
    // Starts from an empty structure, so the definitions found after reading must have come from
    // the record.
    OstObject& read = addObject(*copy, 1, "Parent", OstObjectStructure());
    read.deserialize(stream, device);
    EXPECT_EQ(stream.available(), 0u);
    OstMemoryStream again;
    read.serialize(again);
    EXPECT_EQ(hexText(bytesOf(again)), hexText(bytes));

    const OstObject& readChild = *read.findChildObject(2, defaultInternalAddress());
    DeviceAbstraction& da = readChild.findDeviceAbstraction("da_Sinks");
    // The device abstraction must point to the object just read, not to the child it was copied
    // from.
    EXPECT_EQ(&da.getParentObject(), &readChild);
    EXPECT_EQ(da.getParameterAsString(0xFDE90002, DAParameterIndex(1, 0)), "left");
    // Number 33 follows the 32 definitions of the sixteen pairs, so the link to the class survives
    // as well.
    EXPECT_EQ(da.getDefinition(), readChild.getStructure()->getDefinition(33));
    for (unsigned id = 1; id <= 16; ++id) {
        EXPECT_EQ(
            readChild.findDeviceAbstraction(4).getParameterAsString(500 * 0x10000 + id,
                                                                    DAParameterIndex(1, 0)),
            child.findDeviceAbstraction(4).getParameterAsString(500 * 0x10000 + id, DAParameterIndex(1, 0)));
    }
    EXPECT_EQ(readChild.getBindings().size(), 1u);
    EXPECT_EQ(readChild.getInputs().at(0).getDisplayName(), "Input");
    EXPECT_EQ(readChild.getInputs().at(0).findSV(17), 5);
    DALayout::WiringMap wiring;
    read.getInternalWiring(wiring);
    EXPECT_EQ(wiring.size(), 2u);

    // A cut fails as a read error and leaves the object as it was. Every cut of the record's head
    // and tail is tried, and every seventh between them: the record is 12 KB and each cut reads
    // it up to the cut (every cut took a minute under the address sanitizer); seven is prime to
    // every field's width, so the cuts still fall at every offset within the repeated fields.
    constexpr std::size_t everyCutAtTheEnds = 512;
    const auto nextCut = [&](std::size_t cut) {
        // Written as a sum on the left because bytes.size() - 512 would wrap round for a short
        // record. With 12000 bytes, cut 511 steps to 512, 512 steps to 519, and from 11488 on the
        // step is 1 again.
        const bool inTheMiddle = cut >= everyCutAtTheEnds && cut + everyCutAtTheEnds < bytes.size();
        return cut + (inTheMiddle ? 7 : 1);
    };
    // Starts with an empty stream and stops short of the full size, since the complete record
    // would read without an error.
    for (std::size_t cut = 0; cut < bytes.size(); cut = nextCut(cut)) {
        OstMemoryStream part;
        SarnTest::fill(part, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        // Compares only the first 17 characters, the length of "Stream read error", because the
        // rest of the message may vary. The assertion stops at the first cut that behaves
        // differently and prints it.
        ASSERT_EQ(failureOf([&] { read.deserialize(part, device); }).substr(0, 17), "Stream read error")
            << cut;
    }
    OstMemoryStream unchanged;
    // All the failed reads went into the same object, so one comparison at the end shows whether
    // they left a lasting change.
    read.serialize(unchanged);
    EXPECT_EQ(hexText(bytesOf(unchanged)), hexText(bytes));
}
