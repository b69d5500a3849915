/*
 * Checks the per-type factories that create the object model's attributes, parameters and
 * definitions. A factory is looked up by data type code; its creators are then called with full
 * arguments, to see that values are kept and other types refused, and without arguments, to see
 * the blank state. These tests call no startup, while the last one starts and shuts down the
 * runtime to show that this governs the registered control laws and not the factories.
 */
#include "RegisteredLaws.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/AttributeDefinitionBase.h"
#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DAParameterDefinitionBase.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/OstValueEntryBase.h"
#include "sarn/core/SVDefinitionBase.h"
#include "sarn/runtime/Sarn.h"

#include <gtest/gtest.h>

using namespace Sarn;

namespace {

OstDataType code(unsigned value)
{
    return static_cast<OstDataType>(value);
}

} // namespace

TEST(TypeFactory, NamesEveryTypeAndRefusesUnknownCodes)
{
    EXPECT_STREQ(getDataTypeName(OstDataType::Units), "Units");
    EXPECT_STREQ(getDataTypeName(OstDataType::String), "String");
    EXPECT_STREQ(getTypeFactory(OstDataType::Percent).getTypeName(), "Percent");
    EXPECT_STREQ(getTypeFactory(OstDataType::ULong).getTypeName(), "ULong");
    // The two lookups treat a code without a type differently: the name lookup answers with a
    // placeholder text, the factory lookup throws.
    for (unsigned unknown : {13u, 124u, 128u, 200u, 255u}) {
        EXPECT_STREQ(getDataTypeName(code(unknown)), "UNKNOWN") << unknown;
        try {
            getTypeFactory(code(unknown));
            ADD_FAILURE() << unknown << " has a factory";
        } catch (const UnknownTypeException& e) {
            EXPECT_STREQ(e.what(), "Unknown Ostrel type");
        }
    }
    // The same address twice: a type has one shared factory, not a new one for each lookup.
    EXPECT_EQ(&getTypeFactory(OstDataType::Block), &getTypeFactory(OstDataType::Block));
}

// The object model makes its own members through these: each keeps what it is given, in the
// factory's type, and refuses a value of another type rather than converting it.
TEST(TypeFactory, FilledCreatorsKeepTheirValuesOfTheFactorysType)
{
    struct Case
    {
        OstDataType type;
        OstValue min, max, value;
    };
    // An OstValue takes its data type from the C++ type it is built from. A plain 7 is an int and
    // would make a Long value, which the UWord creators refuse, hence the casts; 12u makes a
    // ULong.
    const Case cases[] = {
        {OstDataType::UWord, OstValue(static_cast<unsigned short>(0)),
         OstValue(static_cast<unsigned short>(65535)), OstValue(static_cast<unsigned short>(7))},
        {OstDataType::ULong, OstValue(0u), OstValue(0xFFFFFFFFu), OstValue(12u)},
        {OstDataType::Float32, OstValue(-3.4e38f), OstValue(3.4e38f), OstValue(0.5f)},
        {OstDataType::String, OstValue(OstString()), OstValue(OstString()), OstValue(OstString("Main"))},
    };
    const DAParameterIndex first(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(getDataTypeName(c.type));
        const OstTypeFactoryBase& factory = getTypeFactory(c.type);

        const auto attribute = factory.createAttribute(2, "Flags", c.min, c.max, c.value);
        EXPECT_EQ(attribute->getOstDataType(), c.type);
        EXPECT_EQ(attribute->getId(), 2);
        EXPECT_EQ(attribute->getName(), "Flags");
        EXPECT_EQ(attribute->getMinAsOstValue(), c.min);
        EXPECT_EQ(attribute->getMaxAsOstValue(), c.max);
        EXPECT_EQ(attribute->getValueAsOstValue(), c.value);
        EXPECT_EQ(attribute->getDefinition(), nullptr);

        const auto parameter = factory.createDAParameter(0xFFFF, "lock", DAParameterBase::EVENT, 0, c.min,
                                                         c.max, c.value, 1, 1, OstString(), OstString());
        EXPECT_EQ(parameter->getOstDataType(), c.type);
        EXPECT_EQ(parameter->getId(), 0xFFFFu);
        EXPECT_EQ(parameter->getName(), "lock");
        EXPECT_EQ(parameter->getFlags(), DAParameterBase::EVENT);
        EXPECT_EQ(parameter->getCount(), 1u);
        EXPECT_EQ(parameter->getValueAsOstValue(first), c.value);

        // 0x20001 is 131073 and needs more than 16 bits; cut to a 16-bit id it would come back as
        // 1.
        const auto definition =
            factory.createDAParameterDefinition(0x20001, "o_sources", DAParameterBase::OUT_PORT, c.min, c.max,
                                                c.value, 1, 1, "channels", OstString());
        EXPECT_EQ(definition->getOstDataType(), c.type);
        EXPECT_EQ(definition->getId(), 0x20001u);
        EXPECT_EQ(definition->getName(), "o_sources");
        EXPECT_EQ(definition->getFlags(), DAParameterBase::OUT_PORT);
        EXPECT_EQ(definition->getWidthOption(), "channels");
        EXPECT_EQ(definition->createParameter()->getValueAsOstValue(first), c.value);

        // A value whose type differs from the case's: an int makes a Long, so a Long case needs
        // the unsigned one instead. The first call below passes it as the value, the second as the
        // minimum, since both are checked.
        const OstValue other = c.type == OstDataType::Long ? OstValue(1u) : OstValue(1);
        EXPECT_THROW(factory.createAttribute(2, "Flags", c.min, c.max, other), OstValueTypeException);
        EXPECT_THROW(factory.createDAParameterDefinition(1, "p", 0, other, c.max, c.value, 1, 1, "", ""),
                     OstValueTypeException);
    }
}

TEST(TypeFactory, EveryCreatorMakesABlankMemberOfItsType)
{
    for (OstDataType type : ALL_OST_DATA_TYPES) {
        SCOPED_TRACE(getDataTypeName(type));
        const OstTypeFactoryBase& factory = getTypeFactory(type);

        const auto attribute = factory.createAttribute();
        EXPECT_EQ(attribute->getOstDataType(), type);
        EXPECT_EQ(attribute->getId(), 0);
        EXPECT_EQ(attribute->getName(), "");
        // OstValue(type) is that type's own blank value, so one line serves numbers, strings and
        // blocks alike.
        EXPECT_EQ(attribute->getValueAsOstValue(), OstValue(type));
        EXPECT_EQ(attribute->getMinAsOstValue(), OstValue(type));
        EXPECT_EQ(attribute->getDefinition(), nullptr);

        const auto entry = factory.createValueEntry();
        EXPECT_EQ(entry->getOstDataType(), type);
        // Zero is expected of every type, including those that hold no number, such as String.
        EXPECT_EQ(entry->toDouble(), 0.0);

        const auto attributeDefinition = factory.createAttributeDefinition();
        EXPECT_EQ(attributeDefinition->getOstDataType(), type);
        EXPECT_EQ(attributeDefinition->createAttribute(4, "A")->getValueAsOstValue(), OstValue(type));

        const auto svDefinition = factory.createSVDefinition();
        EXPECT_EQ(svDefinition->getOstDataType(), type);
        EXPECT_EQ(svDefinition->getFlags(), 0x10000u);
        EXPECT_EQ(svDefinition->getInstanceFlags(), 7);
        EXPECT_FALSE(svDefinition->areEnumsSet());
        // The definition comes with a law of its own type although this test registers none.
        EXPECT_EQ(svDefinition->getControlLawBase().getOstDataType(), type);
    }
}

TEST(SarnStartup, ShutdownUnregistersTheControlLaws)
{
    startup();
    // Shows that the id was registered, so that the exception after shutdown is due to the
    // unregistering and not to an unknown id.
    EXPECT_TRUE(ControlLawFactory::hasControlLaw(1614));
    shutdown();
    EXPECT_THROW(ControlLawFactory::getControlLaw(1614), BadSVTypeException);
    EXPECT_STREQ(getDataTypeName(OstDataType::Float32), "Float32"); // the type factories outlive it
}
