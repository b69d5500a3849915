#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include <memory>

namespace Sarn {

class AttributeBase;
class AttributeDefinitionBase;
class DAParameterBase;
class DAParameterDefinitionBase;
class DAParameterValueDefinitionBase;
class PropertyInstanceDefinitionBase;
class OstValue;
class OstValueEntryBase;
class SVDefinitionBase;

// The factory of one value type: it creates a blank member of each typed family of its type for a
// reader that knows the type only by its code (getTypeFactory), and names the type. Factories
// hold nothing but their name, are made on first use and live until the process ends.
//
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
    virtual std::unique_ptr<DAParameterBase> createDAParameter() const = 0;
    virtual std::unique_ptr<DAParameterDefinitionBase> createDAParameterDefinition() const = 0;
    virtual std::unique_ptr<DAParameterValueDefinitionBase> createDAParameterValueDefinition() const = 0;
    virtual std::unique_ptr<PropertyInstanceDefinitionBase> createPropertyInstanceDefinition() const = 0;

    // Filled members for the object model's own members (the standard attributes, the lock
    // parameter, the built-in interfaces' parameters), as their typed constructors make them. The
    // values hold exactly the factory's type; OstValueTypeException for another type.
    virtual std::unique_ptr<AttributeBase> createAttribute(unsigned short id, const OstString& name,
                                                           const OstValue& min, const OstValue& max,
                                                           const OstValue& value) const = 0;
    virtual std::unique_ptr<DAParameterBase>
    createDAParameter(unsigned id, const OstString& name, unsigned flags, unsigned portType,
                      const OstValue& min, const OstValue& max, const OstValue& defaultValue, unsigned width,
                      unsigned height, const OstString& widthOption, const OstString& heightOption) const = 0;
    virtual std::unique_ptr<DAParameterDefinitionBase>
    createDAParameterDefinition(unsigned id, const OstString& name, unsigned flags, const OstValue& min,
                                const OstValue& max, const OstValue& defaultValue, unsigned width,
                                unsigned height, const OstString& widthOption,
                                const OstString& heightOption) const = 0;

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

// The factory of a value type: the same object on every call, made on first use (safe against
// concurrent first use) and never deleted. UnknownTypeException "Unknown Ostrel type" for a code
// outside the sixteen. The type factories need no start-up and outlive shutdown. Defined beside
// the typed families it makes (sarn/typed/OstTypeFactory.cpp), so that the object model names
// them only through this class.
const OstTypeFactoryBase& getTypeFactory(OstDataType code);

// The type's name ("Byte" ... "Error"), or "UNKNOWN" for a code outside the sixteen; never throws.
const char* getDataTypeName(OstDataType code);

// The stream form of a member of a typed family whose type a reader does not know: the type code
// as a UByte, then the member's own form.
template <typename Member>
void writeTypedMember(OstStream& stream, const Member& member)
{
    stream.writeOstUByte(static_cast<unsigned char>(member.getOstDataType()));
    member.serialize(stream);
}

// Reads what writeTypedMember writes: create (one of the factory's creators) makes the blank
// member of the type read, which then reads itself. A type code outside the sixteen gives
// OstStreamReadException "Stream read error".
template <typename Member>
std::unique_ptr<Member> readTypedMember(OstStream& stream,
                                        std::unique_ptr<Member> (OstTypeFactoryBase::*create)() const)
{
    const auto code = static_cast<OstDataType>(stream.readOstUByte());
    if (!isKnownDataType(code)) {
        throw OstStreamReadException();
    }
    std::unique_ptr<Member> member = (getTypeFactory(code).*create)();
    member->deserialize(stream);
    return member;
}

} // namespace Sarn
