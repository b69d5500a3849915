#include "sarn/core/StructureMember.h"

#include "sarn/core/AttributeDefinitionBase.h"
#include "sarn/core/AttributeValueDefinition.h"
#include "sarn/core/BindingDefinition.h"
#include "sarn/core/DAParameterValueDefinitionBase.h"
#include "sarn/core/DAReferenceDefinition.h"
#include "sarn/core/DefinitionBase.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/EnumDefinition.h"
#include "sarn/core/ExpandInfoMember.h"
#include "sarn/core/FromDADefinition.h"
#include "sarn/core/FromInputDefinition.h"
#include "sarn/core/IfDefinition.h"
#include "sarn/core/InputDefinition.h"
#include "sarn/core/LayoutDADefinition.h"
#include "sarn/core/LayoutDefinition.h"
#include "sarn/core/MemberGroup.h"
#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectDefinition.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/OutputDefinition.h"
#include "sarn/core/PropertyInstanceDefinitionBase.h"
#include "sarn/core/SVDefinitionBase.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/core/ToDADefinition.h"
#include "sarn/core/ToOutputDefinition.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"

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

void StructureMember::preExpand(ExpandInfo&) {}

void StructureMember::expand(OstObjectStructure&, ExpandInfo, MemberInfo&, bool) {}

bool StructureMember::isMemberOfGroup(unsigned groupId) const
{
    for (const StructureMember* member = m_parent; member != nullptr; member = member->m_parent) {
        if (member->getMemberType() == MEMBER_GROUP &&
            static_cast<const MemberGroup*>(member)->getGroupId() == groupId) {
            return true;
        }
    }
    return false;
}

bool StructureMember::evaluateCondition(bool reevaluate)
{
    if (!reevaluate) {
        return m_conditionResult;
    }
    m_conditionResult = true;
    if (!m_condition.empty()) {
        const double result = ScriptInterpreter::current().evaluate(m_condition, this, 1.0);
        m_conditionResult = result != 0.0;
    }
    return m_conditionResult;
}

bool StructureMember::skipped(const OstObjectStructure& structure, unsigned exclusionBit, bool reevaluate)
{
    const OstObjectSettings* settings = structure.getSettings();
    if (settings != nullptr && (settings->getMemberExclusionMask() >> exclusionBit & 1u) != 0) {
        return true;
    }
    return !evaluateCondition(reevaluate);
}

void StructureMember::expandChild(StructureMember& child, OstObjectStructure& structure,
                                  const ExpandInfo& info, MemberInfo& memberInfo)
{
    try {
        child.expand(structure, info, memberInfo, true);
    } catch (SarnException& e) {
        e.addText(child.getDebugInfo());
        throw;
    }
}

void StructureMember::expandChildren(OstObjectStructure& structure, const ExpandInfo& info,
                                     MemberInfo& memberInfo)
{
    for (const auto& child : m_children) {
        expandChild(*child, structure, info, memberInfo);
    }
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
    case DA_PARAMETER_VALUE_DEFINITION:
        DAParameterValueDefinitionBase::serializeDefinition(
            stream, static_cast<const DAParameterValueDefinitionBase&>(member));
        break;
    case PROPERTY_INSTANCE_DEFINITION:
        PropertyInstanceDefinitionBase::serializeDefinition(
            stream, static_cast<const PropertyInstanceDefinitionBase&>(member));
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
    case MEMBER_GROUP:
        return readMember<MemberGroup>(stream);
    case IF_DEFINITION:
        return readMember<IfDefinition>(stream);
    case DEVICE_ABSTRACTION_DEFINITION:
        return readMember<DeviceAbstractionDefinition>(stream);
    case DA_REFERENCE_DEFINITION:
        return readMember<DAReferenceDefinition>(stream);
    case OBJECT_DEFINITION:
        return readMember<OstObjectDefinition>(stream);
    case BINDING_DEFINITION:
        return readMember<BindingDefinition>(stream);
    case INPUT_DEFINITION:
        return readMember<InputDefinition>(stream);
    case OUTPUT_DEFINITION:
        return readMember<OutputDefinition>(stream);
    case LAYOUT_DEFINITION:
        return readMember<LayoutDefinition>(stream);
    case ENUM_DEFINITION:
        return readMember<EnumDefinition>(stream);
    case ATTRIBUTE_VALUE_DEFINITION:
        return readMember<AttributeValueDefinition>(stream);
    case DA_PARAMETER_VALUE_DEFINITION:
        return DAParameterValueDefinitionBase::deserializeDefinition(stream);
    case PROPERTY_INSTANCE_DEFINITION:
        return PropertyInstanceDefinitionBase::deserializeDefinition(stream);
    case EXPAND_INFO_MEMBER:
        return readMember<ExpandInfoMember>(stream);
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
