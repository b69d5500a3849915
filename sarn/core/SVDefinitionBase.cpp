/*
 * Implements what a state-variable definition does without its value type: answering for its id
 * and name, streaming its common fields and announcing itself while an object's structure is
 * expanded. Derived definitions call the protected part methods for the common fields, while the
 * static pair handles a whole definition with its type in front. During expansion the id and names
 * are worked out first, then the structure hears an entry, the children and an exit.
 */
#include "sarn/core/SVDefinitionBase.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/SVBase.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"

namespace Sarn {

namespace {

// The first stream version whose definitions carry the instance flags.
constexpr unsigned INSTANCE_FLAGS_VERSION = 5;

} // namespace

SVDefinitionBase::SVDefinitionBase() = default;

SVDefinitionBase::SVDefinitionBase(unsigned short id, unsigned short classId, const OstString& name,
                                   const OstString& alias, unsigned flags, unsigned short instanceFlags)
    : m_id(id)
    , m_classId(classId)
    , m_name(name)
    , m_alias(alias)
    , m_flags(flags)
    , m_instanceFlags(instanceFlags)
{}

SVDefinitionBase::~SVDefinitionBase() = default;

// Returns the id whatever name is asked for; hasVariable does the check of the name.
OstValue SVDefinitionBase::getVariable(const OstString&)
{
    return OstValue(m_id);
}

bool SVDefinitionBase::hasVariable(const OstString& name)
{
    return name == idString;
}

bool SVDefinitionBase::calculateSvInfo(unsigned short svId, MemberInfo& info)
{
    if (svId != m_id) {
        return false;
    }
    info.setName(MemberInfo::MEMBER, m_name);
    info.setValue(MemberInfo::MEMBER, m_id, 1);
    return true;
}

bool SVDefinitionBase::decodeName(const OstString& name, unsigned& svId)
{
    // A search for a part of the text, not a comparison: a definition named "Gain" accepts "Gain
    // 2" and "InputGain" alike. On false svId is left untouched.
    if (!m_name.empty() && name.find(m_name) == OstString::npos) {
        return false;
    }
    svId = m_id;
    return true;
}

void SVDefinitionBase::setEnums(const std::vector<OstString>& texts)
{
    m_enums = texts;
    // A flag of its own, so that an empty list that was set differs from no list set.
    m_enumsSet = true;
}

void SVDefinitionBase::serializeDefinitionPart(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstULong(getDefinitionNumber());
    stream.writeOstUWord(m_id);
    stream.writeOstUWord(m_classId);
    stream.writeOstString(m_name);
    stream.writeOstString(m_alias);
    stream.writeOstULong(m_flags);
    // The test must match the one in deserializeDefinitionPart, or the fields that follow would be
    // read from the wrong place.
    if (stream.getProperty(OstStreamProperties::VERSION) >= INSTANCE_FLAGS_VERSION) {
        stream.writeOstUWord(m_instanceFlags);
    }
    stream.writeOstUByte(m_enumsSet ? 1 : 0);
    stream << m_enums;
}

void SVDefinitionBase::deserializeDefinitionPart(OstStream& stream)
{
    deserializeMemberPart(stream);
    setDefinitionNumber(stream.readOstULong());
    m_id = stream.readOstUWord();
    m_classId = stream.readOstUWord();
    stream.readOstString(m_name);
    stream.readOstString(m_alias);
    m_flags = stream.readOstULong();
    // For an older stream the flags keep their present value, which is 7 in a default-constructed
    // definition.
    if (stream.getProperty(OstStreamProperties::VERSION) >= INSTANCE_FLAGS_VERSION) {
        m_instanceFlags = stream.readOstUWord();
    }
    m_enumsSet = stream.readOstUByte() != 0;
    stream >> m_enums;
}

void SVDefinitionBase::serializeDefinition(OstStream& stream, const SVDefinitionBase& definition)
{
    writeTypedMember(stream, definition);
}

std::unique_ptr<SVDefinitionBase> SVDefinitionBase::deserializeDefinition(OstStream& stream)
{
    return readTypedMember(stream, &OstTypeFactoryBase::createSVDefinition);
}

void SVDefinitionBase::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                              bool reevaluate)
{
    // Tested before memberInfo is touched, so a skipped definition reports neither entry nor exit
    // and leaves the naming state as it was.
    if (skipped(structure, 0, reevaluate)) {
        return;
    }
    // With id 5 and a running offset of 20 the structure is told 25; the sum is cut to an unsigned
    // short.
    const auto id = static_cast<unsigned short>(m_id + info.sv);
    memberInfo.setName(MemberInfo::MEMBER, m_name);
    OstString name;
    memberInfo.getFullName(name);
    OstString alias;
    // Name and alias use the same MEMBER level, so the full name has to be taken before the alias
    // replaces it.
    memberInfo.setName(MemberInfo::MEMBER, m_alias);
    if (!m_alias.empty()) {
        memberInfo.getFullName(alias);
    }
    structure.onSV(true, id, name, alias, this, memberInfo);
    // The children work on a copy, so names they enter do not show in the memberInfo given to the
    // exit call.
    MemberInfo own = memberInfo;
    expandChildren(structure, info, own);
    structure.onSV(false, id, name, alias, this, memberInfo);
}

} // namespace Sarn
