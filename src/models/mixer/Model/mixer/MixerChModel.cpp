/*
 * Keeps the state of a mixer strip and carries its changes between the screens, the mixer and the
 * stored system. A typical setter drops an unchanged value, sends a command line unless the value
 * came from the mixer (fromDevice), stores it, emits its signal and, for some values, records it
 * through the host. The fromCache flag marks a value being loaded: it passes even when equal and
 * is not recorded. The host supplies the link, the meter store, the aux count and the other
 * strips; a strip without one still stores and signals, but its commands go nowhere. Compressor
 * values live in a separate CompressorModel, and three preset objects load and apply settings on
 * the strip.
 */
#include "Model/mixer/MixerChModel.h"

#include "Model/mixer/MixerLog.h"
#include "QmlColors.h"

#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerLine.h"
#include "Model/mixer/IStripHost.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/InstrumentCluster.h"
#include "Model/mixer/InstrumentInfo.h"
#include "Model/mixer/files/DeviceFileNames.h"
#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetCh.h"
#include "Model/mixer/presets/PresetDynCh.h"
#include "Model/mixer/presets/PresetEqCh.h"
#include "Model/parameters/CompressorModel.h"
#include "SafeFileName.h"

#include <QFileInfo>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>

#include <QtDebug>

#include <cmath>
#include <iterator>

namespace Nestra {

namespace {

// The channel preset of a strip: what it loads and applies shows on the strip it works for.
class StripPreset final : public PresetCh
{
public:
    using PresetCh::PresetCh;

    // The strip sends the line of key itself at value, for a value the preset holds none of.
    void stripSendsForEmpty(const QString& key, double value) { stripSends(key, value); }

protected:
    // The index is looked up by name in this preset's own list, so name and index agree on the
    // strip. The fromCache flag is handed to all three setters, which keeps a preset restored from
    // the stored system from being recorded again.
    void showOn(MixerChModel& strip, const QString& presetName, bool fromCache) override
    {
        strip.setIsFactoryPreset(currentIsFactory(), fromCache);
        strip.setPresetName(presetName, fromCache);
        strip.setSelectedPresetIndex(getPresetIndexforPresetName(presetName), fromCache);
    }

    // Touches just the bypasses that are on, so a strip with both off sends nothing here. The
    // setters run with fromDevice false, which makes the mixer hear of the change too.
    void switchBypassesOff(MixerChModel& strip) override
    {
        if (strip.eqBypass()) {
            // The line is the strip's: a preset that holds no bypass takes none from its echo.
            const QString bypass = QStringLiteral(".eq.bypass");
            stripSends(bypass, 0);
            strip.setEqBypass(false, false, false);
            // The working values followed the bypass on; sent again as they were, they would
            // switch it back on after this preset.
            if (!presetJsonData().value(bypass).isNull()) {
                storeValue(bypass, false);
            }
        }
        if (strip.dynBypass()) {
            strip.setDynBypass(false, false, false);
        }
    }
};

} // namespace

// A strip that QML makes by itself joins its context's mixer model in classBegin.
MixerChModel::MixerChModel(QObject*)
    : MixerChModel(QUuid::createUuid(), nullptr)
{}

MixerChModel::MixerChModel(IStripHost& host)
    : MixerChModel(QUuid::createUuid(), &host)
{}

MixerChModel::MixerChModel(const QUuid& key, IStripHost& host)
    : MixerChModel(key, &host)
{}

// The other constructors end here. A host makes its owner the parent of the strip; a null host
// leaves the strip without parent, link and meter store until classBegin finds one.
MixerChModel::MixerChModel(const QUuid& key, IStripHost* host)
    : ChModel(host ? host->owner() : nullptr)
    , m_host(host)
    , m_key(key)
{
    joinModel(host, MeterId::Input, channelIndex());
    // Kept out of joinModel because classBegin runs joinModel a second time: connecting the
    // compressor twice would send each of its changes twice.
    forwardDynamics();
}

// Makes the three presets as children of the strip and binds the meters, with or without a host.
// The host's signals are connected after the early return, so a strip that joins late gets them on
// the second call, once.
void MixerChModel::joinModel(IStripHost* host, MeterId::Strip strip, int index)
{
    m_preset = new StripPreset(host, this);
    m_eqPreset = new PresetEqCh(host, this);
    m_dynPreset = new PresetDynCh(host, this);
    // When the list of preset names changes, the strip's preset may sit at another position, so
    // its index is worked out again from the name.
    connect(m_preset, &Preset::presetNameListChanged, this, &MixerChModel::setPresetIndex);
    bindMeters(host ? host->meterStore() : nullptr, strip, index);
    if (!host) {
        return;
    }
    host->onRivoChanged(this, [this] { onMixerModelChanged(); });
    if (IMixerLink* engine = host->mixerLink()) {
        connect(engine, &IMixerLink::setInstrumentTextFromDevice, this,
                &MixerChModel::onSetInstrumentTextFromDevice);
    }
}

// Sends what is changed directly on the compressor model, without passing through this strip's
// setters. Each lambda reads the value back through the getter when the signal comes, whatever the
// signal carries, and a bool goes out as 1 or 0.
void MixerChModel::forwardDynamics()
{
    CompressorModel* dyn = dynModel();
    const auto forward = [this, dyn](auto signal, const char* word, auto get) {
        connect(dyn, signal, this, [this, dyn, word, get] { sendNumber(word, double((dyn->*get)())); });
    };
    forward(&CompressorModel::bypassedChanged, "dyn.bypass", &CompressorModel::isBypassed);
    forward(&CompressorModel::thresholdChanged, "dyn.threshold", &CompressorModel::threshold);
    forward(&CompressorModel::normRatioChanged, "dyn.ratio", &CompressorModel::normRatio);
    forward(&CompressorModel::gateLvlChanged, "dyn.gate", &CompressorModel::gateLvl);
    forward(&CompressorModel::attackChanged, "dyn.attack", &CompressorModel::attack);
    forward(&CompressorModel::releaseChanged, "dyn.release", &CompressorModel::release);
    forward(&CompressorModel::gainChanged, "dyn.outgain", &CompressorModel::gain);
    forward(&CompressorModel::softKneeChanged, "dyn.softknee", &CompressorModel::softKnee);
}

// The counterpart of change() for values that live in the CompressorModel: the old value is read
// through get and the new one written through set, which is also told whether it came from the
// mixer. Returns false when nothing was taken, so the calling setter emits no signal.
template <typename T>
bool MixerChModel::changeDynamics(T val, bool fromDevice, bool fromCache, T (CompressorModel::*get)() const,
                                  void (CompressorModel::*set)(T, bool), const char* word)
{
    CompressorModel* dyn = dynModel();
    val = received(word, val, fromDevice);
    if (!fromCache && sameValue((dyn->*get)(), val)) {
        return false;
    }
    if (!fromDevice) {
        sendNumber(word, double(val));
    }
    (dyn->*set)(val, fromDevice);
    return true;
}

// Wraps change() for the gate's fields and emits the signal once the value is stored. Nothing is
// recorded through the host here, unlike mute, solo and pan.
template <typename T, typename Signal>
void MixerChModel::changeGate(T& stored, T val, bool fromDevice, bool fromCache, const char* word,
                              Signal signal)
{
    if (change(stored, val, fromDevice, fromCache, word)) {
        emit(this->*signal)(val);
    }
}

MeterStore* MixerChModel::modelMeterStore() const
{
    return m_host ? m_host->meterStore() : nullptr;
}

IMixerLink* MixerChModel::modelLink() const
{
    return m_host ? m_host->mixerLink() : nullptr;
}

void MixerChModel::appendCommand(const QByteArray& command)
{
    // Strips live on their model's thread; other threads reach them by queued calls.
    Q_ASSERT(QThread::currentThread() == thread());
    // Without a host the command is dropped, while the calling setter carries on and stores its
    // value.
    if (m_host) {
        m_host->sendCommand(command);
    }
}

// Built from the current index on each call, so a strip that moves sends under its new number at
// once. Channel 3 gives "i.3", and sendNumber("mute", 1) then addresses "i.3.mute".
QByteArray MixerChModel::pathPrefix() const
{
    return "i." + QByteArray::number(channelIndex());
}

// noteSent gets the word without the path prefix, the same form the setters hand to received().
// The two have to match, so a new control must use one spelling in both places. The note is made
// before the command leaves.
void MixerChModel::sendNumber(const QByteArray& word, double value)
{
    noteSent(word, value);
    appendCommand(MixerLine::setNumber(pathPrefix() + '.' + word, value));
}

// An effects return is saved whole with the system; its index names no input channel,
// so it records nothing for one.
void MixerChModel::record(bool fromCache, const char* key, const QVariant& value)
{
    // A loaded value came out of the store and is not written back to it. The channel's index
    // names its record, so the index has to be right before a setter runs.
    if (!fromCache && m_host && channelType() != ChannelInfo::FxRetunsChannel) {
        m_host->writeChannelProperty(channelIndex(), QString::fromLatin1(key), value);
    }
}

// Writes the five values that applyLevels reads back; a key added or renamed here has to change
// there as well.
void MixerChModel::writeLevels(QJsonObject& json) const
{
    json.insert(QStringLiteral("pan"), pan());
    json.insert(QStringLiteral("gain"), gain());
    json.insert(QStringLiteral("mute"), mute());
    json.insert(QStringLiteral("solo"), solo());
    json.insert(QStringLiteral("userName"), userName());
}

// Applies a saved set with fromDevice false and fromCache true: each value goes to the mixer even
// if the strip already holds it, and none is recorded. Missing keys fall back, so {"gain": 0.7}
// with a defaultPan of 0.5 gives pan 0.5, gain 0.7, mute and solo off and an empty name.
void MixerChModel::applyLevels(const QJsonObject& json, double defaultPan)
{
    setPan(json.value(QStringLiteral("pan")).toDouble(defaultPan), false, true);
    setGain(json.value(QStringLiteral("gain")).toDouble(0.0), false, true);
    setMute(json.value(QStringLiteral("mute")).toBool(), false, true);
    setSolo(json.value(QStringLiteral("solo")).toBool(), false, true);
    setUserName(json.value(QStringLiteral("userName")).toString(), false, true);
}

// The shared core of the plain setters: compare, send, store. With stored false, a user's true for
// "mute" on channel 2 sends "i.2.mute" as 1, stores it and returns true; a mixer report of true
// after that equals the stored value and returns false, so no signal follows. Callers emit and
// record on true alone. Whatever received() returns is the value compared and stored.
template <typename T>
bool MixerChModel::change(T& stored, T val, bool fromDevice, bool fromCache, const QByteArray& word)
{
    val = received(word, val, fromDevice);
    if (!fromCache && sameValue(stored, val)) {
        return false;
    }
    if (!fromDevice) {
        sendNumber(word, double(val));
    }
    stored = val;
    return true;
}

// The base class takes the index first, since the command paths are built from channelIndex().
// Meters follow just when they belong to an input; a strip whose meters were bound to another kind
// keeps them. A negative index does not reach the presets, which stay on the last channel they
// had.
void MixerChModel::setChannelIndex(int index)
{
    ChModel::setChannelIndex(index);
    if (meterId(MeterId::Pre).strip() == MeterId::Input) {
        bindMeters(meterStore(), MeterId::Input, index);
    }
    if (index >= 0) {
        for (Preset* presetObject : {m_preset, m_eqPreset, m_dynPreset}) {
            presetObject->setSelectedChannelIndex(index);
        }
    }
}

// Adds the strip's key to what the base class stores, and the parent's key for a strip that has
// one. These keys, not indices, tie the parts of a kit to their parent, so the tie survives a
// change of order.
QVariant MixerChModel::serialize() const
{
    QVariantMap map = ChModel::serialize().toMap();
    map.insert(QStringLiteral("key"), m_key.toString());
    if (!m_parentKey.isNull()) {
        map.insert(QStringLiteral("parent"), m_parentKey.toString());
    }
    return map;
}

// Takes the stored key in place of the one made at construction, so that the parent keys stored
// with other strips match again. A map without "parent" leaves the parent key as it is.
void MixerChModel::deserialize(const QVariant& value)
{
    ChModel::deserialize(value);
    const QVariantMap map = value.toMap();
    m_key = QUuid(map.value(QStringLiteral("key")).toString());
    if (map.contains(QStringLiteral("parent"))) {
        m_parentKey = QUuid(map.value(QStringLiteral("parent")).toString());
    }
}

// Follows the same steps as change(), written out because the level is kept by the base class and
// has to go through storeGain. The mixer's word for it is "mix", while the record uses "gain"; the
// word "gain" in a mixer path means the preamp.
void MixerChModel::setGain(double val, bool fromDevice, bool fromCache)
{
    val = received("mix", val, fromDevice);
    if (!fromCache && sameValue(gain(), val)) {
        return;
    }
    if (!fromDevice) {
        sendNumber("mix", val);
    }
    storeGain(val, fromDevice);
    record(fromCache, "gain", val);
}

void MixerChModel::setUserName(const QString& val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == m_userName) {
        return;
    }
    // A name that cannot be put into a command is refused before anything is stored, so the strip
    // does not show a name the mixer never got. Names reported by the mixer skip this test.
    if (!fromDevice) {
        QString error;
        const QByteArray command = MixerLine::setText(pathPrefix() + ".name", val, &error);
        if (command.isEmpty()) {
            qCWarning(lcMixer).noquote() << error;
            return;
        }
        appendCommand(command);
    }
    m_userName = val;
    emit userNameChanged();
    emit userNameVisibleChanged();
    record(fromCache, "userName", val);
}

void MixerChModel::setInputName(const QString& val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == m_inputName) {
        return;
    }
    // Tests the text before sending, as a refused name must leave the strip unchanged.
    // setInstrument passes fromDevice as true to show and record an input name without sending it.
    if (!fromDevice) {
        const QString error = MixerLine::lastFieldError(val, QStringLiteral("the input name"));
        if (!error.isEmpty()) {
            qCWarning(lcMixer).noquote() << error;
            return;
        }
        appendCommand(MixerLine::setValue(pathPrefix() + ".input", val.toUtf8()));
    }
    m_inputName = val;
    emit inputNameChanged(val);
    record(fromCache, "inputName", val);
}

// The signal and the record hang on change() returning true, so a repeated value neither redraws
// the screens nor writes to the store.
void MixerChModel::setMute(bool val, bool fromDevice, bool fromCache)
{
    if (change(m_mute, val, fromDevice, fromCache, "mute")) {
        emit muteChanged(val);
        record(fromCache, "mute", val);
    }
}

void MixerChModel::setSolo(bool val, bool fromDevice, bool fromCache)
{
    if (change(m_solo, val, fromDevice, fromCache, "solo")) {
        emit soloChanged(val);
        record(fromCache, "solo", val);
    }
}

void MixerChModel::setPan(double val, bool fromDevice, bool fromCache)
{
    if (change(m_pan, val, fromDevice, fromCache, "pan")) {
        emit panChanged();
        record(fromCache, "pan", val);
    }
}

// Sends the value twice, once under the channel and once under the hardware input: "gain" on
// channel 4 goes to "i.4.gain" and "hw.4.gain". It is noted once, under the bare word.
void MixerChModel::sendPreamp(const QByteArray& word, double value)
{
    noteSent(word, value);
    const QByteArray index = QByteArray::number(channelIndex());
    appendCommand(MixerLine::setNumber("i." + index + '.' + word, value));
    appendCommand(MixerLine::setNumber("hw." + index + '.' + word, value));
}

// In I/O-device discovery mode the preamps belong to the discovery: a change is stored
// and shown but not sent, and a device-fed channel's own setting is recorded for its
// device at once.
void MixerChModel::setInputGain(double val, bool fromDevice, bool fromCache)
{
    val = received("gain", val, fromDevice);
    if (!fromCache && sameValue(m_inputGain, val)) {
        return;
    }
    const bool ioNexaMode = m_host && m_host->inIoNexaMode();
    const bool fedByDevice = !m_deviceId.isEmpty();
    if (!fromDevice && !fromCache && ioNexaMode && fedByDevice) {
        record(false, "preamp", val);
    }
    if (!ioNexaMode && !fromDevice) {
        sendPreamp("gain", val);
    }
    storeInputGain(val);
    // Stops a second record. In this mode a user's change was recorded further up, and a mixer
    // report or a loaded value for a device-fed channel is shown without being recorded.
    if (ioNexaMode && fedByDevice) {
        return;
    }
    record(fromCache, "preamp", val);
}

// The decibel text is derived here and stored next to the value, so both are fresh before either
// signal goes out. It depends on the mixer model at this moment; a later change of model goes
// through onMixerModelChanged.
void MixerChModel::storeInputGain(double val)
{
    m_inputGain = val;
    m_inputGaininDb = inputGainText(val, m_host && m_host->rivo() == IStripHost::RivoC);
    emit inputGaininDbChanged();
    emit inputGainChanged();
}

// Called through the host's signal, so m_host is set. Just the text is replaced, with m_inputGain
// left alone, and an unknown model changes nothing and emits nothing.
void MixerChModel::onMixerModelChanged()
{
    // The preamp's scale starts afresh at the bottom of the new mixer's range.
    switch (m_host->rivo()) {
    case IStripHost::RivoA:
    case IStripHost::RivoB:
        m_inputGaininDb = QStringLiteral("-40 dB");
        break;
    case IStripHost::RivoC:
        m_inputGaininDb = QStringLiteral("-6 dB");
        break;
    default:
        return;
    }
    emit inputGaininDbChanged();
}

// Turns a control position from 0 to 1 into text. Without rivoC the scale is linear over 90 dB: 0
// gives "-40.0 dB", 0.5 gives "+5.0 dB" and 1 gives "+50.0 dB". With rivoC, 0.25 is index 16,
// table value 11, text "+10 dB"; 0.5 is index 32, table value 27, text "+26 dB".
QString MixerChModel::inputGainText(double val, bool rivoC)
{
    if (!rivoC) {
        const double db = val * 90.0 - 40.0;
        return (db >= 0 ? QStringLiteral("+") : QString()) + QString::number(db, 'f', 1) +
               QStringLiteral(" dB");
    }
    // The RivoC preamp: 2 dB steps up to +24 dB, then 1 dB steps up to +57 dB; the table
    // holds the step's value plus one.
    static const std::array<int, 64> steps = [] {
        std::array<int, 64> table{};
        for (int i = 0; i < 64; ++i) {
            // The integer division makes neighbours share a step in the lower half: indices 6 and
            // 7 both hold 1, which reads "+0 dB". Index 0 holds -5, the bottom at -6 dB, and index
            // 63 holds 58, the top at +57 dB.
            table[std::size_t(i)] = i < 32 ? 2 * (i / 2) - 5 : i - 5;
        }
        return table;
    }();
    const double scaled = val * 64.0;
    // The limits are tested on the double, before the conversion, because turning a NaN or a
    // number too large for int into an int is undefined. NaN and negative values land on the
    // lowest step.
    const int index = scaled <= 0.0 || std::isnan(scaled) ? 0 : scaled >= 63.0 ? 63 : int(scaled);
    const int step = steps[std::size_t(index)];
    return (step > 0 ? QStringLiteral("+") : QString()) + QString::number(step - 1) + QStringLiteral(" dB");
}

// Keeps the rules of setInputGain: in discovery mode nothing is sent, and a user's change on a
// device-fed channel is recorded once, at the top, before the early return. Change the two methods
// together.
void MixerChModel::setPhantom(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == m_phantom) {
        return;
    }
    const bool ioNexaMode = m_host && m_host->inIoNexaMode();
    const bool fedByDevice = !m_deviceId.isEmpty();
    if (!fromDevice && !fromCache && ioNexaMode && fedByDevice) {
        record(false, "phantom", val);
    }
    if (!ioNexaMode && !fromDevice) {
        sendPreamp("phantom", val ? 1 : 0);
    }
    m_phantom = val;
    emit phantomChanged();
    if (ioNexaMode && fedByDevice) {
        return;
    }
    record(fromCache, "phantom", val);
}

// Sends the preamp gain whatever the mode and leaves the strip's stored value, signals and record
// alone. This is the way to reach the preamp in discovery mode, where setInputGain does not send;
// setIoNexaPhantom does the same for the phantom supply.
void MixerChModel::setIoNexaInputGain(double val)
{
    sendPreamp("gain", val);
}

void MixerChModel::setIoNexaPhantom(bool val)
{
    sendPreamp("phantom", val ? 1 : 0);
}

// Passes false for fromCache, so an equal value is dropped even during a load, and nothing is
// recorded. setInvert works the same way.
void MixerChModel::setHiZ(bool val, bool fromDevice)
{
    if (change(m_hiZ, val, fromDevice, false, "hiz")) {
        emit hiZChanged();
    }
}

void MixerChModel::setInvert(bool val, bool fromDevice)
{
    if (change(m_invert, val, fromDevice, false, "invert")) {
        emit invertChanged();
    }
}

// The mask goes out whole, in decimal (a real's six figures would cut the high bits).
void MixerChModel::setMuteGroupVal(int val, bool fromDevice)
{
    if (val == m_muteGroupVal) {
        return;
    }
    if (!fromDevice) {
        appendCommand(MixerLine::setValue(pathPrefix() + ".mgmask", QByteArray::number(val)));
    }
    m_muteGroupVal = val;
    emit muteGroupsChanged();
}

// Shifts the mask as unsigned so that group 31, the sign bit of the int, reads like the others. A
// mask of 5 means groups 0 and 2 are on. Numbers outside 0 to 31 read as off, since a wider shift
// is undefined.
bool MixerChModel::muteGroup(int group) const
{
    return group >= 0 && group < 32 && (quint32(m_muteGroupVal) >> group) & 1u;
}

// Changes one bit and hands the whole mask to setMuteGroupVal, which sends and announces it. From
// a mask of 5, switching group 1 on gives 7 and switching group 0 off gives 4. A group already in
// the wanted state leaves the mask equal, and nothing is sent.
void MixerChModel::setMuteGroup(int group, bool val)
{
    if (group < 0 || group >= 32) {
        return;
    }
    const quint32 bit = 1u << group;
    const quint32 mask = val ? quint32(m_muteGroupVal) | bit : quint32(m_muteGroupVal) & ~bit;
    setMuteGroupVal(int(mask), false);
}

// Sets the send to a given aux, which need not be the selected one. The mixer's report is stored
// and not sent; a user's value is sent and not stored, so the strip keeps the old one until the
// mixer reports it. The signal carries no aux number and is therefore emitted for the selected aux
// alone.
void MixerChModel::setAuxSendGain(int aux, double val, bool fromDevice, bool fromCache)
{
    if (fromDevice && !fromCache) {
        if (aux < 0 || !m_host || aux >= m_host->numAux()) {
            return;
        }
        val = received("aux." + QByteArray::number(aux) + ".value", val, true);
        m_auxSendGain[aux] = val;
        if (aux == m_selectedAuxIndex) {
            emit auxSendGainChanged(val);
        }
        return;
    }
    if (aux >= 0) {
        sendNumber("aux." + QByteArray::number(aux) + ".value", val);
    }
    // A value a load applies is the strip's at once, as the system holds it: a save before the
    // mixer's echo stores it, and the echo changes nothing.
    if (!fromDevice && fromCache && aux >= 0 && m_host && aux < m_host->numAux()) {
        m_auxSendGain[aux] = val;
        if (aux == m_selectedAuxIndex) {
            emit auxSendGainChanged(val);
        }
    }
}

// The on/off form of setAuxSendGain, shared by the sends' mute and pre/post switches, with the
// same split between a report, a user's change and a load. The bound is the fixed AuxSwitchSlots
// here, so reports are stored without a host too.
void MixerChModel::setAuxSwitch(QMap<int, bool>& stored, int aux, bool val, bool fromDevice, bool fromCache,
                                const char* word, void (MixerChModel::*signal)(bool))
{
    if (fromDevice && !fromCache) {
        if (aux < 0 || aux >= AuxSwitchSlots) {
            return;
        }
        stored[aux] = val;
        if (aux == m_selectedAuxIndex) {
            emit(this->*signal)(val);
        }
        return;
    }
    if (aux >= 0) {
        sendNumber("aux." + QByteArray::number(aux) + '.' + word, val ? 1 : 0);
    }
    if (!fromDevice && fromCache && aux >= 0 && aux < AuxSwitchSlots) {
        stored[aux] = val;
        if (aux == m_selectedAuxIndex) {
            emit(this->*signal)(val);
        }
    }
}

void MixerChModel::setAuxSendMute(int aux, bool val, bool fromDevice, bool fromCache)
{
    setAuxSwitch(m_auxSendMute, aux, val, fromDevice, fromCache, "mute", &MixerChModel::auxSendMuteChanged);
}

void MixerChModel::setAuxSendPrePost(int aux, bool val, bool fromDevice, bool fromCache)
{
    setAuxSwitch(m_auxSendPrePost, aux, val, fromDevice, fromCache, "post",
                 &MixerChModel::auxSendPrePostChanged);
}

void MixerChModel::setSelectedAuxIndex(int index)
{
    if (index != m_selectedAuxIndex) {
        m_selectedAuxIndex = index;
        emit selectedAuxIndexChanged(index);
    }
}

// Works on the selected aux and, unlike the form that names an aux, stores the value at once and
// drops an equal one. With no aux selected it does nothing.
void MixerChModel::setAuxSendGain(double val, bool fromDevice, bool fromCache)
{
    const int aux = m_selectedAuxIndex;
    val = received("aux." + QByteArray::number(aux) + ".value", val, fromDevice);
    if (aux < 0 || (!fromCache && sameValue(auxSendGain(aux), val))) {
        return;
    }
    if (!fromDevice) {
        sendNumber("aux." + QByteArray::number(aux) + ".value", val);
    }
    m_auxSendGain[aux] = val;
    emit auxSendGainChanged(val);
}

// Stored and announced before it is sent; with no aux selected, kept under -1 and not sent.
void MixerChModel::setSelectedAuxSwitch(QMap<int, bool>& stored, bool val, bool fromDevice, bool fromCache,
                                        const char* word, void (MixerChModel::*signal)(bool))
{
    // An unchanged value is dropped, with no aux chosen too: a strip's button writes back
    // what the strip just showed it.
    const int aux = m_selectedAuxIndex;
    if (!fromCache && stored.value(aux) == val) {
        return;
    }
    stored[aux] = val;
    emit(this->*signal)(val);
    if (!fromDevice && aux >= 0) {
        sendNumber("aux." + QByteArray::number(aux) + '.' + word, val ? 1 : 0);
    }
}

void MixerChModel::setAuxSendMute(bool val, bool fromDevice, bool fromCache)
{
    setSelectedAuxSwitch(m_auxSendMute, val, fromDevice, fromCache, "mute",
                         &MixerChModel::auxSendMuteChanged);
}

void MixerChModel::setAuxSendPrePost(bool val, bool fromDevice, bool fromCache)
{
    setSelectedAuxSwitch(m_auxSendPrePost, val, fromDevice, fromCache, "post",
                         &MixerChModel::auxSendPrePostChanged);
}

// Gives the level after the send for a strip meter value x; a muted send reads zero without the
// logarithms.
double MixerChModel::auxSendMeter(double x) const
{
    if (auxSendMute()) {
        return 0.0;
    }
    return calculateVuPostMeterValue(x, auxSendGain());
}

double MixerChModel::calculateVuPostMeterValue(double meter, double gain)
{
    // Below these limits the result counts as silence. The early return also keeps a zero gain
    // away from the logarithm further down, where the sine would be 0.
    if (meter < 0.001 || gain < 0.001) {
        return 0.0;
    }
    // A polynomial fit of the natural log of the send's linear gain, plus the log of a
    // quarter sine period over 0 to 0.055 that takes the gain down to silence. Worked out
    // for every strip at every meter frame, so kept in logs throughout.
    double logGain = (((-0.4878099877028098 * gain + 12.195249692570245) * gain - 26.23877598214595) * gain +
                      23.90844819639692) *
                     gain;
    // The factor times 0.055 is half of pi, where the sine is 1 and its logarithm 0, so the taper
    // meets the plain curve without a jump.
    if (gain < 0.055) {
        logGain += std::log(std::sin(28.559933214452666 * gain));
    }
    // 0.0904780... = 20 / (96 ln 10): decibels over 96, the meter's range.
    const double r = (logGain - 8.22581937262139) * 0.09047801706317746 + meter;
    // At gain 1 logGain is about 9.377; less 8.226 and scaled this adds about 0.104, which is 10
    // dB of 96, so a meter of 0.5 reads about 0.604. The upper limit of 2 leaves room for a
    // boosted signal above full scale.
    return qBound(0.0, r, 2.0);
}

void MixerChModel::setTypeName(const QString& name)
{
    if (m_typeName != name) {
        m_typeName = name;
        emit typeNameChanged();
    }
}

namespace {

// The physical input an instrument is plugged into.
QString inputNameFor(int instrument)
{
    switch (instrument) {
    case InstrumentBase::Mic:
        return QStringLiteral("Quil Lunex Mic");
    case InstrumentBase::DI:
        return QStringLiteral("Vomo Nesko");
    case InstrumentBase::Ebrin:
        return QStringLiteral("Quil Ebrin Mic");
    default:
        return QStringLiteral("Microphone");
    }
}

} // namespace

// The id becomes part of a path, so it is tested before the path is put together. An empty id
// skips the test and is looked up as it is.
bool MixerChModel::hasDevicePresetFile() const
{
    // A device id that is no plain file name names no file.
    if (!m_deviceId.isEmpty() && !SafeFileName::isSafe(m_deviceId)) {
        return false;
    }
    return QFileInfo::exists(DeviceFileNames::folder() + QLatin1Char('/') +
                             DeviceFileNames::presetFileName(m_deviceId));
}

// A catalogued instrument gives the strip its name, picture and colour; unless the
// channel's device keeps its own preset file, it also names the input and, for a user's
// choice, loads the instrument's default preset. A strip restored from its stored record
// (fromCache) takes the preset stored with it right after, so the mixer is not asked for the
// default one, whose answer nothing would take. The mixer hears of the user's choices.
void MixerChModel::setInstrument(int instrument, int instrumentType, bool fromDevice, bool fromCache)
{
    m_instrument = instrument;
    // The type reaches the channel preset here, ahead of the loadPreset call below.
    setInstrumentType(instrumentType);
    const InstrumentInfo* entry = InstrumentCluster::getInstrumentInfo(instrument, instrumentType);
    // A pair missing from the catalogue, such as the -1 that an unknown word from the mixer turns
    // into, is stored and announced. Name, picture and colour stay as they were and the mixer is
    // told nothing.
    if (!entry) {
        emit instrumentChanged();
        return;
    }
    setTypeName(entry->instrumentName());
    setImageSource(entry->instrumentIconNormal());
    setColorCoding(entry->instrumentColorCoding());
    if (!hasDevicePresetFile()) {
        // With fromDevice true the input name is shown and recorded but not sent to the mixer.
        setInputName(inputNameFor(instrument), true, false);
        if (!fromDevice && !fromCache) {
            const QString preset = entry->defaultPreset();
            m_preset->loadPreset(preset);
            setPresetName(preset);
        }
    }
    // The text is the type's key, a colon and the instrument's key, in the order
    // onSetInstrumentTextFromDevice takes them apart. Both sides have to keep that order.
    if (!fromDevice) {
        QString error;
        const QByteArray command =
            MixerLine::setText(pathPrefix() + ".instrument",
                               InstrumentBase::typeKey(instrumentType) + QLatin1Char(':') +
                                   InstrumentBase::instrumentKey(instrument),
                               &error);
        if (!command.isEmpty()) {
            appendCommand(command);
        }
    }
    // The user's choice folds the strip back to its normal view; the mixer's report (a re-read of
    // its values among them) shows an empty strip and leaves whatever the user has open.
    if (!fromDevice || isEmpty()) {
        setChannelView(ChannelInfo::NormalView);
    }
    emit instrumentChanged();
}

void MixerChModel::setInstrumentType(int instrumentType, bool)
{
    m_instrumentType = instrumentType;
    m_preset->setInstrumentType(instrumentType);
}

// Listens to reports for all channels and acts on those for its own index, and then as an input
// channel alone; an effects return with the same index ignores them. "Others:LineIN" is split into
// the type Others and the instrument LineIN.
void MixerChModel::onSetInstrumentTextFromDevice(int index, const QString& instrumentText)
{
    if (index != channelIndex() || channelType() != ChannelInfo::InputChannel) {
        return;
    }
    // An empty text means the channel has no instrument on the mixer, so the host takes the strip
    // away. Nothing may touch the strip after removeAt, hence the direct return.
    if (instrumentText.isEmpty()) {
        if (m_host) {
            m_host->removeAt(this, true, false);
        }
        return;
    }
    const QStringList parts = instrumentText.split(QLatin1Char(':'));
    if (parts.size() < 2) {
        qCWarning(lcMixer).noquote()
            << QStringLiteral("The mixer reported the instrument \"%1\" of channel %2 without a "
                              "type; the channel keeps its own.")
                   .arg(instrumentText.left(80))
                   .arg(index);
        return;
    }
    // Looks the word up in the named enum of InstrumentBase. A word that the enum lacks gives -1,
    // which finds no catalogue entry in setInstrument.
    const auto value = [](const char* enumName, const QString& key) {
        const QMetaObject& meta = InstrumentBase::staticMetaObject;
        const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator(enumName));
        return e.keyToValue(key.toLatin1().constData());
    };
    setInstrument(value("Instrument", parts.at(1)), value("InstrumentType", parts.at(0)), true, false);
}

// Sends an empty instrument text, the same form that onSetInstrumentTextFromDevice reads as a
// channel without an instrument.
void MixerChModel::resetInstrumentInDevice()
{
    appendCommand(MixerLine::command(MixerWord::SetText, {pathPrefix() + ".instrument", {}}));
}

// The group number is kept and announced here but not sent to the mixer, and fromDevice is
// ignored. The value -1 stands for no group.
void MixerChModel::setGroup(int val, bool, bool fromCache)
{
    if (!fromCache && val == m_group) {
        return;
    }
    m_group = val;
    emit groupChanged();
    // A channel without an instrument that joins a group becomes a line input; the
    // group's own master strip stands for no input of the mixer.
    if (val != -1 && m_instrument == InstrumentBase::UnKnown && channelState() != ChannelInfo::GroupMaster) {
        setInstrument(InstrumentBase::LineIN, InstrumentBase::Others);
    }
}

void MixerChModel::setStereoIndex(int val, bool fromDevice, bool fromCache)
{
    if (change(m_stereoIndex, val, fromDevice, fromCache, "stereoIndex")) {
        emit stereoIndexChanged(val);
    }
}

// The second channel of a pair becomes a line input when it has no instrument, so that it does not
// stay an empty strip. The pair's master is left as it is, and -1 ends the pairing without
// touching the instrument.
void MixerChModel::setPairId(int pairID, bool isPairMaster)
{
    m_pairId = pairID;
    if (pairID != -1 && !isPairMaster && m_instrument == InstrumentBase::UnKnown) {
        setInstrument(InstrumentBase::LineIN, InstrumentBase::Others);
    }
}

void MixerChModel::setDeviceId(const QString& deviceId)
{
    if (deviceId != m_deviceId) {
        m_deviceId = deviceId;
        emit deviceIdChanged(deviceId);
    }
}

void MixerChModel::setIoNexaDevice(bool ioNexaDevice)
{
    if (ioNexaDevice != m_ioNexaDevice) {
        m_ioNexaDevice = ioNexaDevice;
        emit ioNexaDeviceChanged(ioNexaDevice);
    }
}

void MixerChModel::setSelected(bool selected)
{
    // Set before the signals, because the colours are worked out from selected() when a listener
    // asks for them.
    ChModel::setSelected(selected);
    emit bgndColorChanged();
    emit borderColorChanged();
    emit auxVisibleChanged();
    // The parts of a kit show whether their parent is selected, and they hold no connection to it,
    // so the parent announces the change on their behalf.
    if (isParent()) {
        for (MixerChModel* child : children()) {
            emit child->parentSelectedChanged();
        }
    }
}

namespace {

// The flags the screens keep: stored and announced on every write.
template <typename Signal>
void keepFlag(MixerChModel* strip, bool& stored, bool val, Signal signal)
{
    stored = val;
    emit(strip->*signal)();
}

const QmlColors& palette()
{
    // Stands in when qmlColors is null, so the colour getters work without the application's
    // palette.
    static const QmlColors fallback;
    return qmlColors ? *qmlColors : fallback;
}

} // namespace

void MixerChModel::setHasMonitor(bool val)
{
    keepFlag(this, m_hasMonitor, val, &MixerChModel::hasMonitorChanged);
}

void MixerChModel::setShowControls(bool val)
{
    keepFlag(this, m_showControls, val, &MixerChModel::showControlsChanged);
}

void MixerChModel::setIsVisible(bool val)
{
    keepFlag(this, m_isVisible, val, &MixerChModel::isVisibleChanged);
}

void MixerChModel::setAuxSendPost(bool val)
{
    keepFlag(this, m_auxSendPost, val, &MixerChModel::auxSendPostChanged);
}

void MixerChModel::setIsExpanded(bool val)
{
    keepFlag(this, m_isExpanded, val, &MixerChModel::isExpandedChanged);
}

void MixerChModel::setGRatio(double gRatio)
{
    if (!sameValue(m_gRatio, gRatio)) {
        m_gRatio = gRatio;
        emit gRatioChanged(gRatio);
    }
}

// A range test on the enum: the drum instruments have to stay in one unbroken run from Kick to
// Overhead, and a value inserted between them counts as a drum.
bool MixerChModel::isDrumKit() const
{
    return m_instrument >= InstrumentBase::Kick && m_instrument <= InstrumentBase::Overhead;
}

// The link is a key and the strip is searched for on each call, so a parent that has been removed
// gives null and leaves no stale pointer behind. The cost is a walk through the host's inputs.
MixerChModel* MixerChModel::parentStrip() const
{
    if (m_parentKey.isNull() || !m_host) {
        return nullptr;
    }
    for (int i = 0; i < m_host->numInputs(); ++i) {
        MixerChModel* strip = m_host->getChModel(i);
        if (strip && strip->key() == m_parentKey) {
            return strip;
        }
    }
    return nullptr;
}

// The reverse search: collects the strips whose parent key is this strip's key, in channel order.
// Empty without a host. isParent, and through it setSelected, repeats this walk on each call.
QList<MixerChModel*> MixerChModel::children() const
{
    QList<MixerChModel*> parts;
    for (int i = 0; m_host && i < m_host->numInputs(); ++i) {
        MixerChModel* strip = m_host->getChModel(i);
        if (strip && strip->parentKey() == m_key) {
            parts.append(strip);
        }
    }
    return parts;
}

bool MixerChModel::isParent() const
{
    return !children().isEmpty();
}

bool MixerChModel::parentSelected() const
{
    const MixerChModel* kit = parentStrip();
    return kit && kit->selected();
}

QColor MixerChModel::bgndColor() const
{
    return selected() ? palette().gray45 : palette().gray34;
}

QColor MixerChModel::borderColor() const
{
    return selected() && m_host && m_host->editMixer() ? palette().gray100 : palette().gray41;
}

bool MixerChModel::userNameVisible() const
{
    return (m_host && m_host->editMixer()) || !m_userName.isEmpty();
}

// A strip without a host shows its fader. In groups mode none does, and in edit mode the fader
// gives way on a selected strip and on the parts of a selected kit.
bool MixerChModel::showFader() const
{
    if (!m_host) {
        return true;
    }
    if (m_host->inGroupsMode()) {
        return false;
    }
    return !(m_host->editMixer() && (selected() || parentSelected()));
}

void MixerChModel::setSelectedforGrouping(bool selected)
{
    // The guard matters for the host's count, which moves by one for each real change: selecting a
    // strip twice must not count it twice, and deselecting one that was never selected must not
    // take one off.
    if (selected == m_selectedforGrouping) {
        return;
    }
    m_selectedforGrouping = selected;
    if (m_host) {
        m_host->changeSelectedChannelCount(selected ? 1 : -1);
    }
    emit selectedforGroupingChanged(selected);
}

// An equal name is dropped unless it comes from a load. The name is stored before the signal, and
// later list changes look the index up from it.
void MixerChModel::setPresetName(const QString& val, bool fromCache)
{
    if (val == m_presetName && !fromCache) {
        return;
    }
    m_presetName = val;
    emit presetNameChanged(val);
    record(fromCache, "presetName", val);
}

void MixerChModel::setIsFactoryPreset(bool val, bool fromCache)
{
    m_isFactoryPreset = val;
    emit isFactoryPresetChanged(val);
    record(fromCache, "isFactoryPreset", val);
}

void MixerChModel::setSelectedPresetIndex(int val, bool fromCache)
{
    m_selectedPresetIndex = val;
    emit selectedPresetIndexChanged(val);
    record(fromCache, "selectedPresetIndex", val);
}

void MixerChModel::setPresetIndex()
{
    setSelectedPresetIndex(m_preset->getPresetIndexforPresetName(m_presetName), false);
}

// Steps back through the names and wraps round. With A, B and C, B leads to A and A leads to C; a
// current name that is not in the list (-1) leads to the last one as well. The new name is not set
// here: it shows when the loaded preset calls showOn.
void MixerChModel::setPrevPreset()
{
    const QStringList names = m_preset->presetNameList();
    if (names.isEmpty()) {
        return;
    }
    const int at = names.indexOf(m_presetName);
    m_preset->loadPreset(names.at(at <= 0 ? names.size() - 1 : at - 1));
}

// The mirror of setPrevPreset: from C, or from a name that is not in the list, it goes to the
// first.
void MixerChModel::setNextPreset()
{
    const QStringList names = m_preset->presetNameList();
    if (names.isEmpty()) {
        return;
    }
    const int at = names.indexOf(m_presetName);
    m_preset->loadPreset(names.at(at < 0 || at + 1 >= names.size() ? 0 : at + 1));
}

void MixerChModel::clearSelectionAndGroup()
{
    setSelectedforGrouping(false);
    setIoNexaDevice(false);
    // Group -1 cannot trigger setGroup's change to a line input, so an emptied strip stays empty.
    setGroup(-1);
}

// Empties the strip, with the two flags deciding who else forgets it: removeChannelInstrument
// sends the mixer an empty instrument text, and removeChannelPreset has the host drop the data
// stored for this channel index. The instrument goes first, so the steps after it see a strip
// without one.
void MixerChModel::deleteChannel(bool removeChannelPreset, bool removeChannelInstrument)
{
    m_instrument = InstrumentBase::UnKnown;
    setDeviceId(QString());
    setChannelView(ChannelInfo::EmptyView);
    setUserName(QString());
    setTypeName(QString());
    clearSelectionAndGroup();
    if (removeChannelInstrument) {
        resetInstrumentInDevice();
    }
    if (removeChannelPreset && m_host) {
        m_host->removeChannelInstrumentPresetData(channelIndex());
    }
}

// Nothing of the system the strip served before stays: a system that starts next (new,
// loaded or received from the mixer) shows none of its instrument, picture or preset. The
// mixer never reports the preset name, so a received system would keep it for good. Nothing
// is recorded: the system folder is not the new system's yet.
void MixerChModel::initChannel()
{
    if (m_instrument != InstrumentBase::UnKnown) {
        m_instrument = InstrumentBase::UnKnown;
        emit instrumentChanged();
    }
    setDeviceId(QString());
    setChannelView(ChannelInfo::EmptyView);
    setChannelType(ChannelInfo::InputChannel);
    setChannelState(ChannelInfo::Normal);
    setTypeName(QString());
    setImageSource(QString());
    setColorCoding(QStringLiteral("#FFFFFF"));
    setPresetName(QString(), true);
    setIsFactoryPreset(false, true);
    setSelectedPresetIndex(-1, true);
    clearSelectionAndGroup();
    m_pairId = -1;
    setStereoIndex(-1);
}

// Mostly passes fromDevice false and fromCache true, so the mixer gets each neutral value even if
// the strip already shows it, and the record stays untouched. The name is the exception: an
// unchanged one is skipped and a changed one recorded.
void MixerChModel::resetSettings()
{
    static constexpr double RivocResetPreamp = 0.09523809524;
    const int auxes = m_host ? m_host->numAux() : 0;
    // The preamp starts at a different position for each scale: 0.0952 times 64 is 6.1, index 6,
    // which reads "+0 dB" on RivoC, while 0.0 is the bottom, -40 dB, on the others.
    setInputGain(m_host && m_host->rivo() == IStripHost::RivoC ? RivocResetPreamp : 0.0, false, true);
    resetInstrumentInDevice();
    setStereoIndex(-1, false, true);
    setGain(0.0, false, true);
    setPan(0.5, false, true);
    setMute(false, false, true);
    setSolo(false, false, true);
    setUserName(QString(), false, false);
    setPhantom(false, false, true);
    for (int k = 0; k < auxes; ++k) {
        setAuxSendGain(k, 0.0, false, true);
        // With fromDevice true the two switches are stored on the strip without a command, unlike
        // the send level above.
        setAuxSendMute(k, false, true, false);
        setAuxSendPrePost(k, false, true, false);
    }
    setFxReverb(0.0, false, true);
    setFxReverbMute(false, false, true);
    setFxDelay(0.0, false, true);
    setFxDelayMute(false, false, true);
    setFxChorus(0.0, false, true);
    setFxChorusMute(false, false, true);
    setFxRoom(0.0, false, true);
    setFxRoomMute(false, false, true);
}

// The bypass is stored at once; fromCache does not let an equal value through.
void MixerChModel::setEqBypass(bool val, bool fromDevice, bool)
{
    if (change(m_eqBypass, val, fromDevice, false, "eq.bypass")) {
        emit eqBypassChanged(val);
    }
}

namespace {

// The word of a band in the mixer's paths. Frequencies name the filters; gain and Q are
// sent under "b" and the band's number for every band.
QByteArray eqBandWord(int band, const QString& key)
{
    static const char* const FreqWords[] = {"b1", "b2", "b3", "b4", "hpf", "lpf"};
    // Band 4 with "freq" gives "hpf", so setEqValue sends "eq.hpf.freq"; the same band with "gain"
    // gives "b5". The array's order is the band numbering used by resetEq.
    if (key == QLatin1String("freq") && band >= 0 && band < int(std::size(FreqWords))) {
        return FreqWords[band];
    }
    return "b" + QByteArray::number(band + 1);
}

const QString EqFreqKey = QStringLiteral("freq");
const QString EqGainKey = QStringLiteral("gain");
const QString EqQKey = QStringLiteral("q");

} // namespace

// A band or key that was never set reads 0.0, and asking does not add it. eqParams differs here:
// its fallback for Q is 1.0.
double MixerChModel::eqValue(int band, const QString& key) const
{
    const auto entry = m_eqBands.find(band);
    return entry == m_eqBands.end() ? 0.0 : (*entry)[key];
}

void MixerChModel::setEqValue(int band, const QString& key, double val, bool fromDevice, bool fromCache)
{
    const QByteArray word = "eq." + eqBandWord(band, key) + '.' + key.toLatin1();
    val = received(word, val, fromDevice);
    // The first value of a band passes even when it is 0.0, which eqValue also returns for a
    // missing band. Without the contains test, a high-pass set to 0.0 on a fresh strip would never
    // be sent.
    if (m_eqBands.contains(band) && !fromCache && sameValue(eqValue(band, key), val)) {
        return;
    }
    if (!fromDevice) {
        sendNumber(word, val);
    }
    m_eqBands[band][key] = val;
    emit eqValueChanged(band, key, val, fromDevice);
}

void MixerChModel::setEqFreq(int band, double val, bool fromDevice, bool fromCache)
{
    setEqValue(band, EqFreqKey, val, fromDevice, fromCache);
}

void MixerChModel::setEqGain(int band, double val, bool fromDevice, bool fromCache)
{
    setEqValue(band, EqGainKey, val, fromDevice, fromCache);
}

void MixerChModel::setEqQ(int band, double val, bool fromDevice, bool fromCache)
{
    setEqValue(band, EqQKey, val, fromDevice, fromCache);
}

double MixerChModel::eqFreq(int band) const
{
    return eqValue(band, EqFreqKey);
}

double MixerChModel::eqGain(int band) const
{
    return eqValue(band, EqGainKey);
}

double MixerChModel::eqQ(int band) const
{
    return eqValue(band, EqQKey);
}

double MixerChModel::eqParams(int band, const QString& param) const
{
    const auto entry = m_eqBands.constFind(band);
    if (entry != m_eqBands.constEnd()) {
        const auto value = entry->constFind(param);
        if (value != entry->constEnd()) {
            return *value;
        }
    }
    return param == EqQKey ? 1.0 : 0.0;
}

// The positions follow ln(f / 20) / ln(22050 / 20): for 200 Hz that is 2.3026 / 7.0053 = 0.3287.
// The high-pass goes to the bottom of the scale and the low-pass to the top, the latter for RivoC
// inputs and not for effects returns.
void MixerChModel::resetEq()
{
    // Band positions on the screens' frequency scale: 200 Hz, 1 kHz, 4 kHz and 10 kHz.
    static constexpr double BandFreqs[] = {0.328690190172717, 0.5584347738229478, 0.7563259868679201,
                                           0.8871249639956648};
    static constexpr double BandQ = 0.5252185346943057;
    static constexpr double FlatGain = 0.5;
    static constexpr int HighPass = 4;
    static constexpr int LowPass = 5;

    setEqBypass(false);
    for (int band = 0; band < 4; ++band) {
        setEqFreq(band, BandFreqs[band]);
    }
    setEqFreq(HighPass, 0.0);
    if (m_host && m_host->rivo() == IStripHost::RivoC && channelType() != ChannelInfo::FxRetunsChannel) {
        setEqFreq(LowPass, 1.0);
    }
    for (int band = 0; band < 4; ++band) {
        setEqQ(band, BandQ);
        setEqGain(band, FlatGain);
    }
}

// Sets the gate and the compressor to fixed positions on their controls' scales, sent through the
// usual setters. The gate's bypass is switched off, while the compressor's bypass keeps its state.
void MixerChModel::resetDynamics()
{
    setGateThreshold(0.0);
    setGateAttack(0.0);
    setGateHold(0.30424);
    setGateRelease(0.31507);
    setGateDepth(0.0);
    setGateBypass(false);
    setDynThreshold(0.875);
    setDynRatio(1.0);
    setDynGain(0.3333);
    setDynAttack(0.34375);
    setDynRelease(0.48876);
    setDynSoftKnee(false);
}

namespace {

// The equaliser's bands: b1-b4, the high-pass and the low-pass filter.
constexpr int EqBandCount = 6;

// The strip's switches and levels besides the equaliser's bands that the screens show, under the
// words the strip sends them with (the channel preset's keys without their leading point), with
// the value each shows.
struct ShownControl
{
    // The word has to match the one the control's setter sends, and with a point in front the key
    // in the preset's JSON; a differing spelling makes the control be passed over silently.
    const char* word;
    double (*shown)(const MixerChModel& strip);
};

// The lambdas capture nothing, so they convert to plain function pointers; switches are widened to
// double, 1 for on.
const ShownControl ShownControls[] = {
    {"eq.bypass", [](const MixerChModel& s) { return double(s.eqBypass()); }},
    {"dyn.threshold", [](const MixerChModel& s) { return s.dynThreshold(); }},
    {"dyn.ratio", [](const MixerChModel& s) { return s.dynRatio(); }},
    {"dyn.attack", [](const MixerChModel& s) { return s.dynAttack(); }},
    {"dyn.release", [](const MixerChModel& s) { return s.dynRelease(); }},
    {"dyn.outgain", [](const MixerChModel& s) { return s.dynGain(); }},
    {"dyn.softknee", [](const MixerChModel& s) { return double(s.dynSoftKnee()); }},
    {"gate.bypass", [](const MixerChModel& s) { return double(s.gateBypass()); }},
    {"gate.thresh", [](const MixerChModel& s) { return s.gateThreshold(); }},
    {"gate.attack", [](const MixerChModel& s) { return s.gateAttack(); }},
    {"gate.hold", [](const MixerChModel& s) { return s.gateHold(); }},
    {"gate.release", [](const MixerChModel& s) { return s.gateRelease(); }},
    {"gate.depth", [](const MixerChModel& s) { return s.gateDepth(); }},
};

} // namespace

// Covers the keys that the channel preset holds with a null value, for which it has nothing to
// send. With ".eq.b1.gain" null and ".dyn.ratio" 0.4, the strip sends its own band 1 gain and
// leaves the ratio to the preset. Keys absent from the preset are left out. Without a link there
// is nobody to send to.
void MixerChModel::sendShownWherePresetEmpty()
{
    if (!modelLink()) {
        return;
    }
    // Every strip's channel preset is the one joinModel makes.
    auto* preset = static_cast<StripPreset*>(m_preset);
    // A copy taken once: the loops test the preset as it stood at the start, whatever
    // stripSendsForEmpty does to it meanwhile.
    const QJsonObject values = preset->presetJsonData();
    const auto sendShown = [&](const QByteArray& word, double shown) {
        const QString key = QLatin1Char('.') + QString::fromLatin1(word);
        if (values.contains(key) && values.value(key).isNull()) {
            preset->stripSendsForEmpty(key, shown);
            sendNumber(word, shown);
        }
    };
    for (int band = 0; band < EqBandCount; ++band) {
        for (const QString& key : {EqFreqKey, EqGainKey, EqQKey}) {
            sendShown("eq." + eqBandWord(band, key) + '.' + key.toLatin1(), eqValue(band, key));
        }
    }
    for (const ShownControl& control : ShownControls) {
        sendShown(control.word, control.shown(*this));
    }
}

// The value is kept by the CompressorModel; the strip adds its own signal for those who listen to
// the strip. The other compressor setters work alike.
void MixerChModel::setDynBypass(bool val, bool fromDevice, bool fromCache)
{
    if (changeDynamics(val, fromDevice, fromCache, &CompressorModel::isBypassed,
                       &CompressorModel::setIsBypassed, "dyn.bypass")) {
        emit dynBypassChanged(val);
    }
}

void MixerChModel::setDynThreshold(double val, bool fromDevice, bool fromCache)
{
    if (changeDynamics(val, fromDevice, fromCache, &CompressorModel::threshold,
                       &CompressorModel::setThreshold, "dyn.threshold")) {
        emit dynThresholdChanged(val);
    }
}

void MixerChModel::setDynRatio(double val, bool fromDevice, bool fromCache)
{
    if (changeDynamics(val, fromDevice, fromCache, &CompressorModel::normRatio,
                       &CompressorModel::setNormRatio, "dyn.ratio")) {
        emit dynRatioChanged(val);
    }
}

// Has no signal of the strip's own: listeners have to follow gateLvlChanged on the compressor
// model.
void MixerChModel::setDynGateLvl(double val, bool fromDevice, bool fromCache)
{
    changeDynamics(val, fromDevice, fromCache, &CompressorModel::gateLvl, &CompressorModel::setGateLvl,
                   "dyn.gate");
}

void MixerChModel::setDynAttack(double val, bool fromDevice, bool fromCache)
{
    if (changeDynamics(val, fromDevice, fromCache, &CompressorModel::attack, &CompressorModel::setAttack,
                       "dyn.attack")) {
        emit dynAttackChanged(val);
    }
}

void MixerChModel::setDynRelease(double val, bool fromDevice, bool fromCache)
{
    if (changeDynamics(val, fromDevice, fromCache, &CompressorModel::release, &CompressorModel::setRelease,
                       "dyn.release")) {
        emit dynReleaseChanged(val);
    }
}

void MixerChModel::setDynGain(double val, bool fromDevice, bool fromCache)
{
    if (changeDynamics(val, fromDevice, fromCache, &CompressorModel::gain, &CompressorModel::setGain,
                       "dyn.outgain")) {
        emit dynGainChanged(val);
    }
}

void MixerChModel::setDynSoftKnee(bool val, bool fromDevice, bool fromCache)
{
    if (changeDynamics(val, fromDevice, fromCache, &CompressorModel::softKnee, &CompressorModel::setSoftKnee,
                       "dyn.softknee")) {
        emit dynSoftKneeChanged(val);
    }
}

void MixerChModel::setGateBypass(bool val, bool fromDevice, bool fromCache)
{
    changeGate(m_gate.bypass, val, fromDevice, fromCache, "gate.bypass", &MixerChModel::gateBypassChanged);
}

// The word is "gate.thresh", shorter than the method's name, and ShownControls repeats it.
void MixerChModel::setGateThreshold(double val, bool fromDevice, bool fromCache)
{
    changeGate(m_gate.threshold, val, fromDevice, fromCache, "gate.thresh",
               &MixerChModel::gateThresholdChanged);
}

void MixerChModel::setGateAttack(double val, bool fromDevice, bool fromCache)
{
    changeGate(m_gate.attack, val, fromDevice, fromCache, "gate.attack", &MixerChModel::gateAttackChanged);
}

void MixerChModel::setGateRelease(double val, bool fromDevice, bool fromCache)
{
    changeGate(m_gate.release, val, fromDevice, fromCache, "gate.release", &MixerChModel::gateReleaseChanged);
}

void MixerChModel::setGateHold(double val, bool fromDevice, bool fromCache)
{
    changeGate(m_gate.hold, val, fromDevice, fromCache, "gate.hold", &MixerChModel::gateHoldChanged);
}

void MixerChModel::setGateDepth(double val, bool fromDevice, bool fromCache)
{
    changeGate(m_gate.depth, val, fromDevice, fromCache, "gate.depth", &MixerChModel::gateDepthChanged);
}

// The mixer gets the word behind "deesser.", while dsValueChanged carries it bare: a new ratio
// goes out as "deesser.ratio" and is announced as "ratio". One signal serves all the values, with
// fromDevice telling listeners where the change came from.
void MixerChModel::setDeEsserValue(double& stored, double val, bool fromDevice, bool fromCache,
                                   const char* word)
{
    if (change(stored, val, fromDevice, fromCache, QByteArray("deesser.") + word)) {
        emit dsValueChanged(QString::fromLatin1(word), val, fromDevice);
    }
}

void MixerChModel::setDSThreshold(double val, bool fromDevice, bool fromCache)
{
    setDeEsserValue(m_deEsser.threshold, val, fromDevice, fromCache, "threshold");
}

void MixerChModel::setDSFreq(double val, bool fromDevice, bool fromCache)
{
    setDeEsserValue(m_deEsser.freq, val, fromDevice, fromCache, "freq");
}

void MixerChModel::setDSRatio(double val, bool fromDevice, bool fromCache)
{
    setDeEsserValue(m_deEsser.ratio, val, fromDevice, fromCache, "ratio");
}

// Stored and announced before it is sent.
void MixerChModel::setDSEnabled(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == m_deEsser.enabled) {
        return;
    }
    m_deEsser.enabled = val;
    emit dsEnabledChanged(val);
    if (!fromDevice) {
        sendNumber("deesser.enabled", val ? 1 : 0);
    }
    // The switch is also announced in the common form, as 1.0 or 0.0 under "enabled", for
    // listeners that follow dsValueChanged alone.
    emit dsValueChanged(QStringLiteral("enabled"), val ? 1.0 : 0.0, fromDevice);
}

namespace {

// The four effects sends: reverb, delay, chorus and room.
const char* const FxSendLevelKeys[4] = {"fxReverb", "fxDelay", "fxChorus", "fxRoom"};
// The position in both tables is the effect's number in the mixer's path: 2 is the chorus, sent as
// "fx.2.mute" and recorded as "fxChorusMute".
const char* const FxSendMuteKeys[4] = {"fxReverbMute", "fxDelayMute", "fxChorusMute", "fxRoomMute"};

} // namespace

// Has to run after the value is stored, since the room signals read it back and the others carry
// none. A value from the mixer raises a second, "dev" signal as well, which lets listeners tell a
// report from a user's change.
void MixerChModel::announceFxSend(int engine, bool mute, bool fromDevice)
{
    using Signal = void (MixerChModel::*)();
    struct Signals
    {
        Signal level, mute, devLevel, devMute;
    };
    // Ordered by engine number, 0 to 2. Number 3 is handled before the table is indexed, as it
    // would lie past the end.
    static constexpr Signals Engines[3] = {
        {&MixerChModel::fxReverbChanged, &MixerChModel::fxReverbMuteChanged,
         &MixerChModel::devFxReverbChanged, &MixerChModel::devFxReverbMuteChanged},
        {&MixerChModel::fxDelayChanged, &MixerChModel::fxDelayMuteChanged, &MixerChModel::devFxDelayChanged,
         &MixerChModel::devFxDelayMuteChanged},
        {&MixerChModel::fxChorusChanged, &MixerChModel::fxChorusMuteChanged,
         &MixerChModel::devFxChorusChanged, &MixerChModel::devFxChorusMuteChanged},
    };
    // The room send's signals carry the value and have no mixer form.
    if (engine == 3) {
        if (mute) {
            emit fxRoomMuteChanged(fxRoomMute());
        } else {
            emit fxRoomChanged(fxRoom());
        }
        return;
    }
    const Signals& send = Engines[engine];
    emit(this->*(mute ? send.mute : send.level))();
    if (fromDevice) {
        emit(this->*(mute ? send.devMute : send.devLevel))();
    }
}

// The engine has to be 0 to 3, because it indexes the arrays unchecked; the wrappers below pass
// constants. setFxChorus(0.4) on channel 1 sends "i.1.fx.2.value", emits fxChorusChanged and
// records "fxChorus".
void MixerChModel::setFxSend(int engine, double val, bool fromDevice, bool fromCache)
{
    const std::size_t e = std::size_t(engine);
    if (change(m_fxLevel[e], val, fromDevice, fromCache, "fx." + QByteArray::number(engine) + ".value")) {
        announceFxSend(engine, false, fromDevice);
        record(fromCache, FxSendLevelKeys[e], val);
    }
}

void MixerChModel::setFxSendMute(int engine, bool val, bool fromDevice, bool fromCache)
{
    const std::size_t e = std::size_t(engine);
    if (change(m_fxMute[e], val, fromDevice, fromCache, "fx." + QByteArray::number(engine) + ".mute")) {
        announceFxSend(engine, true, fromDevice);
        record(fromCache, FxSendMuteKeys[e], val);
    }
}

void MixerChModel::setFxReverb(double val, bool fromDevice, bool fromCache)
{
    setFxSend(0, val, fromDevice, fromCache);
}

void MixerChModel::setFxDelay(double val, bool fromDevice, bool fromCache)
{
    setFxSend(1, val, fromDevice, fromCache);
}

void MixerChModel::setFxChorus(double val, bool fromDevice, bool fromCache)
{
    setFxSend(2, val, fromDevice, fromCache);
}

void MixerChModel::setFxRoom(double val, bool fromDevice, bool fromCache)
{
    setFxSend(3, val, fromDevice, fromCache);
}

void MixerChModel::setFxReverbMute(bool val, bool fromDevice, bool fromCache)
{
    setFxSendMute(0, val, fromDevice, fromCache);
}

void MixerChModel::setFxDelayMute(bool val, bool fromDevice, bool fromCache)
{
    setFxSendMute(1, val, fromDevice, fromCache);
}

void MixerChModel::setFxChorusMute(bool val, bool fromDevice, bool fromCache)
{
    setFxSendMute(2, val, fromDevice, fromCache);
}

void MixerChModel::setFxRoomMute(bool val, bool fromDevice, bool fromCache)
{
    setFxSendMute(3, val, fromDevice, fromCache);
}

// The QML engine calls this after creating the object and before setting its properties. The strip
// looks for "mixerModel" in its context and joins it; a strip made with a host, or in a context
// without that model, stays as it is.
void MixerChModel::classBegin()
{
    const QQmlContext* context = qmlContext(this);
    auto* host = context ? qobject_cast<IStripHost*>(
                               context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>())
                         : nullptr;
    if (m_host || !host) {
        return;
    }
    // The model is the parent unless the scene has named one; the presets made for no model give
    // way to the model's, the meters move to its store under the strip and index they have.
    if (!parent()) {
        setParent(host->owner());
    }
    // Set before joinModel connects onMixerModelChanged, which uses m_host without a test.
    m_host = host;
    // The old presets' connections go with them, so setPresetIndex is not called twice for one
    // change of the list.
    delete m_preset;
    delete m_eqPreset;
    delete m_dynPreset;
    const MeterId meters = meterId(MeterId::Pre);
    joinModel(host, meters.strip(), meters.index());
}

} // namespace Nestra
