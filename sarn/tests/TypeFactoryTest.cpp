#include "RegisteredLaws.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/AttributeDefinitionBase.h"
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
    for (unsigned unknown : {13u, 124u, 128u, 200u, 255u}) {
        EXPECT_STREQ(getDataTypeName(code(unknown)), "UNKNOWN") << unknown;
        try {
            getTypeFactory(code(unknown));
            ADD_FAILURE() << unknown << " has a factory";
        } catch (const UnknownTypeException& e) {
            EXPECT_STREQ(e.what(), "Unknown Ostrel type");
        }
    }
    EXPECT_EQ(&getTypeFactory(OstDataType::Block), &getTypeFactory(OstDataType::Block));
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
        EXPECT_EQ(attribute->getValueAsOstValue(), OstValue(type));
        EXPECT_EQ(attribute->getMinAsOstValue(), OstValue(type));
        EXPECT_EQ(attribute->getDefinition(), nullptr);

        const auto entry = factory.createValueEntry();
        EXPECT_EQ(entry->getOstDataType(), type);
        EXPECT_EQ(entry->toDouble(), 0.0);

        const auto attributeDefinition = factory.createAttributeDefinition();
        EXPECT_EQ(attributeDefinition->getOstDataType(), type);
        EXPECT_EQ(attributeDefinition->createAttribute(4, "A")->getValueAsOstValue(), OstValue(type));

        const auto svDefinition = factory.createSVDefinition();
        EXPECT_EQ(svDefinition->getOstDataType(), type);
        EXPECT_EQ(svDefinition->getFlags(), 0x10000u);
        EXPECT_EQ(svDefinition->getInstanceFlags(), 7);
        EXPECT_FALSE(svDefinition->areEnumsSet());
        EXPECT_EQ(svDefinition->getControlLawBase().getOstDataType(), type);
    }
}

TEST(SarnStartup, ShutdownUnregistersTheControlLaws)
{
    startup();
    EXPECT_TRUE(ControlLawFactory::hasControlLaw(1614));
    shutdown();
    EXPECT_THROW(ControlLawFactory::getControlLaw(1614), BadSVTypeException);
    EXPECT_STREQ(getDataTypeName(OstDataType::Float32), "Float32"); // the type factories outlive it
}
