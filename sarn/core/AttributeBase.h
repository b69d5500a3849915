#pragma once

#include "sarn/core/IAttributeDefinition.h"
#include "sarn/core/OstDataType.h"

#include <memory>
#include <vector>

namespace Sarn {

class OstStream;

// An attribute of a processing object: a named, typed setting beside its state variables, with
// its own minimum and maximum, enumeration texts and properties, and no control law. This is the
// type-independent face through which objects, callbacks, the console and the streams handle
// attributes; Attribute<T> holds the typed values.
//
// An attribute sends no notification and checks no permission; the processing object's setters
// do both.
class AttributeBase
{
public:
    AttributeBase(unsigned short id, const OstString& name);
    virtual ~AttributeBase();

    AttributeBase(const AttributeBase&) = default;
    AttributeBase& operator=(const AttributeBase&) = default;

    // The definition the attribute was made from, or none.
    virtual const IAttributeDefinition* getDefinition() const = 0;
    virtual OstDataType getOstDataType() const = 0;
    virtual double getValueAsDouble() const = 0;
    virtual OstString getValueAsString() const = 0;
    virtual OstValue getValueAsOstValue() const = 0;
    virtual double getMinAsDouble() const = 0;
    virtual double getMaxAsDouble() const = 0;
    virtual OstString getMinAsString() const = 0;
    virtual OstString getMaxAsString() const = 0;
    virtual OstValue getMinAsOstValue() const = 0;
    virtual OstValue getMaxAsOstValue() const = 0;

    OstString getName() const { return m_name; }
    unsigned short getId() const { return m_id; }
    // Replaces the enumeration texts by a copy of the list.
    void setEnums(const std::vector<OstString>& texts);
    unsigned getNumEnums() const { return static_cast<unsigned>(m_enums.size()); }
    // Text i, or an empty text when there is no text i.
    OstString getEnum(unsigned index) const;

    // The body: UWord id, String name, min, max and value in T's stream form, the enumeration
    // texts (ULong count, Strings), the own properties (property map). Reading takes min, max and
    // value as they are (no clamping) and reads the properties only from streams of version 9 on.
    virtual void serialize(OstStream& stream) const = 0;
    virtual void deserialize(OstStream& stream) = 0;
    // The value alone as an OstValue record, and back through setValueFromOstValue; a value that
    // cannot be read or applied gives BadAttributeTypeException for the attribute's id.
    virtual void serializeValue(OstStream& stream) const = 0;
    virtual void deserializeValue(OstStream& stream) = 0;

    // The own property of that name, else the definition's, else the default.
    virtual OstValue getProperty(const OstString& name, const OstValue& defaultValue) const = 0;
    // The definition's properties and the own ones; where both have a name, the own value (as
    // getProperty answers).
    virtual void getProperties(PropertyMap& properties) const = 0;
    // Adds or replaces an own property.
    virtual void addProperty(const OstString& name, const OstValue& value) = 0;

    // Convert, clamp into [min, max] where the type has an order, store; nothing reported.
    virtual void setValueFromOstValue(const OstValue& value) = 0;
    virtual void setValueFromDouble(double value) = 0;
    virtual void setValueFromString(const OstString& text) = 0;

    // The attribute's type code as a UByte, then its body.
    static void serializeAttribute(OstStream& stream, const AttributeBase& attribute);
    // Reads what serializeAttribute writes into a new attribute of the type read. A type code
    // outside the sixteen gives OstStreamReadException "Stream read error".
    static std::unique_ptr<AttributeBase> deserializeAttribute(OstStream& stream);

protected:
    void setIdentity(unsigned short id, const OstString& name);
    std::vector<OstString>& enums() { return m_enums; }
    const std::vector<OstString>& enums() const { return m_enums; }

private:
    unsigned short m_id;
    OstString m_name;
    std::vector<OstString> m_enums;
};

} // namespace Sarn
