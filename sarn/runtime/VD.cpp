#include "sarn/runtime/VD.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

VD::VD(unsigned char vdId, unsigned short classId, const OstString& name, const OstObjectStructure& structure)
    : OstObject(0, classId, name, structure)
    , m_vdId(vdId)
    , m_cache(m_objects.end())
{
    addChildPO(this);
}

VD::VD(unsigned short classId)
    : OstObject(classId)
    , m_cache(m_objects.end())
{}

VD::~VD()
{
    m_objects.clear();
    resetCache();
}

Node& VD::getParentNode() const
{
    if (m_parentNode == nullptr) {
        throw ParentNodeNotSetException();
    }
    return *m_parentNode;
}

void VD::addPath(OstStringOStream& path) const
{
    path << "\\\\" << getName();
}

Device* VD::getDevice() const
{
    return &getParentNode().getDevice();
}

void VD::getNetAddress(NetObjectAddress& address) const
{
    getParentNode().getNetAddress(address);
    address.vdId = m_vdId;
}

void VD::reinit()
{
    OstObjectSettings settings;
    std::vector<unsigned short> ids;
    getAttributeIds(ids, defaultInternalAddress());
    for (unsigned short attributeId : ids) {
        settings.addAttributeValue(attributeId, findAttribute(attributeId)->getValueAsOstValue());
    }
    OstObject::reinit();
    if (m_vdId == 0) {
        getParentNode().addDefaultNodeAttributes(settings);
    }
}

const OstObject::ClassNameMap& VD::getNameMap() const
{
    return VDFactory::getNameMap();
}

bool VD::onChildPoIsSVLocked(OstObject& object, SVBase& sv, const GlobalAddress& caller)
{
    for (const auto& container : getCallbacks()) {
        if (container.type == 0 && container.svId == 0 && container.callback != nullptr &&
            container.callback->isEnabled() && container.callback->isLocked(object, sv, caller)) {
            return true;
        }
    }
    return false;
}

void VD::onChildObjectIdChanged(unsigned oldId, unsigned newId)
{
    const auto found = lookUp(oldId);
    if (found == m_objects.end()) {
        throw BadObjectException(static_cast<int>(oldId));
    }
    if (m_objects.count(newId) != 0) {
        throw BadObjectException(static_cast<int>(newId));
    }
    OstObject* object = found->second;
    m_objects.erase(found);
    m_objects[newId] = object;
    resetCache();
}

void VD::onChildObjectNameChanged(const OstString&, const OstString&) {}

void VD::onChildObjectCreated(OstObject& object)
{
    m_objects[object.getObjectId()] = &object;
    resetCache();
}

void VD::onChildObjectDestroyed(OstObject& object)
{
    forgetTree(object);
    resetCache();
}

void VD::forgetTree(OstObject& object)
{
    const auto found = m_objects.find(object.getObjectId());
    // A later object may have taken the id; only the object's own entry goes.
    if (found != m_objects.end() && found->second == &object) {
        m_objects.erase(found);
    }
    // The objects below go with it.
    std::vector<unsigned> ids;
    object.getObjectIds(ids, defaultInternalAddress());
    for (unsigned id : ids) {
        OstObject* child = object.findChildObject(id, defaultInternalAddress());
        if (child != &object) {
            forgetTree(*child);
        }
    }
}

VD::ObjectMap::const_iterator VD::lookUp(unsigned objectId) const
{
    if (m_cache == m_objects.end() || m_cache->first != objectId) {
        m_cache = m_objects.find(objectId);
    }
    return m_cache;
}

OstObject* VD::findChildObject(unsigned objectId, const GlobalAddress& caller) const
{
    if (!checkPermissions(caller, REACH_OBJECT)) {
        throw BadObjectException(static_cast<int>(objectId));
    }
    if (objectId == 0) {
        return const_cast<VD*>(this);
    }
    const auto found = lookUp(objectId);
    if (found != m_objects.end() && found->second->checkPermissions(caller, REACH_OBJECT)) {
        return found->second;
    }
    throw BadObjectException(static_cast<int>(objectId));
}

bool VD::hasProcessingObject(unsigned objectId, const GlobalAddress& caller) const
{
    if (!checkPermissions(caller, REACH_OBJECT)) {
        return false;
    }
    if (objectId == 0) {
        return true;
    }
    const auto found = lookUp(objectId);
    return found != m_objects.end() && found->second->checkPermissions(caller, REACH_OBJECT);
}

void VD::serialize(OstStream& stream) const
{
    stream.writeOstUByte(m_vdId);
    OstObject::serialize(stream);
}

void VD::deserialize(OstStream& stream)
{
    m_vdId = stream.readOstUByte();
    OstObject::deserialize(stream);
    addChildPO(this);
}

void VD::onChildPoSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller)
{
    if (&object != this) {
        doCallbackOnSvChange(object, sv, changed, caller);
    }
    getParentNode().onVdPoSvChange(*this, object, sv, changed, caller);
}

void VD::onChildPoSvValidate(OstObject& object, SVBase& sv, OstValue& value, const GlobalAddress& caller)
{
    if (&object != this) {
        doCallbackOnSvValidate(object, sv, value, caller);
    }
}

void VD::onChildPoAttributeChange(OstObject& object, unsigned short attributeId, AttributeBase& attribute,
                                  const GlobalAddress& caller)
{
    if (&object != this) {
        doCallbackOnAttributeChange(object, attribute, caller);
    }
    getParentNode().onVdPoAttributeChange(*this, object, attributeId, attribute, caller);
}

void VD::onChildPoSvAttributeChange(OstObject& object, SVBase& sv, unsigned short attributeId,
                                    const GlobalAddress& caller)
{
    if (&object != this) {
        doCallbackOnSvAttributeChange(object, sv, attributeId, caller);
    }
    getParentNode().onVdPoSvAttributeChange(*this, object, sv, attributeId, caller);
}

void VD::onChildPoParameterChange(OstObject& object, unsigned daId, unsigned parameterId,
                                  const DAParameterIndex& index, DAParameterBase& parameter)
{
    getParentNode().onVdPoParameterChange(*this, object, daId, parameterId, index, parameter);
}

void VD::onChildPoPortChange(OstObject& object, OstObjectPort& port, const GlobalAddress& caller)
{
    if (&object != this) {
        doCallbackOnPortChange(object, port, caller);
    }
    getParentNode().onVdPoPortChange(*this, object, port, caller);
}

void VD::onChildPoCallbackChange(OstObject& object, ObjectCallback* callback, bool added)
{
    getParentNode().onVdPoCallbackChange(*this, object, callback, added);
}

} // namespace Sarn
