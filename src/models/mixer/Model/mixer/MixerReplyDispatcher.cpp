/*
 * Turns each reply of the mixer, already parsed, into a model change or a signal of the engine.
 * Replies for lists, presets, USB and the player's files go out at once through the engine's
 * announce. Value lines are queued with toModels, and there the echo rule decides whether the
 * models, the session or neither hears of them. Strip values then find their setter in a table
 * keyed by parameter, while meter frames skip the rule and are written byte by byte into the meter
 * store. The queued calls share the echo rule and the session's record, so the result depends on
 * their running in arrival order.
 */
#include "Model/mixer/MixerReplyDispatcher.h"

#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerLine.h"
#include "Model/mixer/IReportedSession.h"
#include "Model/mixer/IStripHost.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerLog.h"
#include "Model/parameters/CompressorModel.h"
#include "Model/parameters/MeterStore.h"
#include "SafeFileName.h"

#include <QtDebug>

#include <map>
#include <variant>

namespace Nestra {

namespace {

using Param = MixerStripUpdate::Param;
using Notice = MixerStripUpdate::Notice;
using Record = MixerMeterFrame::Record;

// The strip setters the mixer's values go to, by the kind of value they take.
using RealSetter = void (MixerChModel::*)(double, bool, bool);
using SwitchSetter = void (MixerChModel::*)(bool, bool, bool);
using SlotRealSetter = void (MixerChModel::*)(int, double, bool, bool);
using SlotSwitchSetter = void (MixerChModel::*)(int, bool, bool, bool);
using Setter = std::variant<RealSetter, SwitchSetter, SlotRealSetter, SlotSwitchSetter>;

// The table is built on the first call and shared by later ones. A parameter missing here is not
// an error: set() tries its own short list of special cases next.
const std::map<Param, Setter>& setters()
{
    // The wrapper type does two jobs: it picks the matching overload of the member function, and
    // it becomes the variant's alternative, which decides the fields of the update that are read.
    // EqGain as a SlotRealSetter, for example, reads slot and real, while Mute as a SwitchSetter
    // reads only on. A new entry must therefore use the type that fits the field the parser fills
    // for that parameter.
    static const std::map<Param, Setter> table = {
        {Param::Gain, RealSetter(&MixerChModel::setGain)},
        {Param::Pan, RealSetter(&MixerChModel::setPan)},
        {Param::InputGain, RealSetter(&MixerChModel::setInputGain)},
        {Param::Mute, SwitchSetter(&MixerChModel::setMute)},
        {Param::Solo, SwitchSetter(&MixerChModel::setSolo)},
        {Param::Phantom, SwitchSetter(&MixerChModel::setPhantom)},
        {Param::AuxSendGain, SlotRealSetter(&MixerChModel::setAuxSendGain)},
        {Param::AuxSendMute, SlotSwitchSetter(&MixerChModel::setAuxSendMute)},
        {Param::AuxSendPrePost, SlotSwitchSetter(&MixerChModel::setAuxSendPrePost)},
        {Param::EqBypass, SwitchSetter(&MixerChModel::setEqBypass)},
        {Param::EqFreq, SlotRealSetter(&MixerChModel::setEqFreq)},
        {Param::EqGain, SlotRealSetter(&MixerChModel::setEqGain)},
        {Param::EqQ, SlotRealSetter(&MixerChModel::setEqQ)},
        {Param::DynBypass, SwitchSetter(&MixerChModel::setDynBypass)},
        {Param::DynThreshold, RealSetter(&MixerChModel::setDynThreshold)},
        {Param::DynRatio, RealSetter(&MixerChModel::setDynRatio)},
        {Param::DynAttack, RealSetter(&MixerChModel::setDynAttack)},
        {Param::DynRelease, RealSetter(&MixerChModel::setDynRelease)},
        {Param::DynGain, RealSetter(&MixerChModel::setDynGain)},
        {Param::DynSoftKnee, SwitchSetter(&MixerChModel::setDynSoftKnee)},
        {Param::GateBypass, SwitchSetter(&MixerChModel::setGateBypass)},
        {Param::GateThreshold, RealSetter(&MixerChModel::setGateThreshold)},
        {Param::GateAttack, RealSetter(&MixerChModel::setGateAttack)},
        {Param::GateRelease, RealSetter(&MixerChModel::setGateRelease)},
        {Param::GateHold, RealSetter(&MixerChModel::setGateHold)},
        {Param::GateDepth, RealSetter(&MixerChModel::setGateDepth)},
        {Param::DeEsserThreshold, RealSetter(&MixerChModel::setDSThreshold)},
        {Param::DeEsserFreq, RealSetter(&MixerChModel::setDSFreq)},
        {Param::DeEsserRatio, RealSetter(&MixerChModel::setDSRatio)},
        {Param::DeEsserEnabled, SwitchSetter(&MixerChModel::setDSEnabled)},
        {Param::FxReverb, RealSetter(&MixerChModel::setFxReverb)},
        {Param::FxDelay, RealSetter(&MixerChModel::setFxDelay)},
        {Param::FxChorus, RealSetter(&MixerChModel::setFxChorus)},
        {Param::FxRoom, RealSetter(&MixerChModel::setFxRoom)},
        {Param::FxReverbMute, SwitchSetter(&MixerChModel::setFxReverbMute)},
        {Param::FxDelayMute, SwitchSetter(&MixerChModel::setFxDelayMute)},
        {Param::FxChorusMute, SwitchSetter(&MixerChModel::setFxChorusMute)},
        {Param::FxRoomMute, SwitchSetter(&MixerChModel::setFxRoomMute)},
    };
    return table;
}

// Calls the setter with fromDevice set and fromCache clear.
struct Call
{
    // set() fills these members by position, so their order matters. Both are references, which is
    // enough because the object lives only for the one std::visit.
    MixerChModel& strip;
    const MixerStripUpdate& u;

    // std::visit needs an overload for each alternative of Setter; adding a setter type to the
    // variant without one here does not compile.
    void operator()(RealSetter setter) const { (strip.*setter)(u.real, true, false); }
    void operator()(SwitchSetter setter) const { (strip.*setter)(u.on, true, false); }
    void operator()(SlotRealSetter setter) const { (strip.*setter)(u.slot, u.real, true, false); }
    void operator()(SlotSwitchSetter setter) const { (strip.*setter)(u.slot, u.on, true, false); }
};

// Puts one value into a strip. A parameter found neither in the table nor in the chain below
// leaves the strip as it is, without a message; its notice, if it has one, still goes out from
// applyStrip.
void set(MixerChModel& strip, const MixerStripUpdate& u)
{
    const auto entry = setters().find(u.param);
    if (entry != setters().end()) {
        // The visit picks the overload of Call from the alternative stored in the entry, so no
        // switch over value kinds is needed.
        std::visit(Call{strip, u}, entry->second);
    } else if (u.param == Param::UserName) {
        // Text has no alternative in Setter, so the name is handled outside the table.
        strip.setUserName(u.text, true, false);
    } else if (u.param == Param::HiZ) {
        // setHiZ, like setInvert and setMuteGroupVal below, takes no fromCache flag and so does
        // not fit the table's signatures.
        strip.setHiZ(u.on, true);
    } else if (u.param == Param::Invert) {
        strip.setInvert(u.on, true);
    } else if (u.param == Param::MuteGroup) {
        strip.setMuteGroupVal(int(u.integer), true);
    }
}

// Tells the rest of the program of a strip change through the engine's signals. The notice is
// chosen apart from the parameter, so an update may set a value, send a notice, or do both.
void announceNotice(MixerConnect& engine, int channel, const MixerStripUpdate& u)
{
    switch (u.notice) {
    case Notice::None:
        break;
    case Notice::EqParam:
        emit engine.eqParamChanged(channel, u.noticeParam, u.noticeValue, u.origin);
        break;
    case Notice::DynParam:
        emit engine.dynParamChanged(channel, u.noticeParam, u.noticeValue, u.origin);
        break;
    case Notice::GateParam:
        emit engine.gateParamChanged(channel, u.noticeParam, u.noticeValue, u.origin);
        break;
    case Notice::StereoIndex:
        // The integer field serves several purposes: here it is the stereo index, for Vca the
        // group value, and in set() the mute group. Which one is meant follows from notice and
        // param alone.
        emit engine.stereoIndexCommandRecieved(channel, int(u.integer));
        break;
    case Notice::Vca:
        emit engine.vcaCommandRecieved(channel, int(u.integer));
        break;
    case Notice::Instrument:
        emit engine.setInstrumentTextFromDevice(channel, u.text);
        break;
    }
}

// Writes the levels of a record's bytes into the strip's meters, byte i to readings[i];
// bytes the record lacks leave their meters alone.
template <std::size_t N>
void writeLevels(MeterStore& store, MeterId strip, const Record& record,
                 const MeterId::Reading (&readings)[N], int first = 0)
{
    // N comes from the braced list at the call, so the list's length sets how many bytes are read.
    // With first = 3 and two readings, bytes 3 and 4 are read.
    for (std::size_t i = 0; i < N; ++i) {
        if (const auto level = record.level(first + int(i))) {
            store.set(strip.with(readings[i]), *level);
        }
    }
}

// Gate input, compressor output and the dynamics byte, from byte `first` of a record.
void writeDynamics(MeterStore& store, MeterId strip, const Record& record, int first)
{
    // The three bytes lie side by side: with first = 3, byte 3 is the gate input, byte 4 the
    // compressor output and byte 5 the dynamics.
    writeLevels(store, strip, record, {MeterId::GateIn, MeterId::CompOut}, first);
    // One byte feeds two meters, the gain reduction and the gate's state, the latter stored as 1.0
    // or 0.0 because the store holds numbers. If the record ends before it, both keep their last
    // values.
    if (const auto dynamics = record.byte(first + 2)) {
        store.set(strip.with(MeterId::GainReduction), MixerMeterFrame::gainReduction(*dynamics));
        store.set(strip.with(MeterId::Gated), MixerMeterFrame::gated(*dynamics) ? 1.0 : 0.0);
    }
}

// The meter of what the strip sends to its selected aux, from the strip's meter `from`.
void writeAuxSend(MeterStore& store, const MixerChModel& strip, MeterId::Reading from, MeterId::Reading to)
{
    // Reads the source level back from the store, so the level must be written before this is
    // called; otherwise the send would be worked out from the frame before.
    store.set(strip.meterId(to), strip.auxSendMeter(store.value(strip.meterId(from))));
}

// A two-sided strip's records, left then right: pre, post and post-fader levels and the
// dynamics (the right record's replace the left's); the aux-send meters follow the post
// levels.
void writeSides(MeterStore& store, const MixerChModel& strip, const MixerMeterFrame& frame,
                MixerMeterFrame::Block block)
{
    using Id = MeterId;
    static constexpr Id::Reading Sides[2][3] = {{Id::PreL, Id::PostL, Id::PostFaderL},
                                                {Id::PreR, Id::PostR, Id::PostFaderR}};
    // The bound of 2 keeps side within the Sides table even if the block holds more records; a
    // block with fewer updates only the sides it has.
    for (int side = 0; side < 2 && side < frame.count(block); ++side) {
        const Record record = frame.record(block, side);
        writeLevels(store, strip.meterId(Id::Pre), record, Sides[side]);
        writeDynamics(store, strip.meterId(Id::Pre), record, 3);
    }
    // Outside the loop on purpose of both sides: the sends are worked out again even when a record
    // is absent, then from the level the store still holds.
    writeAuxSend(store, strip, Id::PostL, Id::AuxSendPostL);
    writeAuxSend(store, strip, Id::PostR, Id::AuxSendPostR);
}

} // namespace

// Keeps references only, so the engine, the strips and the session must outlive this object. The
// rule is built on the engine's lines on their way and on the same session that is told of the
// values.
MixerReplyDispatcher::MixerReplyDispatcher(MixerConnect& engine, IStripHost& strips,
                                           IReportedSession& session)
    : m_engine(engine)
    , m_strips(strips)
    , m_session(session)
    , m_rule(engine.linesOnTheirWay(), session)
{}

// The common way in for value lines: apply is run, handed to the session, or dropped, depending on
// the verdict. It may run much later than this call, so it must own copies of the values it uses.
void MixerReplyDispatcher::toModelsIfChanging(const QByteArray& path, const QByteArray& value,
                                              MixerLineOrigin origin, std::function<void()> apply)
{
    m_engine.toModels([this, path, value, origin, apply = std::move(apply)] {
        // The rule is asked inside the queued call, not before queuing, so that it judges a line
        // after the lines before it have had their effect.
        const EchoRule::Verdict verdict = m_rule.take(path, value, origin);
        if (EchoRule::changes(verdict)) {
            // The session records the value before the models take it, the same order MixerSession
            // keeps when it later takes reports it had held back.
            m_session.tookValue(path, value, origin);
            apply();
        } else if (verdict == EchoRule::Verdict::Unanswered) {
            // The session gets apply itself. While it compares a returning mixer with what it had,
            // it may keep the call and run it once the opening is over; in its other states it
            // lets the report go. Other verdicts that change nothing end here without a trace.
            m_session.reportedUntaken(path, value, apply);
        }
    });
}

void MixerReplyDispatcher::applyStrip(IStripHost& strips, MixerConnect& engine,
                                      const MixerStripUpdate& update)
{
    // The line-in strip is found by its kind, and index is not read for it; other updates find
    // their strip by index.
    MixerChModel* strip = update.strip == MixerStripUpdate::Strip::LineIn ? strips.getLineInChannel()
                                                                          : strips.getChModel(update.index);
    // Without a strip neither the value nor the notice has a target, so the whole update is
    // dropped.
    if (!strip) {
        return;
    }
    set(*strip, update);
    // The value is set first, so receivers of the notice that run at once find the strip already
    // changed. The channel number comes from the strip, which also gives line-in a number although
    // its update is not addressed by index.
    announceNotice(engine, strip->channelIndex(), update);
}

void MixerReplyDispatcher::applyMeters(IStripHost& strips, MixerConnect& engine, const MixerMeterFrame& frame)
{
    using Frame = MixerMeterFrame;
    using Id = MeterId;
    // A meter store must exist by the time frames arrive, since the pointer is followed without a
    // test.
    MeterStore& store = *strips.meterStore();
    // Each strip announces its meters once for the frame.
    const MeterStore::Batch batch(store);

    // Inputs, up to the first index without a strip.
    for (int i = 0; i < frame.count(Frame::Inputs); ++i) {
        MixerChModel* strip = strips.getChModel(i);
        if (!strip) {
            break;
        }
        const Record record = frame.record(Frame::Inputs, i);
        // An input record holds three levels in bytes 0 to 2 and the dynamics in bytes 3 to 5,
        // hence the 3 below. The aux send comes last because it reads the Post level just stored.
        writeLevels(store, strip->meterId(Id::Pre), record, {Id::Pre, Id::Post, Id::PostFader});
        writeDynamics(store, strip->meterId(Id::Pre), record, 3);
        writeAuxSend(store, *strip, Id::Post, Id::AuxSendPost);
    }

    for (int j = 0; j < frame.count(Frame::Player); ++j) {
        const Record record = frame.record(Frame::Player, j);
        // The signal needs all six values at once and the reads below follow their optionals
        // directly, so a record that is not of full size is skipped. writeSides further down still
        // takes what a partial record has.
        if (record.size() == Frame::recordSize(Frame::Player)) {
            const quint8 dynamics = *record.byte(5);
            emit engine.PlayerMetersUpdated(j, *record.level(0), *record.level(1), *record.level(2),
                                            *record.level(3), *record.level(4),
                                            Frame::gainReduction(dynamics), Frame::gated(dynamics));
        }
    }
    // The same block is used twice: the signal above carries it to listeners of the engine, and
    // this writes it to the player's strip, if there is one.
    if (MixerChModel* player = strips.getMediaPlayerChannel()) {
        writeSides(store, *player, frame, Frame::Player);
    }

    // Effects returns: post left and right, post-fader left and right, then the dynamics;
    // their aux sends follow the post-fader levels.
    emit engine.fxMeterCommands(frame.count(Frame::Effects), frame.block(Frame::Effects));
    // Returns are matched to strips by position, so the first index without a strip ends the loop,
    // as for the inputs. The signal above has carried the whole block already.
    for (int r = 0; r < frame.count(Frame::Effects); ++r) {
        MixerChModel* fx = strips.getFxChannelByIndex(r);
        if (!fx) {
            break;
        }
        const Record record = frame.record(Frame::Effects, r);
        writeLevels(store, fx->meterId(Id::Pre), record,
                    {Id::PostL, Id::PostR, Id::PostFaderL, Id::PostFaderR});
        // Four levels come first here, so the dynamics start at byte 4 and end with byte 6.
        writeDynamics(store, fx->meterId(Id::Pre), record, 4);
        writeAuxSend(store, *fx, Id::PostFaderL, Id::AuxSendPostL);
        writeAuxSend(store, *fx, Id::PostFaderR, Id::AuxSendPostR);
    }

    // Aux masters: the aux master list reads the post-fader level, the second byte of each
    // record, for the buses of the mixer.
    emit engine.auxMeterCommands(strips.numAux(), frame.block(Frame::AuxMasters));

    if (MasterChModel* master = strips.masterChModel()) {
        const Id id = master->meterId(Id::Pre);
        const Record left = frame.record(Frame::MainMaster, 0);
        writeLevels(store, id, left, {Id::PostL, Id::PostFaderL});
        // The master has two levels per side, which puts its dynamics at bytes 2 to 4. They are
        // taken from the left record alone; the right one supplies only levels.
        writeDynamics(store, id, left, 2);
        writeLevels(store, id, frame.record(Frame::MainMaster, 1), {Id::PostR, Id::PostFaderR});
    }

    if (MixerChModel* lineIn = strips.getLineInChannel()) {
        writeSides(store, *lineIn, frame, Frame::LineIn);
    }
}

void MixerReplyDispatcher::meterFrame(const QByteArray& base64)
{
    // Decoding happens here, before queuing, so the models' thread gets a ready frame and spends
    // no time on base64.
    const MixerMeterFrame frame = MixerMeterFrame::decode(base64);
    // These locals let the lambda capture the objects themselves instead of this. A reference
    // captured by reference stays bound to the object, not to the local name, so it holds after
    // this function has returned.
    IStripHost& strips = m_strips;
    MixerConnect& engine = m_engine;
    m_engine.toModels([&strips, &engine, frame] { applyMeters(strips, engine, frame); });
}

void MixerReplyDispatcher::strip(const MixerStripUpdate& update)
{
    IStripHost& strips = m_strips;
    MixerConnect& engine = m_engine;
    // The update is copied into the lambda because the parser's own object need not exist when the
    // call runs.
    toModelsIfChanging(update.path, update.value, update.origin,
                       [&strips, &engine, update] { applyStrip(strips, engine, update); });
}

void MixerReplyDispatcher::masterGain(double gain, MixerLineOrigin origin)
{
    IStripHost& strips = m_strips;
    // The parser hands over a number, but the rule and the session compare text by path, so the
    // gain is written out again in the form of a mixer line.
    toModelsIfChanging("m.mix", MixerLine::numberText(gain), origin, [&strips, gain] {
        // The master is looked up when the call runs, not when it is queued. If there is none,
        // nothing is set, though the session has already recorded the value.
        if (MasterChModel* master = strips.masterChModel()) {
            master->setGain(gain, true, false);
        }
    });
}

void MixerReplyDispatcher::masterMuteAll(quint64 mask, MixerLineOrigin origin)
{
    IStripHost& strips = m_strips;
    // The mask is spelled in decimal for the rule: a mask with bits 0 and 2 set is 5 and becomes
    // "5". The model gets the full 64-bit number.
    toModelsIfChanging("mgmask", QByteArray::number(mask), origin, [&strips, mask] {
        if (MasterChModel* master = strips.masterChModel()) {
            master->setMuteAll(mask, true);
        }
    });
}

void MixerReplyDispatcher::ioNexaDevice(int channel, const QString& deviceId)
{
    // The id names the device's settings file later on.
    if (!SafeFileName::isSafe(deviceId)) {
        // The test comes before queuing, so a refused id reaches neither the strips nor the
        // models' thread; only the log shows it.
        qCWarning(lcMixer).noquote()
            << QStringLiteral("The mixer announced an I/O device on channel %1 with the id \"%2\", "
                              "which is not a plain name; ignored")
                   .arg(channel)
                   .arg(deviceId);
        return;
    }
    IStripHost& strips = m_strips;
    // This report has no path and no origin, so it goes to the strips without asking the echo
    // rule.
    m_engine.toModels([&strips, channel, deviceId] { strips.ioNexaDeviceReported(channel, deviceId); });
}

void MixerReplyDispatcher::presetNameList(const QString& kind, const QStringList& names)
{
    m_engine.announce(&MixerConnect::presetNameList, kind, names);
}

void MixerReplyDispatcher::presetData(PresetData kind, const QString& name, const QString& json, bool factory)
{
    // Only the signal differs between the kinds; name, json and factory are passed on alike. A new
    // kind needs its own case, as there is no default to catch it.
    switch (kind) {
    case PresetData::Channel:
        m_engine.announce(&MixerConnect::chPresetData, name, json, factory);
        break;
    case PresetData::Equaliser:
        m_engine.announce(&MixerConnect::eqChPresetData, name, json, factory);
        break;
    case PresetData::Dynamics:
        m_engine.announce(&MixerConnect::dynChPresetData, name, json, factory);
        break;
    case PresetData::Gate:
        m_engine.announce(&MixerConnect::gateChPresetData, name, json, factory);
        break;
    case PresetData::Effects:
        m_engine.announce(&MixerConnect::fxPresetData, name, json, factory);
        break;
    }
}

void MixerReplyDispatcher::presetReadAnswered()
{
    // A direct call on the engine, not a signal: it concerns the engine's own reading of presets.
    m_engine.presetReadAnswered();
}

void MixerReplyDispatcher::tracks(const QStringList& fields)
{
    m_engine.announce(&MixerConnect::TracksUpdated, fields);
}

void MixerReplyDispatcher::playLists(const QStringList& fields)
{
    m_engine.announce(&MixerConnect::PlayListUpdated, fields);
}

void MixerReplyDispatcher::updatePlayList()
{
    m_engine.announce(&MixerConnect::UpdatePlayList);
}

void MixerReplyDispatcher::usbMounted(const QByteArray& line)
{
    m_engine.announce(&MixerConnect::usbMounted, line);
}

void MixerReplyDispatcher::usbUnmounted(const QByteArray& line)
{
    m_engine.announce(&MixerConnect::usbUnMounted, line);
}

void MixerReplyDispatcher::usbMounts(const QByteArray& line)
{
    m_engine.announce(&MixerConnect::usbMounts, line);
}

void MixerReplyDispatcher::varCommand(const QByteArray& line)
{
    m_engine.announce(&MixerConnect::VarCmdReceived, line);
}

void MixerReplyDispatcher::playerCommand(const QByteArray& line, MixerLineOrigin origin)
{
    MixerConnect& engine = m_engine;
    // The path and value are cut out for the rule only; receivers get the whole line and read it
    // themselves.
    toModelsIfChanging(MixerLine::path(line), MixerLine::valueField(line), origin,
                       [&engine, line] { emit engine.playerCommandRecieved(line); });
}

void MixerReplyDispatcher::fxChannelParams(int fxChannel, const QByteArray& line, MixerLineOrigin origin)
{
    // The line of an effects engine: the rule is asked here, once for the line, and its verdict
    // again for the engine's part (fxModel, fxParam).
    MixerConnect& engine = m_engine;
    toModelsIfChanging(
        MixerLine::path(line), MixerLine::valueField(line), origin,
        [&engine, fxChannel, line, origin] { emit engine.updateFxChannelParams(fxChannel, line, origin); });
}

void MixerReplyDispatcher::fxModel(int modelType, int index, MixerLineOrigin origin)
{
    MixerConnect& engine = m_engine;
    // Rebuilds the path of the line from its parts, so index 2 gives "f.2.fxtype". It must match
    // the path fxChannelParams took from the same line, or the rule would be asked about another
    // one.
    const QByteArray path = "f." + QByteArray::number(index) + ".fxtype";
    m_engine.toModels([this, &engine, path, modelType, index, origin] {
        // Only an overtaken line is held back here. This is wider than toModelsIfChanging: a
        // verdict of Unanswered still lets the engine type through.
        if (m_rule.again(path, origin) != EchoRule::Verdict::Overtaken) {
            emit engine.updateFxModel(modelType, index);
        }
    });
}

void MixerReplyDispatcher::fxParam(const QString& paramName, int index, double value, MixerLineOrigin origin)
{
    // The engines hear every echo (each confirms what was sent, a later one's too) and every
    // report they are not told of a line on its way for: the effects state's own rule for the
    // mixer's values while the question is open is theirs.
    MixerConnect& engine = m_engine;
    // Built as in fxModel, with the parameter's name as the last part: index 0 and the name "par1"
    // give "f.0.par1".
    const QByteArray path = "f." + QByteArray::number(index) + '.' + paramName.toUtf8();
    m_engine.toModels([this, &engine, path, paramName, index, value, origin] {
        if (m_rule.again(path, origin) != EchoRule::Verdict::Overtaken) {
            // The origin goes along because the receivers treat an echo and a report differently;
            // updateFxModel carries none.
            emit engine.updateFxParam(paramName, index, value, origin);
        }
    });
}

void MixerReplyDispatcher::auxChannel(int aux, const QString& param, const QString& value,
                                      MixerLineOrigin origin)
{
    MixerConnect& engine = m_engine;
    // Aux 3 with the parameter "mix" gives "a.3.mix". The path serves the rule and the session,
    // while the signal carries the separate parts.
    const QByteArray path = "a." + QByteArray::number(aux) + '.' + param.toUtf8();
    toModelsIfChanging(path, value.toUtf8(), origin,
                       [&engine, aux, param, value] { emit engine.auxChannelCommands(aux, param, value); });
}

void MixerReplyDispatcher::firmwareWarning(const QString& version)
{
    m_engine.announce(&MixerConnect::showFirmwareVersionWarning, version);
}

} // namespace Nestra
