#pragma once

#include "sarn/core/LocalAction.h"
#include "sarn/core/LocalAttributeAddress.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/LocalObjectAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/OstInterfaceDebugAssertion.h"
#include "sarn/core/OstValue.h"
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/OstString.h"

#include <vector>

namespace Sarn {

class ControlLawStringFormat;
class Device;
class DeviceAbstraction;
class GlobalAddress;
class Node;
class ObjectCallback;
class OstObject;
class SVBase;
class VenueTable;

// The one door through which the rest of the application works on a device's model: every
// operation names its target by address and, where rights matter, its caller. The address is
// resolved through the device's node, as the caller or as the framework itself (the internal
// identity, which holds every right), and the work is handed to the target; a target that does
// not exist or is hidden from the identity used raises the lookup's exception, and the existence
// tests answer false instead. Reads of state-variable values run as the framework, changes as the
// caller. The debug hook sees every access.
class OstInterface
{
public:
    // A null hook selects the default one, which does nothing.
    OstInterface(Device& device, OstInterfaceDebugAssertion* hook);

    OstInterface(const OstInterface&) = delete;
    OstInterface& operator=(const OstInterface&) = delete;

    // The device whose model the interface reaches.
    Device& getDevice() const { return m_device; }

    // Node and virtual devices.
    unsigned short getNodeAddress();
    void setNodeAddress(unsigned short address);
    void enableNodeSVs(bool enable, bool recursive);
    void enableValidation(bool enable);
    void getVDIds(std::vector<unsigned char>& ids, const GlobalAddress& caller);
    unsigned char getVDId(const OstString& name, const GlobalAddress& caller);
    unsigned short getVDClassId(unsigned char vdId);
    bool vdExists(unsigned char vdId, const GlobalAddress& caller);
    bool vdExists(const OstString& name, const GlobalAddress& caller);

    // Processing objects.
    bool poExists(const LocalObjectAddress& object, const GlobalAddress& caller);
    bool poExists(const LocalObjectAddress& object, const OstString& name, const GlobalAddress& caller);
    LocalObjectAddress getPOChildObjectAddress(const LocalObjectAddress& object, const OstString& name,
                                               const GlobalAddress& caller);
    void getPOObjectIds(const LocalObjectAddress& object, std::vector<unsigned>& ids,
                        const GlobalAddress& caller);
    unsigned short getPOObjectClassId(const LocalObjectAddress& object, const GlobalAddress& caller);
    // The packed address: VD id in the top 8 bits, object id in the low 24.
    unsigned short getObjectClassId(unsigned packedAddress);
    void getPOSVIds(const LocalObjectAddress& object, std::vector<unsigned short>& ids,
                    const GlobalAddress& caller);
    void getPOSensorSVIds(const LocalObjectAddress& object, std::vector<unsigned short>& ids,
                          const GlobalAddress& caller);
    void getPODeviceAbstractionIds(const LocalObjectAddress& object, std::vector<unsigned>& ids);
    void getPOAttributeIds(const LocalObjectAddress& object, std::vector<unsigned short>& ids,
                           const GlobalAddress& caller);
    OstString getPOName(const LocalObjectAddress& object, const GlobalAddress& caller);
    void addPOCallback(const LocalObjectAddress& object, ObjectCallback* callback,
                       const GlobalAddress& caller);
    void removePOCallback(const LocalObjectAddress& object, ObjectCallback* callback,
                          const GlobalAddress& caller);

    // The SV id that stands for every state variable of an object.
    static constexpr unsigned short ALL_SVS = 0xFFFF;

    // State variables: facts and locking. Changing the enabled state needs the right to set the
    // state variable (SecurityException "user cannot set sv" otherwise).
    bool svExists(const LocalSVAddress& sv, const GlobalAddress& caller);
    bool svExists(const LocalObjectAddress& object, const OstString& name, const GlobalAddress& caller);
    LocalSVAddress getSVAddress(const LocalObjectAddress& object, const OstString& name,
                                const GlobalAddress& caller);
    unsigned short getSvClassId(const LocalSVAddress& sv, const GlobalAddress& caller);
    OstString getSVName(const LocalSVAddress& sv, const GlobalAddress& caller);
    bool isSVEnabled(const LocalSVAddress& sv, const GlobalAddress& caller);
    void enableSV(const LocalSVAddress& sv, bool enable, const GlobalAddress& caller);
    void setSVEnabled(const LocalSVAddress& sv, bool enable, const GlobalAddress& caller);
    bool isSVSensor(const LocalSVAddress& sv, const GlobalAddress& caller);
    void startSVSensorRead(const LocalSVAddress& sv, const GlobalAddress& caller);
    bool isSVLocked(const LocalSVAddress& sv, const GlobalAddress& caller);
    // False without the right to set the state variable, and when it is locked. SV id ALL_SVS
    // asks the same of every state variable of the object.
    bool canSVBeLocked(const LocalSVAddress& sv, const GlobalAddress& caller);
    std::vector<OstString> getSVEnums(const LocalSVAddress& sv, const GlobalAddress& caller);
    std::vector<OstValue> getSVSuggestedScaleMarks(const LocalSVAddress& sv, const GlobalAddress& caller);

    // State variables: values.
    double getSVValueAsNormalized(const LocalSVAddress& sv, const GlobalAddress& caller);
    double getSVValueAsUnits(const LocalSVAddress& sv, const GlobalAddress& caller);
    OstString getSVValueAsString(const LocalSVAddress& sv, const GlobalAddress& caller,
                                 const ControlLawStringFormat& format);
    OstValue getSVValueAsOstValue(const LocalSVAddress& sv, const GlobalAddress& caller);
    double getSVNormalizedFromOstValue(const LocalSVAddress& sv, const OstValue& value,
                                       const GlobalAddress& caller);
    OstString getSVStringFromOstValue(const LocalSVAddress& sv, const OstValue& value,
                                      const GlobalAddress& caller, const ControlLawStringFormat& format);
    double getSVUnitsFromOstValue(const LocalSVAddress& sv, const OstValue& value,
                                  const GlobalAddress& caller);
    OstValue getSVOstValueFromNormalized(const LocalSVAddress& sv, double position,
                                         const GlobalAddress& caller);
    OstValue getSVOstValueFromUnits(const LocalSVAddress& sv, double units, const GlobalAddress& caller);
    OstValue getSVOstValueFromString(const LocalSVAddress& sv, const OstString& text,
                                     const GlobalAddress& caller);
    void setSVValueFromNormalized(const LocalSVAddress& sv, double position, const GlobalAddress& caller);
    void setSVValueFromUnits(const LocalSVAddress& sv, double units, const GlobalAddress& caller);
    void setSVValueFromString(const LocalSVAddress& sv, const OstString& text, const GlobalAddress& caller);
    void setSVValueFromOstValue(const LocalSVAddress& sv, const OstValue& value, const GlobalAddress& caller);
    void bumpSVValueFromNormalized(const LocalSVAddress& sv, double delta, const GlobalAddress& caller);
    void bumpSVValueFromUnits(const LocalSVAddress& sv, double delta, const GlobalAddress& caller);
    void bumpSVValueFromString(const LocalSVAddress& sv, const OstString& text, const GlobalAddress& caller);
    void bumpSVFromSteps(const LocalSVAddress& sv, int steps, const GlobalAddress& caller);

    // State-variable attributes. Setting one needs the right to set the state variable.
    OstValue getSVAttributeAsOstValue(const LocalSVAddress& sv, unsigned short attributeId,
                                      const GlobalAddress& caller);
    OstValue getSVAttributeAsOstValue(const LocalSVAddress& sv, const OstString& name,
                                      const GlobalAddress& caller);
    void setSVAttributeFromOstValue(const LocalSVAddress& sv, unsigned short attributeId,
                                    const OstValue& value, const GlobalAddress& caller);
    void setSVAttributeFromOstValue(const LocalSVAddress& sv, const OstString& name, const OstValue& value,
                                    const GlobalAddress& caller);

    // Object attributes.
    bool attributeExists(const LocalAttributeAddress& attribute, const GlobalAddress& caller);
    bool attributeExists(const LocalObjectAddress& object, const OstString& name,
                         const GlobalAddress& caller);
    LocalAttributeAddress getAttributeAddress(const LocalObjectAddress& object, const OstString& name,
                                              const GlobalAddress& caller);
    OstString getAttributeName(const LocalAttributeAddress& attribute, const GlobalAddress& caller);
    OstString getAttributeValueAsString(const LocalAttributeAddress& attribute, const GlobalAddress& caller);
    OstValue getAttributeValueAsOstValue(const LocalAttributeAddress& attribute, const GlobalAddress& caller);
    void setAttributeValueFromString(const LocalAttributeAddress& attribute, const OstString& text,
                                     const GlobalAddress& caller);
    void setAttributeValueFromOstValue(const LocalAttributeAddress& attribute, const OstValue& value,
                                       const GlobalAddress& caller);

    // Device abstractions.
    OstString getDAName(const LocalDeviceAbstractionAddress& da, const GlobalAddress& caller);
    LocalDeviceAbstractionAddress getDAAddress(const LocalObjectAddress& object, const OstString& name,
                                               const GlobalAddress& caller);
    // Appends (the vector is not emptied) every parameter id, the lock parameter's too.
    void getDAParameterIds(const LocalDeviceAbstractionAddress& da, std::vector<unsigned>& ids,
                           const GlobalAddress& caller);
    OstString getDAParameterName(const LocalDeviceAbstractionAddress& da, unsigned parameterId,
                                 const GlobalAddress& caller);
    // Width as x, height as y.
    DAParameterIndex getDAParameterDimensions(const LocalDeviceAbstractionAddress& da, unsigned parameterId,
                                              const GlobalAddress& caller);
    OstValue getDAParameterValueAsOstValue(const LocalDeviceAbstractionAddress& da, unsigned parameterId,
                                           const DAParameterIndex& index, const GlobalAddress& caller);

    // Venue table: a numeric local recall id makes the table one of UWord keys, a recall text one
    // of String keys (emptying it first when it held the other kind).
    VenueTable* getVenueTable();
    void storeVenueTableLocalAction(unsigned short venueRecallId, unsigned short localRecallId,
                                    unsigned char vdId, LocalAction::LOCAL_ACTION_TYPE action);
    void storeVenueTableLocalAction(unsigned short venueRecallId, const OstString& localRecallString,
                                    unsigned char vdId, LocalAction::LOCAL_ACTION_TYPE action);

private:
    Node& node();
    OstObject& object(const LocalObjectAddress& address, const GlobalAddress& identity);
    SVBase& sv(const LocalSVAddress& address, const GlobalAddress& identity);
    // The state variable, when the caller may see and set it; SecurityException otherwise.
    SVBase& changeableSV(const LocalSVAddress& address, const GlobalAddress& caller);
    DeviceAbstraction& da(const LocalDeviceAbstractionAddress& address, const GlobalAddress& caller);

    Device& m_device;
    OstInterfaceDebugAssertion m_defaultHook;
    OstInterfaceDebugAssertion* m_hook;
};

} // namespace Sarn
