/*
 * Models an effects return: the strip levels and meters of its base, plus the engine parameters,
 * the effect type and an effect preset. User changes enter through setEngineParam and leave as
 * SETD commands; mixer reports enter through updateFxParams, which translates them by effect type
 * and calls the same setter with fromDevice set, so they are not sent back. The slot index selects
 * the command path, the meters and the reports accepted. The effect type selects the preset kind
 * and the meaning of the reported words.
 */
#include "Model/GlobalFXModel.h"

#include "Model/MeterStore.h"
#include "Model/MixerConnect.h"
#include "Model/MixerLine.h"
#include "Model/MixerModel.h"
#include "Model/Preset.h"

#include <QJsonDocument>

#include <cmath>

namespace Nestra {

namespace {

// Preset kind of each effect type.
const char* const FxPresetKinds[] = {"fxrev", "fxdel", "fxcho", "fxroom"};

// The presets load their data from text, so a nested object is turned back into text first. A
// missing object becomes the text of an empty one.
QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// How a parameter's value is written in its command.
enum class EngineText
{
    // Fixed point, so 0.5 is written as 0.5000000000.
    TenDecimals,
    SixFigures,
    // Cut towards zero, so 120.7 is written as 120.
    Integer,
};

// One row of the table below, looked up by EngineParam. Rows and enum must stay in the same order,
// or values go out under the wrong word.
struct EngineParamInfo
{
    // Last part of the command path. Several parameters share a word, so a word alone does not
    // identify a parameter; the effect type is needed too.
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

} // namespace

GlobalFXModel::GlobalFXModel(MixerModel& model)
    : MixerChModel(model)
    , m_fxPreset(new Preset(this))
{
    // Matches the preset to the initial type, since setFxType has not run yet.
    m_fxPreset->setPresetKind(QString::fromLatin1(FxPresetKinds[m_fxType]));
    bindMeters(model.meterStore(), MeterId::FxReturn, m_fxChannelIndex);
    // With no connection object at construction, the return gets no parameter reports.
    if (MixerConnect* engine = model.mixerConnect()) {
        connect(engine, &MixerConnect::updateFxParam, this, &GlobalFXModel::updateFxParams);
    }
}

// A value outside the enum's range, EngineParamCount included, reads as 0.
double GlobalFXModel::engineParam(EngineParam param) const
{
    return param >= 0 && param < EngineParamCount ? m_engine[std::size_t(param)] : 0.0;
}

// Stores, signals and, for a user change, sends one engine parameter. An unchanged value does none
// of these.
void GlobalFXModel::setEngineParam(EngineParam param, double val, bool fromDevice)
{
    if (param < 0 || param >= EngineParamCount) {
        return;
    }
    double& stored = m_engine[std::size_t(param)];
    // Tempo is compared as whole numbers: with 120 stored, 120.9 counts as unchanged. The others
    // use the strip's relative tolerance.
    if (param == DelayBPM ? qint64(stored) == qint64(val) : sameValue(stored, val)) {
        return;
    }
    const EngineParamInfo& info = EngineParams[param];
    // Built from val before anything is stored, so the text is the same whichever way the order
    // below goes. On slot 2, a par1 value of 0.5 with ten decimals gives
    // SETD^f.2.par1^0.5000000000.
    const QByteArray command =
        "SETD^" + pathPrefix() + '.' + info.word + '^' + engineValueText(info.text, val);
    // Relies on the reverb parameters coming first in the enum, ending with ReverbHPF. For them
    // the command follows the store and the signal; for the others it goes first. Directly
    // connected listeners therefore run before a reverb command is queued, and after any other.
    const bool reverb = param <= ReverbHPF;
    if (!fromDevice && !reverb) {
        appendCommand(command);
    }
    // Tempo is kept whole, so the stored value agrees with the integer that was sent.
    stored = param == DelayBPM ? double(qint64(val)) : val;
    emit engineParamChanged(param, stored);
    if (!fromDevice && reverb) {
        appendCommand(command);
    }
}

// Takes a parameter report from the mixer. Reports for other slots and values that are not finite
// are ignored; a NaN would never compare as equal and has no integer form for the tempo.
void GlobalFXModel::updateFxParams(const QString& paramName, int index, double value)
{
    if (index != m_fxChannelIndex || !std::isfinite(value)) {
        return;
    }
    // The position in this list is the column in ReportedParams, so the order matters.
    static const QStringList words = {QStringLiteral("par1"), QStringLiteral("par2"), QStringLiteral("par3"),
                                      QStringLiteral("par4"), QStringLiteral("par5")};
    const int word = words.indexOf(paramName);
    if (word < 0) {
        return;
    }
    // The current type picks the row: on a delay return par5 is the tempo, while on a chorus
    // return par4 and par5 give EngineParamCount and are dropped. The type must therefore be set
    // before reports can be read correctly.
    const EngineParam param = ReportedParams[m_fxType][word];
    if (param != EngineParamCount) {
        setEngineParam(param, param == DelayBPM ? std::trunc(value) : value, true);
    }
}

QByteArray GlobalFXModel::pathPrefix() const
{
    return "f." + QByteArray::number(m_fxChannelIndex);
}

void GlobalFXModel::setFxChannelIndex(int index)
{
    if (index != m_fxChannelIndex) {
        m_fxChannelIndex = index;
        // Rebound before the signal, so that listeners already read the meters of the new slot.
        bindMeters(meterStore(), MeterId::FxReturn, index);
        emit fxChannelIndexChanged(index);
    }
}

void GlobalFXModel::setFxType(FXChannel::FXChType type)
{
    // The type indexes FxPresetKinds and ReportedParams, each with four rows, so nothing outside
    // the four effects may be stored. Setting the current type again is allowed and signals again.
    if (type < FXChannel::FXReverb || type > FXChannel::FXRoom) {
        return;
    }
    m_fxType = type;
    m_fxPreset->setPresetKind(QString::fromLatin1(FxPresetKinds[type]));
    emit fxTypeChanged(type);
}

// Saves two presets side by side, the channel's and the effect's, each as a name, a factory flag
// and its data. fromJsonObject reads the same keys, so a key must be changed in both.
QJsonObject GlobalFXModel::toJsonObject() const
{
    QJsonObject json;
    json.insert(QStringLiteral("fxType"), int(m_fxType));
    writeLevels(json);
    json.insert(QStringLiteral("channelPresetName"), preset()->presetName());
    json.insert(QStringLiteral("isChannelFactoryPreset"), preset()->isFactoryPreset(preset()->presetName()));
    json.insert(QStringLiteral("presetChannel"), preset()->presetJsonData());
    json.insert(QStringLiteral("fxPresetName"), m_fxPreset->presetName());
    json.insert(QStringLiteral("isFxFactoryPreset"), m_fxPreset->isFactoryPreset(m_fxPreset->presetName()));
    json.insert(QStringLiteral("presetFx"), m_fxPreset->presetJsonData());
    return json;
}

void GlobalFXModel::fromJsonObject(const QJsonObject& json)
{
    // A saved type outside the four effects is no effect type at all; the return keeps its own.
    const int type = json.value(QStringLiteral("fxType")).toInt(m_fxType);
    if (type >= FXChannel::FXReverb && type <= FXChannel::FXRoom) {
        // The range is tested before the cast, so no foreign number becomes an enum value. A
        // missing type falls back to the current one, which is then set and signalled again.
        setFxType(static_cast<FXChannel::FXChType>(type));
    }
    applyLevels(json, 0.5);
    const QString channelPreset = json.value(QStringLiteral("channelPresetName")).toString();
    // A missing or empty name leaves the current channel preset as it is.
    if (!channelPreset.isEmpty()) {
        preset()->loadPresetFromJsonData(channelPreset,
                                         jsonText(json.value(QStringLiteral("presetChannel")).toObject()),
                                         json.value(QStringLiteral("isChannelFactoryPreset")).toBool());
    }
    const QString fxPreset = json.value(QStringLiteral("fxPresetName")).toString();
    // Loaded after the type has been restored, because setFxType gives the preset its kind. A
    // missing or empty name keeps the current effect preset.
    if (!fxPreset.isEmpty()) {
        m_fxPreset->loadPresetFromJsonData(fxPreset,
                                           jsonText(json.value(QStringLiteral("presetFx")).toObject()),
                                           json.value(QStringLiteral("isFxFactoryPreset")).toBool());
    }
}

} // namespace Nestra
