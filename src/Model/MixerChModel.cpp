/*
 * Stores the values of an input strip as they are set. Most setters hand their field to update(),
 * whose result tells mute, solo and pan whether to emit their signal. setUserName does its own
 * comparison, because it has to build and queue a mixer line before it may store the name.
 * Equaliser bands are reached through a range check, aux sends through maps and effects through
 * fixed array slots.
 */
#include "Model/MixerChModel.h"

#include "Model/CompressorModel.h"
#include "Model/MixerConnect.h"
#include "Model/MixerLine.h"

#include <QtDebug>

namespace Nestra {

MixerChModel::MixerChModel(QObject* parent)
    : ChModel(parent)
    , m_compressor(new CompressorModel(this))
{}

void MixerChModel::setUserName(const QString& val, bool fromDevice, bool fromCache)
{
    // A cached name passes even when it is equal, so that it is stored and announced again.
    if (!fromCache && val == m_userName) {
        return;
    }
    if (!fromDevice) {
        QString error;
        // For channel index 4 and the name "Kick" the line is "SETS^i.4.name^Kick".
        const QByteArray command =
            MixerLine::setText("i." + QByteArray::number(channelIndex()) + ".name", val, &error);
        // An empty command means the name was refused. Leaving here keeps the old name and emits
        // nothing, so the model does not show a name that was never sent.
        if (command.isEmpty()) {
            qWarning().noquote() << error;
            return;
        }
        MixerConnect::appendToMixer(command);
    }
    // The name is stored before the signal, which carries no value, so a slot that calls
    // userName() reads the new one.
    m_userName = val;
    emit userNameChanged();
}

void MixerChModel::setMute(bool val, bool, bool fromCache)
{
    // The signal depends on the result of update(), so a value that was ignored as unchanged does
    // not reach the slots.
    if (update(m_mute, val, fromCache)) {
        emit muteChanged(val);
    }
}

void MixerChModel::setSolo(bool val, bool, bool fromCache)
{
    if (update(m_solo, val, fromCache)) {
        emit soloChanged(val);
    }
}

void MixerChModel::setPan(double val, bool, bool fromCache)
{
    if (update(m_pan, val, fromCache)) {
        emit panChanged();
    }
}

void MixerChModel::setInputGain(double val, bool, bool fromCache)
{
    update(m_inputGain, val, fromCache);
}

void MixerChModel::setPhantom(bool val, bool, bool fromCache)
{
    update(m_phantom, val, fromCache);
}

// There is no cache flag to honour here, so the value is stored without a comparison; hi-Z, invert
// and the mute group work alike.
void MixerChModel::setHiZ(bool val, bool)
{
    m_hiZ = val;
}

void MixerChModel::setInvert(bool val, bool)
{
    m_invert = val;
}

void MixerChModel::setMuteGroupVal(int val, bool)
{
    m_muteGroupVal = val;
}

void MixerChModel::setAuxSendGain(int aux, double val, bool, bool fromCache)
{
    // operator[] adds a missing aux with the value 0.0 before update() sees it, so update() always
    // gets an existing field to work on. The first value for aux 3 is therefore compared with 0.0.
    // The mute and pre/post maps start an entry as false in the same way.
    update(m_auxSendGain[aux], val, fromCache);
}

void MixerChModel::setAuxSendMute(int aux, bool val, bool, bool fromCache)
{
    update(m_auxSendMute[aux], val, fromCache);
}

void MixerChModel::setAuxSendPrePost(int aux, bool val, bool, bool fromCache)
{
    update(m_auxSendPrePost[aux], val, fromCache);
}

void MixerChModel::setEqBypass(bool val, bool, bool fromCache)
{
    update(m_eqBypass, val, fromCache);
}

// The range check has to come before the cast: band -1 turned into size_t would be a huge index.
// The band setters use the null result to drop a band they do not have.
MixerChModel::EqBand* MixerChModel::band(int band)
{
    return band >= 0 && band < EqBandCount ? &m_eqBands[std::size_t(band)] : nullptr;
}

void MixerChModel::setEqFreq(int b, double val, bool, bool fromCache)
{
    if (EqBand* entry = band(b)) {
        update(entry->freq, val, fromCache);
    }
}

void MixerChModel::setEqGain(int b, double val, bool, bool fromCache)
{
    if (EqBand* entry = band(b)) {
        update(entry->gain, val, fromCache);
    }
}

void MixerChModel::setEqQ(int b, double val, bool, bool fromCache)
{
    if (EqBand* entry = band(b)) {
        update(entry->q, val, fromCache);
    }
}

double MixerChModel::eqFreq(int b) const
{
    // The check is repeated because band() is not const and cannot be called from here. Band 6
    // reads 0.0, just as a write to it is ignored.
    return b >= 0 && b < EqBandCount ? m_eqBands[std::size_t(b)].freq : 0.0;
}

double MixerChModel::eqGain(int b) const
{
    return b >= 0 && b < EqBandCount ? m_eqBands[std::size_t(b)].gain : 0.0;
}

double MixerChModel::eqQ(int b) const
{
    return b >= 0 && b < EqBandCount ? m_eqBands[std::size_t(b)].q : 0.0;
}

void MixerChModel::setDynBypass(bool val, bool, bool fromCache)
{
    update(m_dyn.bypass, val, fromCache);
}

void MixerChModel::setDynThreshold(double val, bool, bool fromCache)
{
    update(m_dyn.threshold, val, fromCache);
}

void MixerChModel::setDynRatio(double val, bool, bool fromCache)
{
    update(m_dyn.ratio, val, fromCache);
}

void MixerChModel::setDynAttack(double val, bool, bool fromCache)
{
    update(m_dyn.attack, val, fromCache);
}

void MixerChModel::setDynRelease(double val, bool, bool fromCache)
{
    update(m_dyn.release, val, fromCache);
}

void MixerChModel::setDynGain(double val, bool, bool fromCache)
{
    update(m_dyn.gain, val, fromCache);
}

void MixerChModel::setDynSoftKnee(bool val, bool, bool fromCache)
{
    update(m_dyn.softKnee, val, fromCache);
}

void MixerChModel::setGateBypass(bool val, bool, bool fromCache)
{
    update(m_gate.bypass, val, fromCache);
}

void MixerChModel::setGateThreshold(double val, bool, bool fromCache)
{
    update(m_gate.threshold, val, fromCache);
}

void MixerChModel::setGateAttack(double val, bool, bool fromCache)
{
    update(m_gate.attack, val, fromCache);
}

void MixerChModel::setGateRelease(double val, bool, bool fromCache)
{
    update(m_gate.release, val, fromCache);
}

void MixerChModel::setGateHold(double val, bool, bool fromCache)
{
    update(m_gate.hold, val, fromCache);
}

void MixerChModel::setGateDepth(double val, bool, bool fromCache)
{
    update(m_gate.depth, val, fromCache);
}

void MixerChModel::setDSThreshold(double val, bool, bool fromCache)
{
    update(m_deEsser.threshold, val, fromCache);
}

void MixerChModel::setDSFreq(double val, bool, bool fromCache)
{
    update(m_deEsser.freq, val, fromCache);
}

void MixerChModel::setDSRatio(double val, bool, bool fromCache)
{
    update(m_deEsser.ratio, val, fromCache);
}

void MixerChModel::setDSEnabled(bool val, bool, bool fromCache)
{
    update(m_deEsser.enabled, val, fromCache);
}

void MixerChModel::setFxReverb(double val, bool, bool fromCache)
{
    // The slots are fixed by position: 0 reverb, 1 delay, 2 chorus and 3 room. The getters use the
    // same numbers, so a slot can only be moved in both places together.
    update(m_fxLevel[0], val, fromCache);
}

void MixerChModel::setFxDelay(double val, bool, bool fromCache)
{
    update(m_fxLevel[1], val, fromCache);
}

void MixerChModel::setFxChorus(double val, bool, bool fromCache)
{
    update(m_fxLevel[2], val, fromCache);
}

void MixerChModel::setFxRoom(double val, bool, bool fromCache)
{
    update(m_fxLevel[3], val, fromCache);
}

void MixerChModel::setFxReverbMute(bool val, bool, bool fromCache)
{
    // The mutes follow the slot order of the levels but are stored apart, so muting an effect
    // keeps its send level for the unmute.
    update(m_fxMute[0], val, fromCache);
}

void MixerChModel::setFxDelayMute(bool val, bool, bool fromCache)
{
    update(m_fxMute[1], val, fromCache);
}

void MixerChModel::setFxChorusMute(bool val, bool, bool fromCache)
{
    update(m_fxMute[2], val, fromCache);
}

void MixerChModel::setFxRoomMute(bool val, bool, bool fromCache)
{
    update(m_fxMute[3], val, fromCache);
}

} // namespace Nestra
