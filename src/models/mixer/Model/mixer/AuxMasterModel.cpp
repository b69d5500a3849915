/*
 * Holds the state of an aux master strip and passes its changes between the user, the device and
 * loaded settings. Gain, mute and solo take two flags that tell where a value comes from: device
 * values are stored without being sent back, the others are sent under the strip's index. The
 * connected speaker's details are only stored and announced, never sent from here.
 */
#include "Model/mixer/AuxMasterModel.h"

namespace Nestra {

namespace {

// Stores before emitting, so a slot that reads the property back sees the new value; an equal
// value emits nothing, which ends binding loops.
template <typename T, typename Object, typename Signal>
void setAndAnnounce(Object* object, T& stored, const T& value, Signal signal)
{
    if (stored != value) {
        stored = value;
        emit(object->*signal)(value);
    }
}

} // namespace

AuxMasterModel::AuxMasterModel(IStripHost& host)
    : MixerChModel(host)
{
    bindMeters(modelMeterStore(), MeterId::AuxMaster, m_auxIndex);
}

QByteArray AuxMasterModel::pathPrefix() const
{
    return "a." + QByteArray::number(m_auxIndex);
}

// The index is stored first because pathPrefix() builds on it: after a change to 3, listeners
// already get "a.3".
void AuxMasterModel::setAuxIndex(int auxIndex)
{
    if (auxIndex != m_auxIndex) {
        m_auxIndex = auxIndex;
        bindMeters(meterStore(), MeterId::AuxMaster, auxIndex);
        emit auxIndexChanged(auxIndex);
    }
}

void AuxMasterModel::setGain(double val, bool fromDevice, bool fromCache)
{
    val = received("mix", val, fromDevice);
    if (!fromCache && sameValue(gain(), val)) {
        return;
    }
    // A device value ends here; sending it on would echo it back.
    if (fromDevice) {
        storeGain(val, true);
        return;
    }
    // A plain user change is only sent: gain() keeps its old value here, unlike mute and solo,
    // which are stored at once.
    sendNumber("mix", val);
    // A level a load applies is the strip's at once, as the system holds it.
    if (fromCache) {
        storeGain(val, true);
    }
}

bool AuxMasterModel::changeSwitch(bool& stored, bool val, bool fromDevice, bool fromCache, const char* word)
{
    // A load gets past this check, so even an unchanged switch is sent and announced again.
    if (!fromCache && val == stored) {
        return false;
    }
    if (!fromDevice) {
        sendNumber(word, val ? 1 : 0);
    }
    stored = val;
    return true;
}

void AuxMasterModel::setMute(bool val, bool fromDevice, bool fromCache)
{
    if (changeSwitch(m_mute, val, fromDevice, fromCache, "mute")) {
        emit muteChanged(val);
    }
}

void AuxMasterModel::setSolo(bool val, bool fromDevice, bool fromCache)
{
    if (changeSwitch(m_solo, val, fromDevice, fromCache, "solo")) {
        emit soloChanged(val);
    }
}

void AuxMasterModel::setSpeakerConnected(bool speakerConnected)
{
    setAndAnnounce(this, m_speakerConnected, speakerConnected, &AuxMasterModel::speakerConnectedChanged);
}

void AuxMasterModel::setConnectedSpeakerName(const QString& connectedSpeakerName)
{
    setAndAnnounce(this, m_connectedSpeakerName, connectedSpeakerName,
                   &AuxMasterModel::connectedSpeakerNameChanged);
}

void AuxMasterModel::setConnectedSpeakerImage(const QString& connectedSpeakerImage)
{
    setAndAnnounce(this, m_connectedSpeakerImage, connectedSpeakerImage,
                   &AuxMasterModel::connectedSpeakerImageChanged);
}

void AuxMasterModel::setConnectedSpeakerUID(const QString& connectedSpeakerUID)
{
    setAndAnnounce(this, m_connectedSpeakerUID, connectedSpeakerUID,
                   &AuxMasterModel::connectedSpeakerUIDChanged);
}

} // namespace Nestra
