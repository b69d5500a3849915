#pragma once

#include <memory>

namespace Sarn {

class AttributeBase;
class AttributeDefinitionBase;
class OstValueEntryBase;
class SVDefinitionBase;

// The factory of one value type: it creates a blank member of each typed family of its type for a
// reader that knows the type only by its code (getTypeFactory), and names the type. Factories
// hold nothing but their name, are made on first use and live until the process ends.
//
// The device-abstraction parameter, parameter-definition, parameter-value and property-instance
// families join here as they are built.
class OstTypeFactoryBase
{
public:
    OstTypeFactoryBase(const OstTypeFactoryBase&) = delete;
    OstTypeFactoryBase& operator=(const OstTypeFactoryBase&) = delete;

    // Blank objects (id 0, empty names, zero values), owned by the caller, which normally fills
    // them at once from a stream.
    virtual std::unique_ptr<AttributeBase> createAttribute() const = 0;
    virtual std::unique_ptr<OstValueEntryBase> createValueEntry() const = 0;
    virtual std::unique_ptr<AttributeDefinitionBase> createAttributeDefinition() const = 0;
    virtual std::unique_ptr<SVDefinitionBase> createSVDefinition() const = 0;

    // "Byte" ... "Error".
    const char* getTypeName() const { return m_name; }

protected:
    explicit OstTypeFactoryBase(const char* name)
        : m_name(name)
    {}
    // Factories are never deleted through this class.
    ~OstTypeFactoryBase() = default;

private:
    const char* m_name;
};

} // namespace Sarn
