/*
 * Drives the two mixer channels of a stereo strip from one set of values. Most setters follow one
 * path: drop an unchanged value unless it comes from the cache, queue a command for each side when
 * the change did not come from the mixer, and leave storing to the base. Since the commands are
 * queued here, the base setters for the switches, the pan and the aux send are called with
 * fromDevice true. Numbers go through sendNumber; the pan and the name build their own commands.
 */
#include "Model/mixer/TwoSidedChannel.h"

#include "MixerLink/MixerLine.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/StereoBalance.h"

#include <QtDebug>

namespace Nestra {

TwoSidedChannel::TwoSidedChannel(IStripHost& host, const QByteArray& prefix)
    : MixerChModel(host)
    , m_prefix(prefix)
{}

void TwoSidedChannel::sendNumber(const QByteArray& word, double value)
{
    // Noted once for the pair, under the word without its side. With prefix "l" and word "mix" the
    // two commands then name "l.0.mix" and "l.1.mix".
    noteSent(word, value);
    for (const char* side : {".0.", ".1."}) {
        appendCommand(MixerLine::setNumber(m_prefix + side + word, value));
    }
}

void TwoSidedChannel::setGain(double val, bool fromDevice, bool fromCache)
{
    // What received returns, not the argument, is compared, stored and sent from here on.
    val = received("mix", val, fromDevice);
    if (!fromCache && sameValue(gain(), val)) {
        return;
    }
    storeGain(val, fromDevice);
    if (!fromDevice) {
        sendNumber("mix", val);
    }
}

void TwoSidedChannel::setMute(bool val, bool fromDevice, bool fromCache)
{
    // A cached value passes even when equal, so loading a file sends it again.
    if (!fromCache && val == mute()) {
        return;
    }
    if (!fromDevice) {
        sendNumber("mute", val ? 1 : 0);
    }
    MixerChModel::setMute(val, true, true);
}

void TwoSidedChannel::setSolo(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == solo()) {
        return;
    }
    if (!fromDevice) {
        sendNumber("solo", val ? 1 : 0);
    }
    MixerChModel::setSolo(val, true, true);
}

void TwoSidedChannel::setPan(double val, bool fromDevice, bool fromCache)
{
    // The mixer reports each side's own pan, which is not the strip's balance.
    if (fromDevice || (!fromCache && val == pan())) {
        return;
    }
    // One balance position becomes separate pan commands for the sides, so sendNumber, which gives
    // both sides the same value, does not fit here.
    for (const QByteArray& command : StereoBalance::panCommands(m_prefix, val)) {
        appendCommand(command);
    }
    MixerChModel::setPan(val, true, true);
}

void TwoSidedChannel::setUserName(const QString& val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == userName()) {
        return;
    }
    if (!fromDevice) {
        QString error;
        // The left side's command doubles as the check of the name: an empty result means it was
        // refused, and returning here leaves both sides and the stored name as they were.
        const QByteArray left = MixerLine::setText(m_prefix + ".0.name", val, &error);
        if (left.isEmpty()) {
            qCWarning(lcMixer).noquote() << error;
            return;
        }
        appendCommand(left);
        appendCommand(MixerLine::setText(m_prefix + ".1.name", val, &error));
    }
    // The base stores, announces and, unless fromCache, records the name.
    MixerChModel::setUserName(val, true, fromCache);
}

void TwoSidedChannel::setAuxSendGain(double val, bool fromDevice, bool fromCache)
{
    const int aux = selectedAuxIndex();
    val = received("aux." + QByteArray::number(aux) + ".value", val, fromDevice);
    // The index is tested first, so the stored level is never looked up for aux -1.
    if (aux < 0 || (!fromCache && sameValue(auxSendGain(aux), val))) {
        return;
    }
    if (!fromDevice) {
        qCWarning(lcMixer).noquote() << "Setting auxSends" << channelIndex() << ":" << aux << ":" << val;
        sendNumber("aux." + QByteArray::number(aux) + ".value", val);
    }
    MixerChModel::setAuxSendGain(val, true, true);
}

void TwoSidedChannel::setAuxSendMute(bool val, bool fromDevice, bool fromCache)
{
    const int aux = selectedAuxIndex();
    // With no aux selected the comparison is skipped, and the base gets the value even if it is
    // unchanged.
    if (aux >= 0 && !fromCache && val == auxSendMute()) {
        return;
    }
    MixerChModel::setAuxSendMute(val, true, true);
    if (!fromDevice && aux >= 0) {
        sendNumber("aux." + QByteArray::number(aux) + ".mute", val ? 1 : 0);
    }
}

void TwoSidedChannel::setAuxSendPrePost(bool val, bool fromDevice, bool fromCache)
{
    const int aux = selectedAuxIndex();
    if (aux >= 0 && !fromCache && val == auxSendPrePost()) {
        return;
    }
    MixerChModel::setAuxSendPrePost(val, true, true);
    if (!fromDevice && aux >= 0) {
        sendNumber("aux." + QByteArray::number(aux) + ".post", val ? 1 : 0);
    }
}

} // namespace Nestra
