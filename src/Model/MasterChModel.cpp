/*
 * Keeps the main master's level and its mute, which is not a field of its own but one bit of the
 * mute-group mask. Changes made in the application are sent to the mixer before they are stored;
 * those from the mixer are only stored.
 */
#include "Model/MasterChModel.h"

#include "Model/CompressorModel.h"
#include "Model/MixerConnect.h"
#include "Model/MixerLine.h"
#include "Model/MixerModel.h"

namespace Nestra {

MasterChModel::MasterChModel(QObject* parent)
    : ChModel(parent)
{
    auto* model = qobject_cast<MixerModel*>(parent);
    bindMeters(model ? model->meterStore() : nullptr, MeterId::Master, 0);
}

void MasterChModel::setMuteAll(quint64 mask, bool)
{
    // The old mute is read before the mask is replaced, because only a change of the main bit is
    // signalled: 0x1 to 0x3 is silent, 0x3 to 0x800003 emits true.
    const bool wasMuted = mute();
    m_muteAll = mask;
    if (wasMuted != mute()) {
        emit muteChanged(mute());
    }
}

void MasterChModel::setGain(double val, bool fromDevice, bool fromCache)
{
    if (!fromCache && sameValue(gain(), val)) {
        return;
    }
    if (!fromDevice) {
        MixerConnect::appendToMixer(MixerLine::setNumber("m.mix", val));
    }
    storeGain(val, fromDevice);
}

void MasterChModel::setMute(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == mute()) {
        return;
    }
    // The whole mask is sent, so the group bits have to be carried along: with groups 0 and 2
    // muted (0x5), muting the main gives 0x800005, sent as 8388613, and unmuting gives 0x5 again.
    const quint64 mask = val ? (m_muteAll | MainMuteBit) : (m_muteAll & ~MainMuteBit);
    if (!fromDevice) {
        MixerConnect::appendToMixer("SETD^mgmask^" + QByteArray::number(mask));
    }
    m_muteAll = mask;
    emit muteChanged(val);
}

} // namespace Nestra
