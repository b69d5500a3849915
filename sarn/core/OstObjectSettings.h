#pragma once

#include "sarn/core/ObjectSecurityUserInstance.h"
#include "sarn/core/OstValueKey.h"
#include "sarn/core/PropertyMap.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>

namespace Sarn {

class OstObjectStructure;

// The values one processing object is initialised with: initial SV and attribute values (filed
// under an id key or a name key, which never find each other), the properties of its device
// abstractions by name, instance properties, per-user permissions, and optionally a class
// structure of its own. The member exclusion mask (0 unless set; copied, never streamed) tells
// the structure's expansion which member kinds to skip.
//
// Stream form: the SV values, the attribute values (each ULong count, then key and OstValue in
// key order), the device-abstraction properties (ULong count, then per name its key and a
// property map), the instance properties (property map), the user permissions (ULong count, then
// per user in name order a String name and the permission record). The structure is not written.
class OstObjectSettings
{
public:
    using ValueMap = std::map<OstValueKey, OstValue>;
    using DAPropertyMap = std::map<OstValueKey, PropertyMap>;
    using UserPermissions = std::map<OstString, ObjectSecurityUserInstance>;

    OstObjectSettings();
    // Copies the maps, the mask and a clone of the structure.
    OstObjectSettings(const OstObjectSettings& other);
    // Copies the maps and the mask; takes a clone of the source's structure when it has one and
    // keeps its own otherwise.
    OstObjectSettings& operator=(const OstObjectSettings& other);
    virtual ~OstObjectSettings();

    // Store or replace a value under the id or the name.
    void addSVValue(unsigned short svId, const OstValue& value);
    void addSVValue(const OstString& name, const OstValue& value);
    void addAttributeValue(unsigned short attributeId, const OstValue& value);
    void addAttributeValue(const OstString& name, const OstValue& value);
    // True, and the value copied out, when one is stored under exactly that key.
    bool findSVValue(unsigned short svId, OstValue& value) const;
    bool findSVValue(const OstString& name, OstValue& value) const;
    bool findAttributeValue(unsigned short attributeId, OstValue& value) const;
    bool findAttributeValue(const OstString& name, OstValue& value) const;
    const ValueMap& getSVValues() const { return m_svValues; }
    const ValueMap& getAttributeValues() const { return m_attributeValues; }

    // The stored map of the device abstraction becomes a copy of the properties.
    void addDAProperties(const OstString& daName, const PropertyMap& properties);
    // The stored map, or an empty map.
    const PropertyMap& getDAProperties(const OstString& daName) const;
    // Every device abstraction's properties, by name or id.
    const DAPropertyMap& getAllDAProperties() const { return m_daProperties; }

    void addProperty(const OstString& name, const OstValue& value);
    // Adds the properties whose names are not present yet.
    void addProperties(const PropertyMap& properties);
    const PropertyMap& getProperties() const { return m_properties; }

    // The user's object bits; a new entry has no SV bits.
    void addUserPermissions(const OstString& userName, unsigned bits);
    // The user's bits for one SV; a new entry has no object bits.
    void addSVUserPermissions(const OstString& userName, unsigned short svId, unsigned bits);
    void addSVUserPermissions(const OstString& userName, const OstString& svName, unsigned bits);
    const UserPermissions& getUserPermissions() const { return m_userPermissions; }

    // The apply flags of a configured instance (all clear unless set; copied, never streamed);
    // nothing in the framework gives a flag a meaning.
    using ApplyFlags = std::bitset<18>;
    const ApplyFlags& getApplyFlags() const { return m_applyFlags; }
    void setApplyFlags(const ApplyFlags& flags) { m_applyFlags = flags; }

    std::uint64_t getMemberExclusionMask() const { return m_memberExclusionMask; }
    void setMemberExclusionMask(std::uint64_t mask) { m_memberExclusionMask = mask; }

    // Gives the settings an empty structure when they have none.
    void createStructure();
    bool hasStructure() const { return m_structure != nullptr; }
    // SarnException "Structure does not exist" when there is none.
    OstObjectStructure& getStructure() const;

    void serialize(OstStream& stream) const;
    // Replaces the five maps by what is read; on failure the settings are unchanged.
    void deserialize(OstStream& stream);

private:
    ValueMap m_svValues;
    ValueMap m_attributeValues;
    DAPropertyMap m_daProperties;
    PropertyMap m_properties;
    UserPermissions m_userPermissions;
    std::uint64_t m_memberExclusionMask = 0;
    ApplyFlags m_applyFlags;
    std::unique_ptr<OstObjectStructure> m_structure;
};

OstStream& operator<<(OstStream& stream, const OstObjectSettings& settings);
OstStream& operator>>(OstStream& stream, OstObjectSettings& settings);

} // namespace Sarn
