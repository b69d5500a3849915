#include "sarn/core/OstObjectStructure.h"

#include "sarn/core/AttributeDefinitionBase.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVDefinitionBase.h"
#include "sarn/runtime/OstMemoryStream.h"
#include "sarn/runtime/OstStreamProperties.h"
#include "sarn/typed/AttributeBase.h"
#include "sarn/typed/ISVDefinitionBase.h"
#include "sarn/typed/SVBase.h"

namespace Sarn {

namespace {

// The first stream version in which an attribute carries its own id beside its definition number.
constexpr unsigned ATTRIBUTE_ID_VERSION = 9;

// The capacity of the stream through which a structure is copied.
constexpr unsigned CLONE_CAPACITY = 100;

} // namespace

OstObjectStructure::OstObjectStructure() = default;

OstObjectStructure::~OstObjectStructure() = default;

ScriptVariableContext* OstObjectStructure::getParentContext()
{
    return getParentObjectPointer();
}

bool OstObjectStructure::calculateSvInfo(unsigned short svId, MemberInfo& info)
{
    if (!getParentObject().hasSV(svId, InternalAddress())) {
        return false;
    }
    for (const auto& member : getMembers()) {
        if (member->calculateSvInfo(svId, info)) {
            return true;
        }
    }
    return false;
}

bool OstObjectStructure::decodeName(const OstString& name, unsigned& svId)
{
    for (const auto& member : getMembers()) {
        if (member->decodeName(name, svId)) {
            return true;
        }
    }
    return false;
}

void OstObjectStructure::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstUByte(m_dynamicSvNames ? 1 : 0);
}

void OstObjectStructure::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    m_dynamicSvNames = stream.readOstUByte() != 0;
}

std::unique_ptr<OstObjectStructureBase> OstObjectStructure::clone() const
{
    return cloneStructure();
}

std::unique_ptr<OstObjectStructure> OstObjectStructure::cloneStructure() const
{
    OstMemoryStream stream(CLONE_CAPACITY);
    serialize(stream);
    auto copy = std::make_unique<OstObjectStructure>();
    copy->deserialize(stream);
    return copy;
}

void OstObjectStructure::numberDefinitions(OstObject& parent)
{
    setParentObject(&parent);
    unsigned counter = 1;
    initializeDefinitions(&parent, counter);
}

void OstObjectStructure::init(OstObject& parent, const LocalObjectAddress&, const OstObjectSettings& settings)
{
    numberDefinitions(parent);
    m_settings = &settings;
    // The expansion of the members into the object, which reads the settings, runs here once the
    // member kinds it needs are built.
    m_settings = nullptr;
}

void OstObjectStructure::generateSVName(unsigned short svId, OstString& name)
{
    if (!m_dynamicSvNames) {
        return;
    }
    MemberInfo info;
    if (calculateSvInfo(svId, info)) {
        info.getFullName(name);
    } else {
        name.clear();
    }
}

unsigned short OstObjectStructure::findSV(const OstString& name)
{
    unsigned svId = 0;
    if (m_dynamicSvNames && decodeName(name, svId)) {
        const auto id = static_cast<unsigned short>(svId);
        if (getParentObject().hasSV(id, InternalAddress())) {
            return id;
        }
    }
    throw BadSVException(name);
}

bool OstObjectStructure::hasSV(const OstString& name)
{
    // Agrees with findSV: a generated name counts only when the object has that variable.
    unsigned svId = 0;
    return m_dynamicSvNames && decodeName(name, svId) &&
           getParentObject().hasSV(static_cast<unsigned short>(svId), InternalAddress());
}

void OstObjectStructure::serializeSV(OstStream& stream, const SVBase& sv) const
{
    stream.writeOstULong(sv.getDefinition().getDefinitionNumber());
    stream.writeOstUWord(sv.getId());
    sv.serializeSV(stream);
}

std::unique_ptr<SVBase> OstObjectStructure::deserializeSV(OstStream& stream)
{
    const unsigned number = stream.readOstULong();
    const unsigned short svId = stream.readOstUWord();
    DefinitionBase* definition = getDefinition(number);
    if (definition == nullptr || definition->getMemberType() != SV_DEFINITION) {
        throw SarnException("Serialization error : SV definition not found.");
    }
    std::unique_ptr<SVBase> sv = static_cast<SVDefinitionBase*>(definition)->createSV(svId);
    sv->deserializeSV(stream);
    return sv;
}

void OstObjectStructure::serializeStructure(OstStream& stream) const
{
    serialize(stream);
}

void OstObjectStructure::deserializeStructure(OstStream& stream, OstObject& parent)
{
    deserialize(stream);
    numberDefinitions(parent);
    m_settings = nullptr;
}

void OstObjectStructure::serializeAttribute(OstStream& stream, const AttributeBase& attribute) const
{
    const IAttributeDefinition* definition = attribute.getDefinition();
    if (definition == nullptr) {
        stream.writeOstByte(0);
        AttributeBase::serializeAttribute(stream, attribute);
        return;
    }
    stream.writeOstByte(1);
    stream.writeOstULong(definition->getDefinitionNumber());
    stream.writeOstUWord(attribute.getId());
    attribute.serialize(stream);
}

std::unique_ptr<AttributeBase> OstObjectStructure::deserializeAttribute(OstStream& stream)
{
    if (stream.readOstByte() == 0) {
        return AttributeBase::deserializeAttribute(stream);
    }
    const unsigned number = stream.readOstULong();
    DefinitionBase* found = getDefinition(number);
    if (found == nullptr || found->getMemberType() != ATTRIBUTE_DEFINITION) {
        throw SarnException("Serialization error : Attribute definition not found.");
    }
    const auto* definition = static_cast<const AttributeDefinitionBase*>(found);
    const unsigned short attributeId =
        stream.getProperty(OstStreamProperties::VERSION) >= ATTRIBUTE_ID_VERSION ? stream.readOstUWord()
                                                                                 : definition->getId();
    std::unique_ptr<AttributeBase> attribute = definition->createAttribute(attributeId, OstString());
    attribute->deserialize(stream);
    return attribute;
}

} // namespace Sarn
