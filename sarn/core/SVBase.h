#pragma once

#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/OstDataType.h"
#include "sarn/core/PropertyMap.h"

#include <array>
#include <optional>
#include <vector>

namespace Sarn {

class ControlLawBase;
class ControlLawStringFormat;
class GlobalAddress;
class ISVDefinitionBase;
class OstObject;
class OutValueBase;
class SVBinding;

// The base of every state variable: one numbered, named value of a processing object (a gain, a
// delay, a meter reading). It holds what does not depend on the value type (id, instance flags,
// name and alias, a byte attribute, four reserved words, the sensor binding), declares the whole
// interface of a state variable, which SV<T> implements for each value type, and implements what
// needs no value: names, flags, attributes by name, the stream form of its own fields.
//
// Every operation that reads or changes the value takes the caller's address, which the owning
// object checks and passes on with its change notification; notify = true lets the object
// validate a change and announces it (the device facade always passes true).
//
// Instance flags: 0x1 enabled, 0x2 uses the min-out value, 0x4 uses the max-out value; other bits
// are carried unchanged. Definition flags (getFlags): 0x2 sensor, 0x10 event, 0x10000 in presets,
// 0x20000 no initial set, 0x40000 in current.
class SVBase
{
public:
    // The attribute names of the by-name operations, with ids 2, 3, 1, 5, 6 and 0xFFFF.
    static constexpr const char* ATTRIBUTE_NAME_MIN = "Min";
    static constexpr const char* ATTRIBUTE_NAME_MAX = "Max";
    static constexpr const char* ATTRIBUTE_NAME_INSTANCE_NAME = "Instance_Name";
    static constexpr const char* ATTRIBUTE_NAME_FLAGS = "Flags";
    static constexpr const char* ATTRIBUTE_NAME_DEFAULT = "Default";
    static constexpr const char* ATTRIBUTE_NAME_INSTANCE_FLAGS = "Instance_Flags";
    // The attribute id under which the instance flags are reported.
    static constexpr unsigned short INSTANCE_FLAGS_ATTRIBUTE = 0xFFFF;

    // An attribute the by-name operations know, with its id.
    struct NamedAttribute
    {
        const char* name;
        unsigned short id;
    };
    // Min, Max, Instance_Name, Flags, Default and Instance_Flags, in this order.
    static const std::array<NamedAttribute, 6>& getNamedAttributes();

    static constexpr unsigned short ENABLED = 0x1;
    static constexpr unsigned short USES_MIN_OUT = 0x2;
    static constexpr unsigned short USES_MAX_OUT = 0x4;

    static constexpr unsigned SENSOR = 0x2;
    static constexpr unsigned EVENT = 0x10;
    static constexpr unsigned IN_PRESETS = 0x10000;
    static constexpr unsigned NO_INITIAL_SET = 0x20000;
    static constexpr unsigned IN_CURRENT = 0x40000;

    virtual ~SVBase();

    SVBase(const SVBase&) = delete;
    SVBase& operator=(const SVBase&) = delete;

    // The SV class id of the state variable's control law.
    virtual unsigned short getClassId() const = 0;
    virtual const ControlLawBase& getControlLaw() const = 0;
    // The owning object (its definition's owner); OwnerNotSetException when there is none.
    virtual OstObject& getParentObject() const = 0;
    virtual LocalSVAddress getLocalSVAddress() const;
    // The name, or an empty text when none is set.
    virtual OstString getName() const;
    // The alias, or an empty text; never the name.
    virtual OstString getAlias() const;
    virtual OstDataType getOstDataType() const = 0;
    virtual const ISVDefinitionBase& getDefinition() const = 0;
    // The control law's out values.
    virtual const OutValueBase& getMinOutValue() const = 0;
    virtual const OutValueBase& getMaxOutValue() const = 0;
    virtual unsigned getFlags() const = 0;
    // The value equals the default.
    virtual bool isDefault() const = 0;
    virtual bool isSensor() const { return (getFlags() & SENSOR) != 0; }
    virtual bool isInPresets() const { return (getFlags() & IN_PRESETS) != 0; }
    virtual bool isInCurrent() const { return (getFlags() & IN_CURRENT) != 0; }
    virtual bool isEvent() const { return (getFlags() & EVENT) != 0; }
    virtual bool noInitialSet() const { return (getFlags() & NO_INITIAL_SET) != 0; }
    virtual bool isEnabled() const { return (m_instanceFlags & ENABLED) != 0; }
    virtual bool usesMinOut() const { return (m_instanceFlags & USES_MIN_OUT) != 0; }
    virtual bool usesMaxOut() const { return (m_instanceFlags & USES_MAX_OUT) != 0; }
    // Sets or clears instance flag 0x1 and reports it as attribute 0xFFFF; nothing when the flag
    // already is so. The value is not checked again.
    virtual void setEnabled(bool enabled, const GlobalAddress& caller);

    virtual void setValueFromUnits(double units, const GlobalAddress& caller, bool notify) = 0;
    virtual void bumpValueFromUnits(double delta, const GlobalAddress& caller, bool notify) = 0;
    virtual double getValueAsUnits(const GlobalAddress& caller, bool notify) const = 0;
    virtual void setValueFromNormalized(double position, const GlobalAddress& caller, bool notify) = 0;
    virtual void bumpValueFromNormalized(double delta, const GlobalAddress& caller, bool notify) = 0;
    virtual double getValueAsNormalized(const GlobalAddress& caller, bool notify) const = 0;
    // A value of the state variable's type is set as it is, a Units value as display units, a
    // Percent value as the position percent / 100, any other through its text.
    virtual void setValueFromOstValue(const OstValue& value, const GlobalAddress& caller, bool notify) = 0;
    virtual void bumpValueFromSteps(int steps, const GlobalAddress& caller, bool notify) = 0;
    // Range-checks and validates a value of the state variable's type in place.
    virtual void validateOstValue(OstValue& value, const GlobalAddress& caller) = 0;
    virtual OstValue getProperty(const OstString& name, const OstValue& defaultValue) const = 0;
    virtual void getProperties(PropertyMap& properties) const = 0;
    // The whole state variable: these fields, the value, the override.
    virtual void serializeSV(OstStream& stream) const = 0;
    virtual void deserializeSV(OstStream& stream) = 0;
    virtual void serializeValue(OstStream& stream) const = 0;
    virtual void deserializeValue(OstStream& stream, const GlobalAddress& caller) = 0;
    // One numeric attribute as an OstValue record, and back.
    virtual void serializeAttribute(OstStream& stream, unsigned short attributeId) const;
    virtual void deserializeAttribute(OstStream& stream, unsigned short attributeId,
                                      const GlobalAddress& caller);
    virtual OstValue getValueAsOstValue(const GlobalAddress& caller, bool notify) const = 0;
    virtual OstValue getAttributeAsOstValue(unsigned short attributeId) const = 0;
    // By the attribute names above (exact); BadAttributeException "Attribute not found. Attrib
    // name = " and the name for any other.
    virtual OstValue getAttributeAsOstValue(const OstString& name) const;
    virtual void setAttributeFromOstValue(unsigned short attributeId, const OstValue& value,
                                          const GlobalAddress& caller) = 0;
    // As the by-id form; "Default" then also sets the value from the same OstValue (notify true).
    virtual void setAttributeFromOstValue(const OstString& name, const OstValue& value,
                                          const GlobalAddress& caller);
    virtual void setValueFromString(const OstString& text, const GlobalAddress& caller, bool notify) = 0;
    virtual void bumpValueFromString(const OstString& text, const GlobalAddress& caller, bool notify) = 0;
    virtual OstString getValueAsString(const GlobalAddress& caller, const ControlLawStringFormat& format,
                                       bool notify) const = 0;
    virtual bool isAtMinOut() const = 0;
    virtual bool isAtMaxOut() const = 0;
    virtual const std::vector<OstString>& getEnums() const = 0;
    virtual void setEnums(const std::vector<OstString>& texts) = 0;
    virtual double getNormalizedFromOstValue(const OstValue& value) const = 0;
    virtual OstString getStringFromOstValue(const OstValue& value,
                                            const ControlLawStringFormat& format) const = 0;
    virtual double getUnitsFromOstValue(const OstValue& value) const = 0;
    virtual OstValue getOstValueFromNormalized(double position) const = 0;
    virtual OstValue getOstValueFromUnits(double units) const = 0;
    virtual OstValue getOstValueFromString(const OstString& text) const = 0;
    // The control law's.
    virtual const std::vector<OstValue>& getSuggestedScaleMarks() const = 0;
    // Range-checks and validates the stored value again; sets it (notify true) when that changed it.
    virtual void revalidate(const GlobalAddress& caller) = 0;
    // Bytes held by the state variable, its name included.
    virtual unsigned getMemoryUsage() const = 0;

    unsigned short getId() const { return m_id; }
    unsigned short getInstanceFlags() const { return m_instanceFlags; }
    // Stores the name (also an empty one) and the alias when it is not empty.
    void initBase(const OstString& name, const OstString& alias);
    void setName(const OstString& name);
    // An empty alias removes it.
    void setAlias(const OstString& alias);
    // OR (clear) the bits into the instance flags; when that changes them, revalidate with the
    // internal caller and report attribute 0xFFFF for the caller.
    void setInstanceFlags(unsigned short mask, const GlobalAddress& caller);
    void clearInstanceFlags(unsigned short mask, const GlobalAddress& caller);
    // The 0-based instance indices of the enclosing channel, band, slot and loop groups.
    void setGroupIndices(unsigned channel, unsigned band, unsigned slot, unsigned number)
    {
        m_reserved[0] = channel;
        m_reserved[1] = band;
        m_reserved[2] = slot;
        m_reserved[3] = number;
    }
    unsigned getGroupIndex(unsigned level) const { return level < 4 ? m_reserved[level] : 0; }
    // Asks the owning object to start a sensor read of this state variable.
    void startSensorRead();

    // The sensor binding through which a sensor reads its parameter; not owned.
    SVBinding* getSensorBinding() const { return m_sensorBinding; }
    void setSensorBinding(SVBinding* binding) { m_sensorBinding = binding; }

    // Stream form of the fields here: UByte 1 and String name, or UByte 0; the alias likewise;
    // UWord instance flags; four ULong reserved words. Reading keeps a name or alias whose marker
    // is 0, and reads the reserved words only from streams of version 2 on. Nothing is reported.
    void serialize(OstStream& stream) const;
    void deserialize(OstStream& stream);

protected:
    SVBase(unsigned short id, unsigned short instanceFlags);

    bool hasName() const { return m_name.has_value(); }
    void replaceInstanceFlags(unsigned short flags) { m_instanceFlags = flags; }
    unsigned char getByteAttribute() const { return m_byteAttribute; }
    void setByteAttribute(unsigned char value) { m_byteAttribute = value; }

private:
    void changeInstanceFlags(unsigned short flags, const GlobalAddress& caller);

    unsigned short m_id;
    unsigned short m_instanceFlags;
    unsigned char m_byteAttribute = 0;
    std::optional<OstString> m_name;
    std::optional<OstString> m_alias;
    unsigned m_reserved[4] = {0, 0, 0, 0};
    SVBinding* m_sensorBinding = nullptr;
};

} // namespace Sarn
