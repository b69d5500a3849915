#include "sarn/core/StructureMember.h"

#include "sarn/core/AttributeDefinitionBase.h"
#include "sarn/core/DefinitionBase.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/FromDADefinition.h"
#include "sarn/core/FromInputDefinition.h"
#include "sarn/core/LayoutDADefinition.h"
#include "sarn/core/SVDefinitionBase.h"
#include "sarn/core/ToDADefinition.h"
#include "sarn/core/ToOutputDefinition.h"
#include "sarn/runtime/OstStream.h"
#include "sarn/runtime/OstStreamProperties.h"

namespace Sarn {

namespace {

// The first stream version whose members carry their debug info.
constexpr unsigned DEBUG_INFO_VERSION = 3;

template <typename Member>
std::unique_ptr<StructureMember> readMember(OstStream& stream)
{
    auto member = std::make_unique<Member>();
    member->deserialize(stream);
    return member;
}

} // namespace

StructureMember::StructureMember() = default;

StructureMember::~StructureMember() = default;

OstValue StructureMember::getVariable(const OstString&)
{
    return OstValue(OstString("Variable Not Found!"));
}

bool StructureMember::hasVariable(const OstString&)
{
    return false;
}

ScriptVariableContext* StructureMember::getParentContext()
{
    return m_parent;
}

bool StructureMember::calculateSvInfo(unsigned short, MemberInfo&)
{
    return false;
}

bool StructureMember::decodeName(const OstString&, unsigned&)
{
    return false;
}

void StructureMember::initializeDefinitions(OstObject* owner, unsigned& counter)
{
    for (const auto& child : m_children) {
        child->initializeDefinitions(owner, counter);
    }
}

DefinitionBase* StructureMember::getDefinition(unsigned number)
{
    for (const auto& child : m_children) {
        if (DefinitionBase* definition = child->getDefinition(number)) {
            return definition;
        }
    }
    return nullptr;
}

OstString StructureMember::toString(const OstString& name, const DAParameterIndex&) const
{
    return name;
}

StructureMember& StructureMember::addMember(std::unique_ptr<StructureMember> member)
{
    member->setParent(this);
    m_children.push_back(std::move(member));
    return *m_children.back();
}

void StructureMember::getProperties(PropertyMap& properties) const
{
    if (&properties != &m_properties) {
        properties = m_properties;
    }
}

OstValue StructureMember::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    const auto found = m_properties.find(name);
    return found != m_properties.end() ? found->second : defaultValue;
}

void StructureMember::addProperty(const OstString& name, const OstValue& value)
{
    m_properties.insert_or_assign(name, value);
}

void StructureMember::serializeMemberPart(OstStream& stream) const
{
    stream << m_properties;
    stream.writeOstString(m_condition);
    stream.writeOstString(m_debugInfo);
    writeCollection(stream, m_children, [](OstStream& s, const std::unique_ptr<StructureMember>& child) {
        serializeMember(s, *child);
    });
}

void StructureMember::deserializeMemberPart(OstStream& stream)
{
    PropertyMap properties;
    stream >> properties;
    OstString condition;
    stream.readOstString(condition);
    OstString debugInfo = m_debugInfo;
    if (stream.getProperty(OstStreamProperties::VERSION) >= DEBUG_INFO_VERSION) {
        stream.readOstString(debugInfo);
    }
    const unsigned count = stream.readOstULong();
    stream.checkAvailable(count, 4); // each child starts with its ULong kind code
    std::vector<std::unique_ptr<StructureMember>> children;
    for (unsigned i = 0; i < count; ++i) {
        children.push_back(deserializeMember(stream));
    }
    m_properties.swap(properties);
    m_condition = condition;
    m_debugInfo = debugInfo;
    for (auto& child : children) {
        addMember(std::move(child));
    }
}

void StructureMember::serializeMember(OstStream& stream, const StructureMember& member)
{
    const unsigned kind = member.getMemberType();
    stream.writeOstULong(kind);
    switch (kind) {
    case SV_DEFINITION:
        SVDefinitionBase::serializeDefinition(stream, static_cast<const SVDefinitionBase&>(member));
        break;
    case ATTRIBUTE_DEFINITION:
        AttributeDefinitionBase::serializeDefinition(stream,
                                                     static_cast<const AttributeDefinitionBase&>(member));
        break;
    default:
        if (kind <= EXPAND_INFO_MEMBER) {
            member.serialize(stream);
        }
        break;
    }
}

std::unique_ptr<StructureMember> StructureMember::deserializeMember(OstStream& stream)
{
    const unsigned kind = stream.readOstULong();
    switch (kind) {
    case SV_DEFINITION:
        return SVDefinitionBase::deserializeDefinition(stream);
    case ATTRIBUTE_DEFINITION:
        return AttributeDefinitionBase::deserializeDefinition(stream);
    case DEVICE_ABSTRACTION_DEFINITION:
        return readMember<DeviceAbstractionDefinition>(stream);
    case FROM_INPUT_DEFINITION:
        return readMember<FromInputDefinition>(stream);
    case TO_OUTPUT_DEFINITION:
        return readMember<ToOutputDefinition>(stream);
    case LAYOUT_DA_DEFINITION:
        return readMember<LayoutDADefinition>(stream);
    case TO_DA_DEFINITION:
        return readMember<ToDADefinition>(stream);
    case FROM_DA_DEFINITION:
        return readMember<FromDADefinition>(stream);
    default:
        // A structure never nests in another; the other member classes join here as they are
        // built, and until then a stream that holds one cannot be read.
        throw OstStreamReadException();
    }
}

} // namespace Sarn
