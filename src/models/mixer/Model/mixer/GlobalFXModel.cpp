#include "Model/mixer/GlobalFXModel.h"

#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerLine.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/IEffectsEngines.h"
#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetFx.h"
#include "Model/parameters/MeterStore.h"

#include <QJsonDocument>
#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

namespace Nestra {

namespace {

// What each effect type gives the return strip: its colour, name and picture (the effects
// preset knows the type's preset kind and default preset).
struct FxTypeLook
{
    const char* colorCoding;
    const char* typeName;
    const char* icon;
};

constexpr FxTypeLook FxTypeLooks[] = {
    {"Blue", "Reverb", "qrc:///Icons/Icon_FX_Reverb.png"},
    {"Orange", "Delay", "qrc:///Icons/Icon_FX_Delay.png"},
    {"Violet", "Chorus", "qrc:///Icons/Icon_FX_Chorus.png"},
    {"Green", "Room", "qrc:///Icons/Icon_FX_Room.png"},
};

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

enum class EngineText
{
    TenDecimals,
    SixFigures,
    Integer,
};

struct EngineParamInfo
{
    const char* word;
    EngineText text;
};

// Command word and value text of each engine parameter, in EngineParam order.
constexpr EngineParamInfo EngineParams[GlobalFXModel::EngineParamCount] = {
    {"par1", EngineText::TenDecimals}, {"par2", EngineText::TenDecimals}, {"par3", EngineText::TenDecimals},
    {"par4", EngineText::TenDecimals}, {"par5", EngineText::TenDecimals}, {"par1", EngineText::TenDecimals},
    {"par2", EngineText::TenDecimals}, {"par3", EngineText::TenDecimals}, {"par4", EngineText::TenDecimals},
    {"par5", EngineText::TenDecimals}, {"par1", EngineText::SixFigures},  {"par2", EngineText::SixFigures},
    {"par3", EngineText::SixFigures},  {"par4", EngineText::SixFigures},  {"bpm", EngineText::Integer},
    {"par1", EngineText::SixFigures},  {"par2", EngineText::SixFigures},  {"par3", EngineText::SixFigures},
    {"par1", EngineText::SixFigures},  {"par2", EngineText::SixFigures},  {"par3", EngineText::SixFigures},
    {"par5", EngineText::SixFigures},
};

// What the mixer's "par1" to "par5" set, by engine type; EngineParamCount for nothing.
constexpr GlobalFXModel::EngineParam ReportedParams[4][5] = {
    {GlobalFXModel::ReverbTime, GlobalFXModel::ReverbHF, GlobalFXModel::ReverbBass, GlobalFXModel::ReverbLPF,
     GlobalFXModel::ReverbHPF},
    {GlobalFXModel::DelayLength, GlobalFXModel::DelayDiv, GlobalFXModel::DelayFback, GlobalFXModel::DelayLPF,
     GlobalFXModel::DelayBPM},
    {GlobalFXModel::ChorusDetune, GlobalFXModel::ChorusDensity, GlobalFXModel::ChorusLPF,
     GlobalFXModel::EngineParamCount, GlobalFXModel::EngineParamCount},
    {GlobalFXModel::RoomTime, GlobalFXModel::RoomHF, GlobalFXModel::RoomBass, GlobalFXModel::RoomLPF,
     GlobalFXModel::RoomHPF},
};

// The words of the mixer's engine reports, "par1" to "par5", as ReportedParams reads them.
const QStringList ReportedWords = {QStringLiteral("par1"), QStringLiteral("par2"), QStringLiteral("par3"),
                                   QStringLiteral("par4"), QStringLiteral("par5")};

// Each parameter's own change signal, in EngineParam order.
using PlainSignal = void (GlobalFXModel::*)();
using ValueSignal = void (GlobalFXModel::*)(double);
const std::variant<PlainSignal, ValueSignal> ParamSignals[GlobalFXModel::EngineParamCount] = {
    PlainSignal(&GlobalFXModel::reverbTimeChanged),    PlainSignal(&GlobalFXModel::reverbHFChanged),
    PlainSignal(&GlobalFXModel::reverbBassChanged),    PlainSignal(&GlobalFXModel::reverbLPFChanged),
    PlainSignal(&GlobalFXModel::reverbHPFChanged),     ValueSignal(&GlobalFXModel::roomTimeChanged),
    ValueSignal(&GlobalFXModel::roomHFChanged),        ValueSignal(&GlobalFXModel::roomBassChanged),
    ValueSignal(&GlobalFXModel::roomLPFChanged),       ValueSignal(&GlobalFXModel::roomHPFChanged),
    PlainSignal(&GlobalFXModel::delayLengthChanged),   PlainSignal(&GlobalFXModel::delayDivChanged),
    PlainSignal(&GlobalFXModel::delayFbackChanged),    PlainSignal(&GlobalFXModel::delayLPFChanged),
    PlainSignal(&GlobalFXModel::delayBPMChanged),      ValueSignal(&GlobalFXModel::chorusDetuneChanged),
    ValueSignal(&GlobalFXModel::chorusDensityChanged), PlainSignal(&GlobalFXModel::chorusLPFChanged),
    PlainSignal(&GlobalFXModel::chorusTimeChanged),    PlainSignal(&GlobalFXModel::chorusHFChanged),
    ValueSignal(&GlobalFXModel::chorusBassChanged),    ValueSignal(&GlobalFXModel::chorusHPFChanged),
};

// The signals that tell a value the mixer reported, for the parameters that have one.
const std::pair<GlobalFXModel::EngineParam, PlainSignal> DeviceSignals[] = {
    {GlobalFXModel::ReverbTime, &GlobalFXModel::devReverbTimeChanged},
    {GlobalFXModel::ReverbHF, &GlobalFXModel::devReverbHFChanged},
    {GlobalFXModel::ReverbBass, &GlobalFXModel::devReverbBassChanged},
    {GlobalFXModel::ReverbLPF, &GlobalFXModel::devReverbLPFChanged},
    {GlobalFXModel::ReverbHPF, &GlobalFXModel::devReverbHPFChanged},
    {GlobalFXModel::DelayLength, &GlobalFXModel::devDelayLengthChanged},
    {GlobalFXModel::DelayDiv, &GlobalFXModel::devDelayDivChanged},
    {GlobalFXModel::DelayFback, &GlobalFXModel::devDelayFbackChanged},
};

// The engine type a parameter belongs to.
int engineTypeOf(GlobalFXModel::EngineParam param)
{
    if (param <= GlobalFXModel::ReverbHPF) {
        return FXChannel::FXReverb;
    }
    if (param <= GlobalFXModel::RoomHPF) {
        return FXChannel::FXRoom;
    }
    if (param <= GlobalFXModel::DelayBPM) {
        return FXChannel::FXDelay;
    }
    return FXChannel::FXChorus;
}

QByteArray engineValueText(EngineText text, double value)
{
    switch (text) {
    case EngineText::TenDecimals:
        return QByteArray::number(value, 'f', 10);
    case EngineText::SixFigures:
        return MixerLine::numberText(value);
    case EngineText::Integer:
        break;
    }
    return QByteArray::number(qint64(value));
}

// The words of a strip line that set one value, and how the value text reads.
using RealSetter = void (MixerChModel::*)(double, bool, bool);
using SwitchSetter = void (MixerChModel::*)(bool, bool, bool);

struct ValueWord
{
    const char* word;
    std::variant<RealSetter, SwitchSetter> setter;
};

const ValueWord StripWords[] = {
    {"mix", &MixerChModel::setGain},
    {"pan", &MixerChModel::setPan},
    {"mute", &MixerChModel::setMute},
    {"solo", &MixerChModel::setSolo},
};

const ValueWord DynamicsWords[] = {
    {"bypass", &MixerChModel::setDynBypass},     {"threshold", &MixerChModel::setDynThreshold},
    {"ratio", &MixerChModel::setDynRatio},       {"attack", &MixerChModel::setDynAttack},
    {"release", &MixerChModel::setDynRelease},   {"outgain", &MixerChModel::setDynGain},
    {"softknee", &MixerChModel::setDynSoftKnee},
};

// Hold and depth are levels like the others.
const ValueWord GateWords[] = {
    {"bypass", &MixerChModel::setGateBypass}, {"thresh", &MixerChModel::setGateThreshold},
    {"attack", &MixerChModel::setGateAttack}, {"release", &MixerChModel::setGateRelease},
    {"hold", &MixerChModel::setGateHold},     {"depth", &MixerChModel::setGateDepth},
};

// A value text of the mixer as a real; false for a text that is no finite number, which
// is no value of the mixer's at all.
bool readNumber(const QByteArray& value, double* real)
{
    bool isNumber = false;
    *real = value.toDouble(&isNumber);
    return isNumber && std::isfinite(*real);
}

// Calls the setter the word names, as a value from the mixer. A switch is on for any
// integer but 0 (a number that is no integer reads 0); a text that is no number sets
// nothing.
template <std::size_t N>
void applyWord(MixerChModel& strip, const ValueWord (&words)[N], const QByteArray& word,
               const QByteArray& value)
{
    double real = 0.0;
    if (!readNumber(value, &real)) {
        return;
    }
    for (const ValueWord& entry : words) {
        if (word != entry.word) {
            continue;
        }
        if (const auto* setter = std::get_if<RealSetter>(&entry.setter)) {
            (strip.**setter)(real, true, false);
        } else {
            (strip.*std::get<SwitchSetter>(entry.setter))(value.toLongLong() != 0, true, false);
        }
        return;
    }
}

QString lineText(const QByteArray& field)
{
    const int nul = field.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? field : field.left(nul));
}

} // namespace

GlobalFXModel::GlobalFXModel(IStripHost& host, IEffectsEngines& engines)
    : MixerChModel(host)
    , m_engines(engines)
    , m_fxPreset(new PresetFx(&host, &engines, this))
{
    setFxType(FXChannel::FXReverb);
    setChannelType(ChannelInfo::FxRetunsChannel);
    setChannelView(ChannelInfo::NormalView);
    bindMeters(modelMeterStore(), MeterId::FxReturn, m_fxChannelIndex);
    connect(&engines.state(), &EffectsState::paramChanged, this, &GlobalFXModel::onStateParam);
    if (IMixerLink* engine = modelLink()) {
        connect(engine, &IMixerLink::updateFxChannelParams, this, &GlobalFXModel::handleFxChannelParams);
    }
}

QString GlobalFXModel::heldKey(EngineParam param) const
{
    // The state holds the parameters the mixer reports for the engine type the slot runs, the
    // tempo excepted (its own word, "bpm").
    const int type = engineTypeOf(param);
    const EffectsState::Slot& held = m_engines.state().slot(m_fxChannelIndex);
    if (type != m_fxType || (held.type >= 0 && held.type != type)) {
        return {};
    }
    const QString word = QString::fromLatin1(EngineParams[param].word);
    const int reported = ReportedWords.indexOf(word);
    if (reported < 0 || ReportedParams[type][reported] != param) {
        return {};
    }
    return EffectsState::paramKey(word);
}

double GlobalFXModel::engineParam(EngineParam param) const
{
    if (param < 0 || param >= EngineParamCount) {
        return 0.0;
    }
    const QString key = heldKey(param);
    if (key.isEmpty()) {
        return m_ownValues[std::size_t(param)];
    }
    const QJsonValue value = m_engines.state().slot(m_fxChannelIndex).params.value(key);
    return value.isDouble() ? value.toDouble() : 0.0;
}

void GlobalFXModel::setEngineParam(EngineParam param, double val, bool fromDevice)
{
    if (param < 0 || param >= EngineParamCount) {
        return;
    }
    const QString key = heldKey(param);
    // What the effects state holds changes there only, and is shown from there.
    if (!key.isEmpty() && fromDevice) {
        return;
    }
    const double stored = engineParam(param);
    if (param == DelayBPM ? qint64(stored) == qint64(val) : sameValue(stored, val)) {
        return;
    }
    const EngineParamInfo& info = EngineParams[param];
    const QByteArray command =
        MixerLine::setValue(pathPrefix() + '.' + info.word, engineValueText(info.text, val));
    const bool reverb = param <= ReverbHPF;
    const double value = param == DelayBPM ? double(qint64(val)) : val;
    if (key.isEmpty()) {
        m_ownValues[std::size_t(param)] = value;
    }
    // A change made here, of the type the engine runs, is the effects state's, before it goes:
    // the echo confirms the state's number.
    const QString edited = EffectsState::paramKey(QString::fromLatin1(info.word));
    if (!fromDevice && engineTypeOf(param) == m_fxType && !edited.isEmpty()) {
        const QScopedValueRollback<EngineParam> editing(m_editing, param);
        m_engines.state().edit(m_fxChannelIndex, edited, value);
    }
    if (!fromDevice && !reverb) {
        m_engines.sendToMixer(command);
    }
    announceParam(param, value, fromDevice);
    if (!fromDevice && reverb) {
        m_engines.sendToMixer(command);
    }
}

void GlobalFXModel::announceParam(EngineParam param, double value, bool fromDevice)
{
    emit engineParamChanged(param, value);
    std::visit(
        [this, value](auto signal) {
            if constexpr (std::is_same_v<decltype(signal), ValueSignal>) {
                emit(this->*signal)(value);
            } else {
                emit(this->*signal)();
            }
        },
        ParamSignals[param]);
    if (fromDevice) {
        for (const auto& [reported, signal] : DeviceSignals) {
            if (reported == param) {
                emit(this->*signal)();
            }
        }
    }
}

void GlobalFXModel::onStateParam(int index, const QString& key, double value)
{
    if (index != m_fxChannelIndex || !std::isfinite(value)) {
        return;
    }
    const int word = ReportedWords.indexOf(key.mid(1));
    if (word < 0 || !key.startsWith(QLatin1Char('.'))) {
        return;
    }
    const EngineParam param = ReportedParams[m_fxType][word];
    if (param == EngineParamCount || param == m_editing) {
        return;
    }
    // A parameter the state holds is shown as it holds it: any change but the one made here is
    // the mixer's, a Load's or another control's.
    if (!heldKey(param).isEmpty()) {
        announceParam(param, engineParam(param), true);
        return;
    }
    // The engine's parameters are normalised values: a value outside 0..1 moves nothing; a tempo
    // must fit the whole number it is kept as.
    const bool inRange = param == DelayBPM ? std::abs(value) < 1e15 : value >= 0.0 && value <= 1.0;
    if (inRange) {
        setEngineParam(param, param == DelayBPM ? std::trunc(value) : value, true);
    }
}

void GlobalFXModel::handleFxChannelParams(int fxChannelIndex, const QByteArray& cmd, MixerLineOrigin origin)
{
    if (fxChannelIndex != m_fxChannelIndex) {
        return;
    }
    QList<QByteArray> path;
    QByteArray value;
    if (!MixerLine::readSet(cmd, 3, &path, &value)) {
        return;
    }
    const QByteArray& word = path.at(2);
    if (word == "name") {
        setUserName(lineText(value), true, false);
    } else if (word == "dyn" || word == "gate") {
        if (path.size() >= 4) {
            word == "dyn" ? handleDynCommands(path.at(3), value, origin)
                          : handleGateCommands(path.at(3), value, origin);
        }
    } else if (word == "eq") {
        if (path.size() >= 4) {
            handleEqCommands(path.at(3), path.value(4), value, origin);
        }
    } else if (word == "aux") {
        bool isIndex = false;
        const int aux = path.value(3).toInt(&isIndex, 10);
        double real = 0.0;
        if (path.size() < 5 || !isIndex || !readNumber(value, &real)) {
            return;
        }
        // Only the integer 1 switches an aux send's mute or pre/post on.
        const QByteArray& param = path.at(4);
        if (param == "value") {
            setAuxSendGain(aux, real, true, false);
        } else if (param == "mute") {
            setAuxSendMute(aux, value.toLongLong() == 1, true, false);
        } else if (param == "post") {
            setAuxSendPrePost(aux, value.toLongLong() == 1, true, false);
        }
    } else {
        applyWord(*this, StripWords, word, value);
    }
}

void GlobalFXModel::forwardToPreset(const QString& key, const QByteArray& value, MixerLineOrigin origin)
{
    preset()->onParamChanged(channelIndex(), key, lineText(value), origin);
}

void GlobalFXModel::handleDynCommands(const QByteArray& dynParam, const QByteArray& value,
                                      MixerLineOrigin origin)
{
    applyWord(*this, DynamicsWords, dynParam, value);
    forwardToPreset(QStringLiteral(".dyn.") + QString::fromUtf8(dynParam), value, origin);
}

void GlobalFXModel::handleGateCommands(const QByteArray& gateParam, const QByteArray& value,
                                       MixerLineOrigin origin)
{
    if (gateParam == "prname" || gateParam == "prmod") {
        return;
    }
    applyWord(*this, GateWords, gateParam, value);
    forwardToPreset(QStringLiteral(".gate.") + QString::fromUtf8(gateParam), value, origin);
}

void GlobalFXModel::handleEqCommands(const QByteArray& band, const QByteArray& bandParam,
                                     const QByteArray& value, MixerLineOrigin origin)
{
    const QString key = QStringLiteral(".eq.") + QString::fromUtf8(band);
    double real = 0.0;
    const bool isNumber = readNumber(value, &real);
    if (band == "bypass") {
        if (isNumber) {
            setEqBypass(value.toLongLong() != 0, true, false);
        }
        forwardToPreset(key, value, origin);
        return;
    }
    if (band == "prname" || band == "prmod" || band == "easy") {
        forwardToPreset(key, value, origin);
        return;
    }
    static const QByteArray Bands[] = {"b1", "b2", "b3", "b4", "hpf", "lpf"};
    const auto found = std::find(std::begin(Bands), std::end(Bands), band);
    if (found == std::end(Bands) || bandParam.isEmpty()) {
        return;
    }
    const int index = int(found - std::begin(Bands));
    if (isNumber) {
        if (bandParam == "freq") {
            setEqFreq(index, real, true, false);
        } else if (bandParam == "gain") {
            setEqGain(index, real, true, false);
        } else if (bandParam == "q") {
            setEqQ(index, real, true, false);
        }
    }
    forwardToPreset(key + QLatin1Char('.') + QString::fromUtf8(bandParam), value, origin);
}

void GlobalFXModel::setUserName(const QString& val, bool fromDevice, bool)
{
    if (val != userName()) {
        MixerChModel::setUserName(val, fromDevice, false);
    }
}

void GlobalFXModel::setEqFreq(int band, double val, bool fromDevice, bool fromCache)
{
    static constexpr int LowPass = 5;
    if (band == LowPass && !fromDevice) {
        return;
    }
    MixerChModel::setEqFreq(band, val, fromDevice, fromCache);
}

QByteArray GlobalFXModel::pathPrefix() const
{
    return "f." + QByteArray::number(m_fxChannelIndex);
}

void GlobalFXModel::setFxChannelIndex(int index)
{
    if (index == m_fxChannelIndex) {
        return;
    }
    m_fxChannelIndex = index;
    bindMeters(meterStore(), MeterId::FxReturn, index);
    m_fxPreset->setFxIndex(index);
    for (Preset* presetObject : {preset(), eqPreset(), dynPreset()}) {
        presetObject->setFxPresetIndex(index);
    }
    emit fxChannelIndexChanged(index);
}

// Every call dresses the strip again and gives the effects preset the type's kind; the preset
// itself is the effects state's. A value that names no effect type is refused: the type selects
// which parameters the reports set.
void GlobalFXModel::setFxType(FXChannel::FXChType type)
{
    if (type < FXChannel::FXReverb || type > FXChannel::FXRoom) {
        return;
    }
    m_fxType = type;
    const FxTypeLook& look = FxTypeLooks[type];
    m_fxPreset->selectEffectType(type);
    setColorCoding(QString::fromLatin1(look.colorCoding));
    setTypeName(QString::fromLatin1(look.typeName));
    setImageSource(QString::fromLatin1(look.icon));
    emit fxTypeChanged(type);
}

QJsonObject GlobalFXModel::toJsonObject() const
{
    QJsonObject json;
    json.insert(QStringLiteral("fxType"), int(m_fxType));
    writeLevels(json);
    json.insert(QStringLiteral("channelPresetName"), preset()->presetName());
    json.insert(QStringLiteral("isChannelFactoryPreset"), preset()->currentIsFactory());
    json.insert(QStringLiteral("presetChannel"), preset()->presetJsonData());
    return json;
}

void GlobalFXModel::fromJsonObject(const QJsonObject& json)
{
    if (json.isEmpty()) {
        return;
    }
    // A saved type outside the four effects is no effect type at all, and the type of an engine
    // the mixer reported is the engine's: the return keeps its own.
    const int type = json.value(QStringLiteral("fxType")).toInt(m_fxType);
    if (type >= FXChannel::FXReverb && type <= FXChannel::FXRoom && !m_engines.engine(m_fxChannelIndex)) {
        setFxType(static_cast<FXChannel::FXChType>(type));
    }
    applyLevels(json, 0.5);
    const QString channelPreset = json.value(QStringLiteral("channelPresetName")).toString();
    if (!channelPreset.isEmpty()) {
        // The channel preset's data is the equaliser's and the dynamics' too.
        const QString data = jsonText(json.value(QStringLiteral("presetChannel")).toObject());
        const bool factory = json.value(QStringLiteral("isChannelFactoryPreset")).toBool();
        for (Preset* presetObject : {preset(), eqPreset(), dynPreset()}) {
            presetObject->loadPresetFromJsonData(channelPreset, data, factory);
        }
    }
    // The effects preset stored with the record is the effects state's (the system files).
}

} // namespace Nestra
