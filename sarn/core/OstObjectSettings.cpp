#include "sarn/core/OstObjectSettings.h"

#include "sarn/core/OstObjectStructure.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

namespace {

template <typename Value>
bool findValue(const std::map<OstValueKey, Value>& values, const OstValueKey& key, Value& value)
{
    const auto found = values.find(key);
    if (found == values.end()) {
        return false;
    }
    value = found->second;
    return true;
}

void writeValues(OstStream& stream, const OstObjectSettings::ValueMap& values)
{
    writeCollection(stream, values,
                    [](OstStream& s, const auto& entry) { s << entry.first << entry.second; });
}

void readValues(OstStream& stream, OstObjectSettings::ValueMap& values)
{
    const unsigned count = stream.readOstULong();
    stream.checkAvailable(count, 6); // ULong id, UByte flag, the value's type code
    OstObjectSettings::ValueMap read;
    for (unsigned i = 0; i < count; ++i) {
        OstValueKey key;
        OstValue value;
        stream >> key >> value;
        read.insert_or_assign(std::move(key), std::move(value));
    }
    values.swap(read);
}

} // namespace

OstObjectSettings::OstObjectSettings() = default;

OstObjectSettings::OstObjectSettings(const OstObjectSettings& other)
    : m_svValues(other.m_svValues)
    , m_attributeValues(other.m_attributeValues)
    , m_daProperties(other.m_daProperties)
    , m_properties(other.m_properties)
    , m_userPermissions(other.m_userPermissions)
    , m_memberExclusionMask(other.m_memberExclusionMask)
    , m_applyFlags(other.m_applyFlags)
    , m_structure(other.m_structure ? other.m_structure->cloneStructure() : nullptr)
{}

OstObjectSettings& OstObjectSettings::operator=(const OstObjectSettings& other)
{
    if (this == &other) {
        return *this;
    }
    std::unique_ptr<OstObjectStructure> structure =
        other.m_structure ? other.m_structure->cloneStructure() : nullptr;
    m_svValues = other.m_svValues;
    m_attributeValues = other.m_attributeValues;
    m_daProperties = other.m_daProperties;
    m_properties = other.m_properties;
    m_userPermissions = other.m_userPermissions;
    m_memberExclusionMask = other.m_memberExclusionMask;
    m_applyFlags = other.m_applyFlags;
    if (structure) {
        m_structure = std::move(structure);
    }
    return *this;
}

OstObjectSettings::~OstObjectSettings() = default;

void OstObjectSettings::addSVValue(unsigned short svId, const OstValue& value)
{
    m_svValues.insert_or_assign(OstValueKey(svId), value);
}

void OstObjectSettings::addSVValue(const OstString& name, const OstValue& value)
{
    m_svValues.insert_or_assign(OstValueKey(name), value);
}

void OstObjectSettings::addAttributeValue(unsigned short attributeId, const OstValue& value)
{
    m_attributeValues.insert_or_assign(OstValueKey(attributeId), value);
}

void OstObjectSettings::addAttributeValue(const OstString& name, const OstValue& value)
{
    m_attributeValues.insert_or_assign(OstValueKey(name), value);
}

bool OstObjectSettings::findSVValue(unsigned short svId, OstValue& value) const
{
    return findValue(m_svValues, OstValueKey(svId), value);
}

bool OstObjectSettings::findSVValue(const OstString& name, OstValue& value) const
{
    return findValue(m_svValues, OstValueKey(name), value);
}

bool OstObjectSettings::findAttributeValue(unsigned short attributeId, OstValue& value) const
{
    return findValue(m_attributeValues, OstValueKey(attributeId), value);
}

bool OstObjectSettings::findAttributeValue(const OstString& name, OstValue& value) const
{
    return findValue(m_attributeValues, OstValueKey(name), value);
}

void OstObjectSettings::addDAProperties(const OstString& daName, const PropertyMap& properties)
{
    m_daProperties.insert_or_assign(OstValueKey(daName), properties);
}

const PropertyMap& OstObjectSettings::getDAProperties(const OstString& daName) const
{
    static const PropertyMap none;
    const auto found = m_daProperties.find(OstValueKey(daName));
    return found != m_daProperties.end() ? found->second : none;
}

void OstObjectSettings::addProperty(const OstString& name, const OstValue& value)
{
    m_properties.insert_or_assign(name, value);
}

void OstObjectSettings::addProperties(const PropertyMap& properties)
{
    m_properties.insert(properties.begin(), properties.end());
}

void OstObjectSettings::addUserPermissions(const OstString& userName, unsigned bits)
{
    m_userPermissions[userName].objectPermissions = bits;
}

void OstObjectSettings::addSVUserPermissions(const OstString& userName, unsigned short svId, unsigned bits)
{
    m_userPermissions[userName].svPermissions[OstValueKey(svId)] = bits;
}

void OstObjectSettings::addSVUserPermissions(const OstString& userName, const OstString& svName,
                                             unsigned bits)
{
    m_userPermissions[userName].svPermissions[OstValueKey(svName)] = bits;
}

void OstObjectSettings::createStructure()
{
    if (!m_structure) {
        m_structure = std::make_unique<OstObjectStructure>();
    }
}

OstObjectStructure& OstObjectSettings::getStructure() const
{
    if (!m_structure) {
        throw SarnException("Structure does not exist");
    }
    return *m_structure;
}

void OstObjectSettings::serialize(OstStream& stream) const
{
    writeValues(stream, m_svValues);
    writeValues(stream, m_attributeValues);
    writeCollection(stream, m_daProperties,
                    [](OstStream& s, const auto& entry) { s << entry.first << entry.second; });
    stream << m_properties;
    writeCollection(stream, m_userPermissions, [](OstStream& s, const auto& entry) {
        s.writeOstString(entry.first);
        s << entry.second;
    });
}

void OstObjectSettings::deserialize(OstStream& stream)
{
    ValueMap svValues;
    ValueMap attributeValues;
    readValues(stream, svValues);
    readValues(stream, attributeValues);
    DAPropertyMap daProperties;
    unsigned count = stream.readOstULong();
    stream.checkAvailable(count, 9); // a key (ULong id, UByte flag) and a ULong property count
    for (unsigned i = 0; i < count; ++i) {
        OstValueKey key;
        PropertyMap properties;
        stream >> key >> properties;
        daProperties.insert_or_assign(std::move(key), std::move(properties));
    }
    PropertyMap instanceProperties;
    stream >> instanceProperties;
    UserPermissions userPermissions;
    count = stream.readOstULong();
    stream.checkAvailable(count, 8); // the permission record's ULong bits and ULong count
    for (unsigned i = 0; i < count; ++i) {
        OstString userName;
        stream.readOstString(userName);
        stream >> userPermissions[userName];
    }
    m_svValues.swap(svValues);
    m_attributeValues.swap(attributeValues);
    m_daProperties.swap(daProperties);
    m_properties.swap(instanceProperties);
    m_userPermissions.swap(userPermissions);
}

OstStream& operator<<(OstStream& stream, const OstObjectSettings& settings)
{
    settings.serialize(stream);
    return stream;
}

OstStream& operator>>(OstStream& stream, OstObjectSettings& settings)
{
    settings.deserialize(stream);
    return stream;
}

} // namespace Sarn
