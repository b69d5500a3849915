/*
 * Holds one aux master's gain, mute and solo. A setter drops an unchanged value, sends a new one
 * to the mixer unless it came from there, then stores it and signals the change.
 */
#include "Model/AuxMasterModel.h"

#include "Model/MixerConnect.h"
#include "Model/MixerLine.h"

namespace Nestra {

AuxMasterModel::AuxMasterModel(QObject* parent)
    : QObject(parent)
{}

void AuxMasterModel::setAuxIndex(int index)
{
    if (index != m_auxIndex) {
        m_auxIndex = index;
        emit auxIndexChanged();
    }
}

void AuxMasterModel::send(const QByteArray& word, double value)
{
    // The index is read at the time of sending: with index 2, muting sets "a.2.mute" to 1.
    MixerConnect::appendToMixer(
        MixerLine::setNumber("a." + QByteArray::number(m_auxIndex) + '.' + word, value));
}

void AuxMasterModel::setGain(double val, bool fromDevice, bool fromCache)
{
    // A value from the cache passes even when equal, so it is still signalled, and also sent
    // unless fromDevice is set.
    if (!fromCache && val == m_gain) {
        return;
    }
    if (!fromDevice) {
        send("mix", val);
    }
    m_gain = val;
    emit gainChanged(val, fromDevice);
}

void AuxMasterModel::setMute(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == m_mute) {
        return;
    }
    if (!fromDevice) {
        send("mute", val ? 1 : 0);
    }
    m_mute = val;
    emit muteChanged(val);
}

void AuxMasterModel::setSolo(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == m_solo) {
        return;
    }
    if (!fromDevice) {
        send("solo", val ? 1 : 0);
    }
    m_solo = val;
    emit soloChanged(val);
}

} // namespace Nestra
