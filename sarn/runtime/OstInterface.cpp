#include "sarn/runtime/OstInterface.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VenueTable.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

namespace {

const InternalAddress& internal()
{
    static const InternalAddress address;
    return address;
}

} // namespace

OstInterface::OstInterface(Device& device, OstInterfaceDebugAssertion* hook)
    : m_device(device)
    , m_hook(hook != nullptr ? hook : &m_defaultHook)
{}

Node& OstInterface::node()
{
    m_hook->assertAccess();
    return m_device.getNode();
}

OstObject& OstInterface::object(const LocalObjectAddress& address, const GlobalAddress& identity)
{
    return node().findObject(address, identity);
}

SVBase& OstInterface::sv(const LocalSVAddress& address, const GlobalAddress& identity)
{
    return node().findSV(address, identity);
}

SVBase& OstInterface::changeableSV(const LocalSVAddress& address, const GlobalAddress& caller)
{
    OstObject& owner = object(address.getObjectAddress(), caller);
    SVBase& target = *owner.findSV(address.svId, caller);
    if (!owner.checkSVPermissions(caller, address.svId, OstObject::CHANGE_SV)) {
        throw SecurityException("user cannot set sv");
    }
    return target;
}

DeviceAbstraction& OstInterface::da(const LocalDeviceAbstractionAddress& address, const GlobalAddress& caller)
{
    return object(address.getObjectAddress(), caller).findDeviceAbstraction(address.daId);
}

// --- node and virtual devices ------------------------------------------------------------------

unsigned short OstInterface::getNodeAddress()
{
    m_hook->assertAccess();
    return node().getNodeAddress();
}

void OstInterface::setNodeAddress(unsigned short address)
{
    m_hook->assertAccess();
    node().setNodeAddress(address);
}

void OstInterface::enableNodeSVs(bool enable, bool recursive)
{
    node().enableSVs(enable, recursive);
}

void OstInterface::enableValidation(bool enable)
{
    node().enableValidation(enable);
}

void OstInterface::getVDIds(std::vector<unsigned char>& ids, const GlobalAddress& caller)
{
    node().getVDIds(ids, caller);
}

unsigned char OstInterface::getVDId(const OstString& name, const GlobalAddress& caller)
{
    return node().findVD(name, caller, true).getVDId();
}

unsigned short OstInterface::getVDClassId(unsigned char vdId)
{
    return node().findVD(vdId, internal()).getClassId();
}

bool OstInterface::vdExists(unsigned char vdId, const GlobalAddress& caller)
{
    return node().hasVD(vdId, caller);
}

bool OstInterface::vdExists(const OstString& name, const GlobalAddress& caller)
{
    return node().hasVD(name, caller, true);
}

// --- processing objects ------------------------------------------------------------------------

bool OstInterface::poExists(const LocalObjectAddress& address, const GlobalAddress& caller)
{
    return node().poExists(address, caller);
}

bool OstInterface::poExists(const LocalObjectAddress& address, const OstString& name,
                            const GlobalAddress& caller)
{
    m_hook->assertAccess();
    if (!node().poExists(address, caller)) {
        return false;
    }
    return m_device.getNode().findObject(address, internal()).hasProcessingObject(name, caller, true);
}

LocalObjectAddress OstInterface::getPOChildObjectAddress(const LocalObjectAddress& address,
                                                         const OstString& name, const GlobalAddress& caller)
{
    const OstObject* child = object(address, caller).findChildObject(name, caller, true);
    return LocalObjectAddress(address.vdId, child->getObjectId());
}

void OstInterface::getPOObjectIds(const LocalObjectAddress& address, std::vector<unsigned>& ids,
                                  const GlobalAddress& caller)
{
    object(address, internal()).getObjectIds(ids, caller);
}

unsigned short OstInterface::getPOObjectClassId(const LocalObjectAddress& address, const GlobalAddress&)
{
    return object(address, internal()).getClassId();
}

unsigned short OstInterface::getObjectClassId(unsigned packedAddress)
{
    return object(LocalObjectAddress(packedAddress), internal()).getClassId();
}

void OstInterface::getPOSVIds(const LocalObjectAddress& address, std::vector<unsigned short>& ids,
                              const GlobalAddress& caller)
{
    object(address, internal()).getSVIds(ids, caller);
}

void OstInterface::getPOSensorSVIds(const LocalObjectAddress& address, std::vector<unsigned short>& ids,
                                    const GlobalAddress& caller)
{
    object(address, internal()).getSensorSVIds(ids, caller);
}

void OstInterface::getPODeviceAbstractionIds(const LocalObjectAddress& address, std::vector<unsigned>& ids)
{
    object(address, internal()).getDeviceAbstractionIds(ids);
}

void OstInterface::getPOAttributeIds(const LocalObjectAddress& address, std::vector<unsigned short>& ids,
                                     const GlobalAddress& caller)
{
    object(address, internal()).getAttributeIds(ids, caller);
}

OstString OstInterface::getPOName(const LocalObjectAddress& address, const GlobalAddress& caller)
{
    return object(address, caller).getName();
}

void OstInterface::addPOCallback(const LocalObjectAddress& address, ObjectCallback* callback,
                                 const GlobalAddress& caller)
{
    object(address, caller).addCallback(callback);
}

void OstInterface::removePOCallback(const LocalObjectAddress& address, ObjectCallback* callback,
                                    const GlobalAddress& caller)
{
    object(address, caller).removeCallback(callback);
}

// --- state variables: facts and locking --------------------------------------------------------

bool OstInterface::svExists(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return node().svExists(address, caller);
}

bool OstInterface::svExists(const LocalObjectAddress& address, const OstString& name,
                            const GlobalAddress& caller)
{
    m_hook->assertAccess();
    if (!node().poExists(address, internal())) {
        return false;
    }
    return m_device.getNode().findObject(address, internal()).hasSV(name, caller, true);
}

LocalSVAddress OstInterface::getSVAddress(const LocalObjectAddress& address, const OstString& name,
                                          const GlobalAddress& caller)
{
    return LocalSVAddress(address, object(address, internal()).findSV(name, caller, true));
}

unsigned short OstInterface::getSvClassId(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).getClassId();
}

OstString OstInterface::getSVName(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).getName();
}

bool OstInterface::isSVEnabled(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).isEnabled();
}

void OstInterface::enableSV(const LocalSVAddress& address, bool enable, const GlobalAddress& caller)
{
    changeableSV(address, caller).setEnabled(enable, caller);
}

void OstInterface::setSVEnabled(const LocalSVAddress& address, bool enable, const GlobalAddress& caller)
{
    enableSV(address, enable, caller);
}

bool OstInterface::isSVSensor(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).isSensor();
}

void OstInterface::startSVSensorRead(const LocalSVAddress& address, const GlobalAddress& caller)
{
    sv(address, caller).startSensorRead();
}

bool OstInterface::isSVLocked(const LocalSVAddress& address, const GlobalAddress& caller)
{
    OstObject& owner = object(address.getObjectAddress(), caller);
    return owner.isSVLocked(*owner.findSV(address.svId, caller), caller);
}

bool OstInterface::canSVBeLocked(const LocalSVAddress& address, const GlobalAddress& caller)
{
    OstObject& owner = object(address.getObjectAddress(), caller);
    if (address.svId != ALL_SVS) {
        SVBase& target = *owner.findSV(address.svId, caller);
        return owner.checkSVPermissions(caller, address.svId, OstObject::CHANGE_SV) &&
               !owner.isSVLocked(target, caller);
    }
    // A lock on all of them needs the rights on every one, also those the caller cannot see.
    std::vector<unsigned short> ids;
    owner.getSVIds(ids, internal());
    for (unsigned short svId : ids) {
        if (!owner.checkSVPermissions(caller, svId, OstObject::SEE_SV | OstObject::CHANGE_SV) ||
            owner.isSVLocked(*owner.findSV(svId, internal()), caller)) {
            return false;
        }
    }
    return true;
}

std::vector<OstString> OstInterface::getSVEnums(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).getEnums();
}

std::vector<OstValue> OstInterface::getSVSuggestedScaleMarks(const LocalSVAddress& address,
                                                             const GlobalAddress& caller)
{
    return sv(address, caller).getSuggestedScaleMarks();
}

// --- state variables: values -------------------------------------------------------------------

double OstInterface::getSVValueAsNormalized(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).getValueAsNormalized(internal(), true);
}

double OstInterface::getSVValueAsUnits(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).getValueAsUnits(internal(), true);
}

OstString OstInterface::getSVValueAsString(const LocalSVAddress& address, const GlobalAddress& caller,
                                           const ControlLawStringFormat& format)
{
    return sv(address, caller).getValueAsString(internal(), format, true);
}

OstValue OstInterface::getSVValueAsOstValue(const LocalSVAddress& address, const GlobalAddress& caller)
{
    return sv(address, caller).getValueAsOstValue(internal(), true);
}

double OstInterface::getSVNormalizedFromOstValue(const LocalSVAddress& address, const OstValue& value,
                                                 const GlobalAddress& caller)
{
    return sv(address, caller).getNormalizedFromOstValue(value);
}

OstString OstInterface::getSVStringFromOstValue(const LocalSVAddress& address, const OstValue& value,
                                                const GlobalAddress& caller,
                                                const ControlLawStringFormat& format)
{
    return sv(address, caller).getStringFromOstValue(value, format);
}

double OstInterface::getSVUnitsFromOstValue(const LocalSVAddress& address, const OstValue& value,
                                            const GlobalAddress& caller)
{
    return sv(address, caller).getUnitsFromOstValue(value);
}

OstValue OstInterface::getSVOstValueFromNormalized(const LocalSVAddress& address, double position,
                                                   const GlobalAddress& caller)
{
    return sv(address, caller).getOstValueFromNormalized(position);
}

OstValue OstInterface::getSVOstValueFromUnits(const LocalSVAddress& address, double units,
                                              const GlobalAddress& caller)
{
    return sv(address, caller).getOstValueFromUnits(units);
}

OstValue OstInterface::getSVOstValueFromString(const LocalSVAddress& address, const OstString& text,
                                               const GlobalAddress& caller)
{
    return sv(address, caller).getOstValueFromString(text);
}

void OstInterface::setSVValueFromNormalized(const LocalSVAddress& address, double position,
                                            const GlobalAddress& caller)
{
    sv(address, caller).setValueFromNormalized(position, caller, true);
}

void OstInterface::setSVValueFromUnits(const LocalSVAddress& address, double units,
                                       const GlobalAddress& caller)
{
    sv(address, caller).setValueFromUnits(units, caller, true);
}

void OstInterface::setSVValueFromString(const LocalSVAddress& address, const OstString& text,
                                        const GlobalAddress& caller)
{
    sv(address, caller).setValueFromString(text, caller, true);
}

void OstInterface::setSVValueFromOstValue(const LocalSVAddress& address, const OstValue& value,
                                          const GlobalAddress& caller)
{
    sv(address, caller).setValueFromOstValue(value, caller, true);
}

void OstInterface::bumpSVValueFromNormalized(const LocalSVAddress& address, double delta,
                                             const GlobalAddress& caller)
{
    sv(address, caller).bumpValueFromNormalized(delta, caller, true);
}

void OstInterface::bumpSVValueFromUnits(const LocalSVAddress& address, double delta,
                                        const GlobalAddress& caller)
{
    sv(address, caller).bumpValueFromUnits(delta, caller, true);
}

void OstInterface::bumpSVValueFromString(const LocalSVAddress& address, const OstString& text,
                                         const GlobalAddress& caller)
{
    sv(address, caller).bumpValueFromString(text, caller, true);
}

void OstInterface::bumpSVFromSteps(const LocalSVAddress& address, int steps, const GlobalAddress& caller)
{
    sv(address, caller).bumpValueFromSteps(steps, caller, true);
}

// --- state-variable attributes -----------------------------------------------------------------

OstValue OstInterface::getSVAttributeAsOstValue(const LocalSVAddress& address, unsigned short attributeId,
                                                const GlobalAddress& caller)
{
    return sv(address, caller).getAttributeAsOstValue(attributeId);
}

OstValue OstInterface::getSVAttributeAsOstValue(const LocalSVAddress& address, const OstString& name,
                                                const GlobalAddress& caller)
{
    return sv(address, caller).getAttributeAsOstValue(name);
}

void OstInterface::setSVAttributeFromOstValue(const LocalSVAddress& address, unsigned short attributeId,
                                              const OstValue& value, const GlobalAddress& caller)
{
    changeableSV(address, caller).setAttributeFromOstValue(attributeId, value, caller);
}

void OstInterface::setSVAttributeFromOstValue(const LocalSVAddress& address, const OstString& name,
                                              const OstValue& value, const GlobalAddress& caller)
{
    changeableSV(address, caller).setAttributeFromOstValue(name, value, caller);
}

// --- object attributes -------------------------------------------------------------------------

bool OstInterface::attributeExists(const LocalAttributeAddress& address, const GlobalAddress& caller)
{
    m_hook->assertAccess();
    if (!node().poExists(address.getObjectAddress(), caller)) {
        return false;
    }
    return m_device.getNode()
        .findObject(address.getObjectAddress(), caller)
        .hasAttribute(address.attributeId);
}

bool OstInterface::attributeExists(const LocalObjectAddress& address, const OstString& name,
                                   const GlobalAddress& caller)
{
    m_hook->assertAccess();
    if (!node().poExists(address, caller)) {
        return false;
    }
    return m_device.getNode().findObject(address, caller).hasAttribute(name);
}

LocalAttributeAddress OstInterface::getAttributeAddress(const LocalObjectAddress& address,
                                                        const OstString& name, const GlobalAddress& caller)
{
    return LocalAttributeAddress(address, object(address, caller).findAttribute(name));
}

OstString OstInterface::getAttributeName(const LocalAttributeAddress& address, const GlobalAddress& caller)
{
    return node().findAttribute(address, caller).getName();
}

OstString OstInterface::getAttributeValueAsString(const LocalAttributeAddress& address,
                                                  const GlobalAddress& caller)
{
    return node().findAttribute(address, caller).getValueAsString();
}

OstValue OstInterface::getAttributeValueAsOstValue(const LocalAttributeAddress& address,
                                                   const GlobalAddress& caller)
{
    return node().findAttribute(address, caller).getValueAsOstValue();
}

void OstInterface::setAttributeValueFromString(const LocalAttributeAddress& address, const OstString& text,
                                               const GlobalAddress& caller)
{
    object(address.getObjectAddress(), caller).setAttributeValueFromString(address.attributeId, text, caller);
}

void OstInterface::setAttributeValueFromOstValue(const LocalAttributeAddress& address, const OstValue& value,
                                                 const GlobalAddress& caller)
{
    object(address.getObjectAddress(), caller)
        .setAttributeValueFromOstValue(address.attributeId, value, caller);
}

// --- device abstractions -----------------------------------------------------------------------

OstString OstInterface::getDAName(const LocalDeviceAbstractionAddress& address, const GlobalAddress& caller)
{
    return da(address, caller).getName();
}

LocalDeviceAbstractionAddress OstInterface::getDAAddress(const LocalObjectAddress& address,
                                                         const OstString& name, const GlobalAddress& caller)
{
    return LocalDeviceAbstractionAddress(address, object(address, caller).findDeviceAbstractionId(name));
}

void OstInterface::getDAParameterIds(const LocalDeviceAbstractionAddress& address, std::vector<unsigned>& ids,
                                     const GlobalAddress& caller)
{
    for (const auto& [id, parameter] : da(address, caller).getParameterMap()) {
        ids.push_back(id);
    }
}

OstString OstInterface::getDAParameterName(const LocalDeviceAbstractionAddress& address, unsigned parameterId,
                                           const GlobalAddress& caller)
{
    return da(address, caller).findParameter(parameterId).getName();
}

DAParameterIndex OstInterface::getDAParameterDimensions(const LocalDeviceAbstractionAddress& address,
                                                        unsigned parameterId, const GlobalAddress& caller)
{
    const DAParameterBase& parameter = da(address, caller).findParameter(parameterId);
    return DAParameterIndex(parameter.getWidth(), parameter.getHeight());
}

OstValue OstInterface::getDAParameterValueAsOstValue(const LocalDeviceAbstractionAddress& address,
                                                     unsigned parameterId, const DAParameterIndex& index,
                                                     const GlobalAddress& caller)
{
    return da(address, caller).getParameterAsOstValue(parameterId, index);
}

// --- venue table -------------------------------------------------------------------------------

VenueTable* OstInterface::getVenueTable()
{
    return &node().getVenueTable();
}

void OstInterface::storeVenueTableLocalAction(unsigned short venueRecallId, unsigned short localRecallId,
                                              unsigned char vdId, LocalAction::LOCAL_ACTION_TYPE action)
{
    VenueTable& table = node().getVenueTable();
    if (table.getRecallDataType() != OstDataType::UWord) {
        table.removeAll();
        table.setRecallDataType(OstDataType::UWord);
    }
    LocalAction entry;
    entry.localRecallId = localRecallId;
    entry.vdId = vdId;
    entry.action = action;
    table.addLocalAction(venueRecallId, entry);
}

void OstInterface::storeVenueTableLocalAction(unsigned short venueRecallId,
                                              const OstString& localRecallString, unsigned char vdId,
                                              LocalAction::LOCAL_ACTION_TYPE action)
{
    VenueTable& table = node().getVenueTable();
    if (table.getRecallDataType() != OstDataType::String) {
        table.removeAll();
        table.setRecallDataType(OstDataType::String);
    }
    LocalAction entry;
    entry.recallText = localRecallString;
    entry.vdId = vdId;
    entry.action = action;
    table.addLocalAction(venueRecallId, entry);
}

} // namespace Sarn
