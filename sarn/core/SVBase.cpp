/*
 * Implements the part of a state variable that works without knowing its value type, and leaves
 * the value itself to the virtual methods of the derived class. The by-name attribute calls turn a
 * name into an id through one table and go on to the by-id virtuals, which the stream forms of a
 * single attribute use too. The flag changers store the new flags and then report to the owning
 * object, so they need an owner, while the name and alias setters and the stream methods touch
 * only the fields here.
 */
#include "sarn/core/SVBase.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"

#include <array>

namespace Sarn {

namespace {

// The first stream version that carries the reserved words.
constexpr unsigned RESERVED_WORDS_VERSION = 2;

// Names and aliases are kept as they would be as C texts: up to the first zero character.
OstString upToZero(const OstString& text)
{
    // Without a zero character find gives npos and substr takes the whole text; a text that starts
    // with one becomes empty.
    return text.substr(0, text.find('\0'));
}

// The ids are not positions: Instance_Name stands third but has id 1, and id 4 has no name here.
constexpr std::array<SVBase::NamedAttribute, 6> NAMED_ATTRIBUTES = {{
    {SVBase::ATTRIBUTE_NAME_MIN, 2},
    {SVBase::ATTRIBUTE_NAME_MAX, 3},
    {SVBase::ATTRIBUTE_NAME_INSTANCE_NAME, 1},
    {SVBase::ATTRIBUTE_NAME_FLAGS, 5},
    {SVBase::ATTRIBUTE_NAME_DEFAULT, 6},
    {SVBase::ATTRIBUTE_NAME_INSTANCE_FLAGS, SVBase::INSTANCE_FLAGS_ATTRIBUTE},
}};

// Throws for an unknown name instead of returning a marker id, since even 0xFFFF is a real id
// here, that of the instance flags.
unsigned short attributeIdOf(const OstString& name)
{
    for (const SVBase::NamedAttribute& attribute : NAMED_ATTRIBUTES) {
        if (name == attribute.name) {
            return attribute.id;
        }
    }
    throw BadAttributeException(name);
}

} // namespace

const std::array<SVBase::NamedAttribute, 6>& SVBase::getNamedAttributes()
{
    return NAMED_ATTRIBUTES;
}

SVBase::SVBase(unsigned short id, unsigned short instanceFlags)
    : m_id(id)
    , m_instanceFlags(instanceFlags)
{}

SVBase::~SVBase() = default;

LocalSVAddress SVBase::getLocalSVAddress() const
{
    return LocalSVAddress(getParentObject().getLocalAddress(), m_id);
}

OstString SVBase::getName() const
{
    return m_name.value_or(OstString());
}

OstString SVBase::getAlias() const
{
    return m_alias.value_or(OstString());
}

// Does not go through changeInstanceFlags, which would revalidate the value. Only bit 0x1 moves:
// flags 7 become 6 when disabled, and 7 again when enabled.
void SVBase::setEnabled(bool enabled, const GlobalAddress& caller)
{
    if (isEnabled() == enabled) {
        return;
    }
    m_instanceFlags = enabled ? (m_instanceFlags | ENABLED) : (m_instanceFlags & ~ENABLED);
    getParentObject().onSvAttributeChange(*this, INSTANCE_FLAGS_ATTRIBUTE, caller);
}

void SVBase::serializeAttribute(OstStream& stream, unsigned short attributeId) const
{
    stream << getAttributeAsOstValue(attributeId);
}

void SVBase::deserializeAttribute(OstStream& stream, unsigned short attributeId, const GlobalAddress& caller)
{
    OstValue value;
    stream >> value;
    // The record is read completely before this call, so a read that throws changes no attribute.
    setAttributeFromOstValue(attributeId, value, caller);
}

OstValue SVBase::getAttributeAsOstValue(const OstString& name) const
{
    return getAttributeAsOstValue(attributeIdOf(name));
}

void SVBase::setAttributeFromOstValue(const OstString& name, const OstValue& value,
                                      const GlobalAddress& caller)
{
    // The lookup comes first, so an unknown name throws before anything has changed.
    const unsigned short attributeId = attributeIdOf(name);
    setAttributeFromOstValue(attributeId, value, caller);
    if (name == ATTRIBUTE_NAME_DEFAULT) {
        setValueFromOstValue(value, caller, true);
    }
}

// An empty name is stored as a present but empty text, so hasName becomes true although getName
// still returns an empty text. An empty alias removes an earlier one.
void SVBase::initBase(const OstString& name, const OstString& alias)
{
    m_name = upToZero(name);
    setAlias(alias);
}

void SVBase::setName(const OstString& name)
{
    m_name = upToZero(name);
}

void SVBase::setAlias(const OstString& alias)
{
    if (alias.empty()) {
        m_alias.reset();
    } else {
        m_alias = upToZero(alias);
    }
}

void SVBase::setInstanceFlags(unsigned short mask, const GlobalAddress& caller)
{
    changeInstanceFlags(static_cast<unsigned short>(m_instanceFlags | mask), caller);
}

void SVBase::clearInstanceFlags(unsigned short mask, const GlobalAddress& caller)
{
    changeInstanceFlags(static_cast<unsigned short>(m_instanceFlags & ~mask), caller);
}

// Both mask methods end here with the complete new word. With flags 3, setting mask 2 gives 3
// again and nothing happens; clearing mask 2 gives 1, which is stored, checked and reported.
void SVBase::changeInstanceFlags(unsigned short flags, const GlobalAddress& caller)
{
    if (flags == m_instanceFlags) {
        return;
    }
    m_instanceFlags = flags;
    // The flags are stored before this, so a check that asks usesMinOut or usesMaxOut sees the new
    // state. A value changed by the check is set before the flag change is reported.
    revalidate(InternalAddress());
    getParentObject().onSvAttributeChange(*this, INSTANCE_FLAGS_ATTRIBUTE, caller);
}

void SVBase::startSensorRead()
{
    getParentObject().startSensorRead(*this);
}

// The marker byte keeps a name that was never set apart from an empty one. The order of the fields
// must stay the same as in deserialize.
void SVBase::serialize(OstStream& stream) const
{
    for (const std::optional<OstString>* text : {&m_name, &m_alias}) {
        stream.writeOstUByte(text->has_value() ? 1 : 0);
        if (text->has_value()) {
            stream.writeOstString(**text);
        }
    }
    stream.writeOstUWord(m_instanceFlags);
    for (unsigned word : m_reserved) {
        stream.writeOstULong(word);
    }
}

void SVBase::deserialize(OstStream& stream)
{
    if (stream.readOstUByte() != 0) {
        OstString name;
        stream.readOstString(name);
        setName(name);
    }
    if (stream.readOstUByte() != 0) {
        OstString alias;
        stream.readOstString(alias);
        setAlias(alias);
    }
    m_instanceFlags = stream.readOstUWord();
    // An older stream leaves the group indices as they were before the read.
    if (stream.getProperty(OstStreamProperties::VERSION) >= RESERVED_WORDS_VERSION) {
        for (unsigned& word : m_reserved) {
            word = stream.readOstULong();
        }
    }
}

} // namespace Sarn
