#include "sarn/core/OstObjectStructure.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/AttributeDefinitionBase.h"
#include "sarn/core/AttributeValueDefinition.h"
#include "sarn/core/BindingDefinition.h"
#include "sarn/core/DAParameterValueDefinitionBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceBase.h"
#include "sarn/core/ISVDefinitionBase.h"
#include "sarn/core/InputDefinition.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/LayoutDefinition.h"
#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectDefinition.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OutputDefinition.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/SVDefinitionBase.h"
#include "sarn/streams/OstMemoryStream.h"
#include "sarn/streams/OstStreamProperties.h"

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

void OstObjectStructure::init(OstObject& parent, DeviceAbstractionFactory* factory, const LocalObjectAddress&,
                              const OstObjectSettings& settings, const DeviceAbstractionMap* existing)
{
    m_factory = factory;
    numberDefinitions(parent);
    m_settings = &settings;
    m_existing = existing;
    try {
        MemberInfo memberInfo;
        expand(*this, ExpandInfo(), memberInfo, true);
    } catch (SarnException& e) {
        m_settings = nullptr;
        m_existing = nullptr;
        e.addText(getDebugInfo());
        throw;
    }
    m_settings = nullptr;
    m_existing = nullptr;
}

void OstObjectStructure::expand(OstObjectStructure&, ExpandInfo info, MemberInfo& memberInfo, bool)
{
    walkChildren(*this, info, memberInfo, [](const ExpandInfo& running) { return running; });
}

// --- handlers ----------------------------------------------------------------------------------

void OstObjectStructure::onSV(bool entry, unsigned short svId, const OstString& name, const OstString& alias,
                              SVDefinitionBase* definition, MemberInfo& memberInfo)
{
    OstObject& object = getParentObject();
    if (entry) {
        m_insideSV = true;
        m_enums.clear();
        std::unique_ptr<SVBase> created =
            m_dynamicSvNames ? definition->createSV(svId) : definition->createSV(svId, name, alias);
        SVBase& sv = *created;
        if (m_dynamicSvNames) {
            object.addSV(std::move(created));
        } else {
            object.addSV(std::move(created), name);
            if (!alias.empty()) {
                object.addSVAlias(sv, alias);
            }
        }
        if (m_insideInput) {
            object.getInput(m_currentPortName).addSV(svId, sv.getClassId());
        } else if (m_insideOutput) {
            object.getOutput(m_currentPortName).addSV(svId, sv.getClassId());
        }
        sv.setGroupIndices(memberInfo.getChannel(), memberInfo.getBand(), memberInfo.getSlot(),
                           memberInfo.getNumber());
        m_currentSVId = svId;
        return;
    }
    m_insideSV = false;
    SVBase& sv = *object.findSV(m_currentSVId, InternalAddress());
    if (!m_enums.empty() || definition->areEnumsSet()) {
        if (!definition->areEnumsSet()) {
            definition->setEnums(m_enums);
        }
        sv.setEnums(m_enums);
        m_enums.clear();
    }
    if (m_settings != nullptr) {
        OstValue value;
        if (m_settings->findSVValue(m_currentSVId, value) || m_settings->findSVValue(name, value)) {
            sv.setValueFromOstValue(value, InternalAddress(), true);
        }
    }
}

void OstObjectStructure::onAttribute(bool entry, unsigned short attributeId, const OstString& name,
                                     AttributeDefinitionBase* definition)
{
    OstObject& object = getParentObject();
    if (entry) {
        m_enums.clear();
        m_insideAttribute = true;
        std::unique_ptr<AttributeBase> attribute = definition->createAttribute(attributeId, name);
        AttributeBase& entered = *attribute;
        m_currentAttributeId = attributeId;
        object.addAttribute(std::move(attribute));
        if (m_settings != nullptr) {
            OstValue value;
            if (m_settings->findAttributeValue(attributeId, value) ||
                m_settings->findAttributeValue(name, value)) {
                entered.setValueFromOstValue(value);
            }
        }
        return;
    }
    m_insideAttribute = false;
    object.findAttribute(attributeId)->setEnums(m_enums);
    m_enums.clear();
}

void OstObjectStructure::onAttributeValue(double value, AttributeValueDefinition* definition)
{
    if (!m_insideSV) {
        return;
    }
    try {
        SVBase& sv = *getParentObject().findSV(m_currentSVId, InternalAddress());
        OstValue attribute = sv.getAttributeAsOstValue(definition->getName());
        attribute.fromDouble(value);
        sv.setAttributeFromOstValue(definition->getName(), attribute, InternalAddress());
    } catch (const BadSVException&) {
    } catch (const BadAttributeException&) {
    }
}

void OstObjectStructure::onAttributeValue(const OstString& value, AttributeValueDefinition* definition)
{
    if (!m_insideSV) {
        return;
    }
    try {
        SVBase& sv = *getParentObject().findSV(m_currentSVId, InternalAddress());
        OstValue attribute = sv.getAttributeAsOstValue(definition->getName());
        attribute.fromString(value);
        sv.setAttributeFromOstValue(definition->getName(), attribute, InternalAddress());
    } catch (const BadSVException&) {
    } catch (const BadAttributeException&) {
    }
}

void OstObjectStructure::onEnum(const OstString& text, EnumDefinition*)
{
    m_enums.push_back(text);
}

void OstObjectStructure::onPropertyInstance(const OstString& name, const OstValue& value,
                                            PropertyInstanceDefinitionBase*)
{
    OstObject& object = getParentObject();
    if (m_insideDA) {
        object.findDeviceAbstraction(m_currentDAId).setInstanceProperty(name, value);
    } else if (m_insideInput) {
        object.getInput(m_currentPortName).setInstanceProperty(name, value);
    } else if (m_insideOutput) {
        object.getOutput(m_currentPortName).setInstanceProperty(name, value);
    } else if (m_insideAttribute) {
        object.findAttribute(m_currentAttributeId)->addProperty(name, value);
    } else {
        object.setInstanceProperty(name, value);
    }
}

void OstObjectStructure::onParameterValue(unsigned daId, const DAParameterIndex& index,
                                          DAParameterValueDefinitionBase* definition)
{
    DeviceAbstraction& da = getParentObject().findDeviceAbstraction(daId);
    definition->setParameter(da, da.findParameter(definition->getParameter()), index);
}

void OstObjectStructure::referToAncestorDA(unsigned daId, const OstString& name, const OstString& reference)
{
    OstObject& object = getParentObject();
    for (OstObject* candidate = &object; candidate != nullptr;) {
        if (candidate->hasDeviceAbstraction(reference)) {
            object.addDeviceAbstractionReference(daId, name, &candidate->findDeviceAbstraction(reference),
                                                 false);
            return;
        }
        if (!candidate->hasParent() || &candidate->getParentObject() == candidate) {
            break;
        }
        candidate = &candidate->getParentObject();
    }
}

void OstObjectStructure::onDA(bool entry, unsigned daId, const OstString& name,
                              DeviceAbstractionDefinition* definition)
{
    static const OstString REF("ref");
    OstObject& object = getParentObject();
    static const PropertyMap none;
    const PropertyMap& properties = m_settings != nullptr ? m_settings->getDAProperties(name) : none;
    const auto reference = properties.find(REF);
    if (reference != properties.end()) {
        if (entry) {
            referToAncestorDA(daId, name, reference->second.toString());
        }
        return;
    }
    if (!entry) {
        object.findDeviceAbstraction(daId).optionsInit();
        m_insideDA = false;
        m_currentDAId = 0;
        return;
    }
    const LocalDeviceAbstractionAddress address(object.getLocalAddress(), daId);
    const auto existing =
        m_existing != nullptr ? m_existing->find(address) : DeviceAbstractionMap::const_iterator();
    if (m_existing != nullptr && existing != m_existing->end()) {
        DeviceAbstraction& da = *existing->second;
        da.setParentPO(&object);
        da.setName(name);
        da.addInstanceProperties(properties);
        object.addDeviceAbstractionReference(daId, name, &da, false);
    } else if (m_factory != nullptr) {
        std::unique_ptr<DeviceAbstraction> da =
            definition->getType() != 0
                ? m_factory->CreateDeviceAbstraction(definition->getType(), daId, name, definition, &object,
                                                     properties)
                : m_factory->CreateDeviceAbstraction(definition->getTypeName(), daId, name, definition,
                                                     &object, properties);
        da->setParentPO(&object);
        da->addInstanceProperties(properties);
        object.addDeviceAbstractionReference(daId, name, std::move(da));
    }
    m_insideDA = true;
    m_currentDAId = daId;
}

void OstObjectStructure::onDAReference(unsigned daId, const OstString& name, const OstString& reference,
                                       DAReferenceDefinition*)
{
    referToAncestorDA(daId, name, reference);
}

void OstObjectStructure::onBinding(unsigned short svId, unsigned daId, const DAParameterIndex& index,
                                   BindingDefinition* definition)
{
    getParentObject().bind(svId, daId, definition->getParameter(), definition->getScript(),
                           definition->getRawCopy(), definition->getOnChange(), index);
}

void OstObjectStructure::onPO(bool entry, const OstString& name, OstObjectDefinition* definition)
{
    if (entry) {
        m_insidePO = true;
        return;
    }
    m_insidePO = false;
    OstObject& object = getParentObject();
    DeviceBase* device = object.getDevice();
    if (device == nullptr) {
        throw ParentDeviceNotSetException();
    }
    const LocalObjectAddress address = object.getLocalAddress();
    const OstObject& vd = device->findVD(address.vdId);
    unsigned objectId = object.getObjectId() + 1;
    while (vd.hasProcessingObject(objectId, InternalAddress())) {
        ++objectId;
    }
    std::unique_ptr<OstObject> child(
        OstObjectFactory::createProcessingObject(objectId, definition->getClassID(), name, true));
    object.addChildPO(child.get());
    OstObject& entered = *child.release();
    entered.init(OstObjectSettings());
}

void OstObjectStructure::onInput(bool entry, const OstString& name, InputDefinition* definition)
{
    m_insideInput = entry;
    if (entry) {
        m_currentPortName = name;
        getParentObject().addInput(OstObjectPort(name, definition->getPortType(), definition));
    }
}

void OstObjectStructure::onOutput(bool entry, const OstString& name, OutputDefinition* definition)
{
    m_insideOutput = entry;
    if (entry) {
        m_currentPortName = name;
        getParentObject().addOutput(OstObjectPort(name, definition->getPortType(), definition));
    }
}

void OstObjectStructure::onLayout(bool entry, LayoutDefinition* definition)
{
    if (entry) {
        m_layout = DALayout(definition->getLayoutType());
    } else {
        getParentObject().addWiring(m_layout);
    }
}

void OstObjectStructure::onFromInput(const OstString& name, StructureMember* definition)
{
    m_layout.addElement(name, *definition, DAParameterIndex());
}

void OstObjectStructure::onToOutput(const OstString& name, StructureMember* definition)
{
    m_layout.addElement(name, *definition, DAParameterIndex());
}

void OstObjectStructure::onLayoutDA(const OstString& name, StructureMember* definition,
                                    const DAParameterIndex& index)
{
    m_layout.addElement(name, *definition, index);
}

void OstObjectStructure::onToDA(const OstString& name, StructureMember* definition,
                                const DAParameterIndex& index)
{
    m_layout.addElement(name, *definition, index);
}

void OstObjectStructure::onFromDA(const OstString& name, StructureMember* definition,
                                  const DAParameterIndex& index)
{
    m_layout.addElement(name, *definition, index);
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
