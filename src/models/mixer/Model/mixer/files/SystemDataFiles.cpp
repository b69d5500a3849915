#include "Model/mixer/files/SystemDataFiles.h"

#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/FXChannel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/ViewGroupModel.h"
#include "Model/mixer/files/ChannelSettings.h"
#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/presets/Preset.h"
#include "common/AtomicFileWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include <algorithm>
#include <functional>
#include <utility>

namespace Nestra {

std::mutex SystemDataFiles::s_lock;

namespace {

QString indentedText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString auxKey(const char* name, int aux)
{
    return QLatin1String(name) + QString::number(aux);
}

// A strip's sends to the mixer model's aux buses over the stored ones ("auxSendsValues",
// element k holding "auxSendMute<k>", "auxSendPrePost<k>" and "auxSendGain<k>"): the sends of
// buses this mixer model lacks (a system of a larger one) stay as stored.
QJsonArray auxSendsOver(QJsonArray stored, const MixerChModel& strip, int buses)
{
    for (int k = 0; k < buses; ++k) {
        QJsonObject send = k < stored.size() ? stored.at(k).toObject() : QJsonObject();
        send.insert(auxKey("auxSendMute", k), strip.auxSendMute(k));
        send.insert(auxKey("auxSendPrePost", k), strip.auxSendPrePost(k));
        send.insert(auxKey("auxSendGain", k), strip.auxSendGain(k));
        if (k < stored.size()) {
            stored.replace(k, send);
        } else {
            stored.append(send);
        }
    }
    return stored;
}

// Applies the sends stored in file, each sent to the mixer; a missing value applies false or 0.
// Sends for more buses than a strip has slots for are ignored, and the file named.
void applyAuxSends(MixerChModel& strip, const QJsonArray& sends, const QString& file)
{
    const int count = std::min(int(sends.size()), MixerChModel::AuxSwitchSlots);
    if (sends.size() > count) {
        qCWarning(lcMixer).noquote() << QStringLiteral(
                                            "The system file %1 holds sends to %2 aux buses; those beyond "
                                            "the first %3 are ignored")
                                            .arg(file)
                                            .arg(sends.size())
                                            .arg(count);
    }
    for (int k = 0; k < count; ++k) {
        const QJsonObject send = sends.at(k).toObject();
        strip.setAuxSendMute(k, send.value(auxKey("auxSendMute", k)).toBool(false), false, true);
        strip.setAuxSendPrePost(k, send.value(auxKey("auxSendPrePost", k)).toBool(false), false, true);
        strip.setAuxSendGain(k, send.value(auxKey("auxSendGain", k)).toDouble(0.0), false, true);
    }
}

// Reads a system file; a missing, unreadable or invalid file reads as nothing (the
// unreadable and the invalid one are reported and left alone).
bool readSystemFile(const QString& path, QJsonObject* object)
{
    const JsonFile::Read read = JsonFile::read(path);
    switch (read.status) {
    case JsonFile::Read::Missing:
        return false;
    case JsonFile::Read::Unreadable:
        qCWarning(lcMixer).noquote() << QStringLiteral("Failed to open file %1: %2").arg(path, read.error);
        return false;
    case JsonFile::Read::Invalid:
        qCWarning(lcMixer).noquote() << QStringLiteral(
                                            "Ignoring the system file %1, which is not valid JSON: %2")
                                            .arg(path, read.error);
        return false;
    case JsonFile::Read::Ok:
        *object = read.object;
        return true;
    }
    return false;
}

// What a system file holds, without its version mark; empty when it is missing or does not read.
QJsonObject storedObject(const JsonFile::Read& read)
{
    if (read.status != JsonFile::Read::Ok) {
        return {};
    }
    QJsonObject object = read.object;
    object.remove(QStringLiteral("appVersion"));
    return object;
}

// The written object over what is stored: the keys the writer does not know stay as stored.
QJsonObject over(QJsonObject stored, const QJsonObject& written)
{
    for (auto it = written.constBegin(); it != written.constEnd(); ++it) {
        stored.insert(it.key(), it.value());
    }
    return stored;
}

QString enginePrefix(int number)
{
    return QStringLiteral("fxPreset") + QString::number(number);
}

// Removes a file that holds an empty object; true when it did.
bool removeWhenEmpty(const QString& path, const QJsonObject& object)
{
    if (!object.isEmpty()) {
        return false;
    }
    QFile::remove(path);
    return true;
}

} // namespace

SystemDataFiles::SystemDataFiles(Host& host)
    : m_host(host)
{}

bool SystemDataFiles::mayWrite() const
{
    return m_host.persistenceReady() && !m_host.systemPath().isEmpty() && m_host.systemFilesWritable();
}

QString SystemDataFiles::path(const QString& name) const
{
    return m_host.systemPath() + QLatin1Char('/') + name;
}

JsonFile::Read SystemDataFiles::stored(const QString& name) const
{
    return JsonFile::read(path(name));
}

void SystemDataFiles::store(const QString& name, QJsonObject object, bool removeIfEmpty,
                            const JsonFile::Read& onDisk, Failures& failures)
{
    const QString file = path(name);
    // A file that is there but does not read is the user's data all the same: it is kept
    // beside the new one, or, when that fails, left as it is.
    if (onDisk.status == JsonFile::Read::Unreadable) {
        const QString error = QStringLiteral("The system file %1 cannot be read (%2) and is not replaced")
                                  .arg(file, onDisk.error);
        qCWarning(lcMixer).noquote() << error;
        failures.insert(file, error);
        return;
    }
    QString error;
    if (onDisk.status == JsonFile::Read::Invalid) {
        if (!JsonFile::keepCopy(file, QStringLiteral(".invalid"), &error)) {
            qCWarning(lcMixer).noquote() << error << "- the system file is not replaced";
            failures.insert(file, error);
            return;
        }
        qCWarning(lcMixer).noquote() << QStringLiteral(
                                            "The system file %1 did not read (%2); it was kept as %1.invalid")
                                            .arg(file, onDisk.error);
    }
    if (object.isEmpty() && removeIfEmpty) {
        // Nothing to remove (a read-only disk refuses even that).
        if (onDisk.status == JsonFile::Read::Missing) {
            return;
        }
        std::string failure;
        if (!Ombrel::AtomicFileWriter::removeFile(QFile::encodeName(file).toStdString(), &failure)) {
            qCWarning(lcMixer).noquote() << QString::fromLocal8Bit(failure.c_str());
            failures.insert(file, QString::fromLocal8Bit(failure.c_str()));
        }
        return;
    }
    object.insert(QStringLiteral("appVersion"), QLatin1String(AppVersion));
    if (!JsonFile::write(file, object, QJsonDocument::Indented, &error)) {
        qCWarning(lcMixer).noquote() << error;
        failures.insert(file, error);
    }
}

SystemDataFiles::Failures SystemDataFiles::saveChannel(int channel)
{
    return save([this, channel](Parts& parts) { addChannel(channel, parts); });
}

SystemDataFiles::Failures SystemDataFiles::saveLineIn()
{
    return save([this](Parts& parts) { addLineIn(parts); });
}

SystemDataFiles::Failures SystemDataFiles::saveGroupAndPair()
{
    return save([this](Parts& parts) { addGroupAndPair(parts); });
}

SystemDataFiles::Failures SystemDataFiles::saveAuxAndMaster()
{
    return save([this](Parts& parts) { addAuxAndMaster(parts); });
}

SystemDataFiles::Failures SystemDataFiles::saveFx()
{
    return save([this](Parts& parts) { addFx(parts); });
}

SystemDataFiles::Parts SystemDataFiles::composeAll() const
{
    std::lock_guard<std::mutex> lock(s_lock);
    Parts parts;
    for (int i = 0; i < m_host.numInputs(); ++i) {
        addChannel(i, parts);
    }
    addLineIn(parts);
    addGroupAndPair(parts);
    addAuxAndMaster(parts);
    addFx(parts);
    return parts;
}

void SystemDataFiles::keepLoaded()
{
    m_loaded = composeAll();
}

SystemDataFiles::Failures SystemDataFiles::writeLoaded()
{
    Failures failures;
    const Parts parts = std::exchange(m_loaded, {});
    if (m_host.systemPath().isEmpty()) {
        return failures;
    }
    std::lock_guard<std::mutex> lock(s_lock);
    for (const Part& part : parts) {
        store(part.name, part.object, part.removeWhenEmpty, part.onDisk, failures);
    }
    return failures;
}

SystemDataFiles::Failures SystemDataFiles::save(const std::function<void(Parts&)>& compose)
{
    Failures failures;
    if (!mayWrite()) {
        return failures;
    }
    std::lock_guard<std::mutex> lock(s_lock);
    Parts parts;
    compose(parts);
    for (const Part& part : parts) {
        store(part.name, part.object, part.removeWhenEmpty, part.onDisk, failures);
    }
    return failures;
}

void SystemDataFiles::addChannel(int channel, Parts& parts) const
{
    const MixerChModel* strip = m_host.getChModel(channel);
    if (!strip || strip->instrument() == 0 || !strip->preset()) {
        return;
    }
    QJsonObject json = ChannelSettings::read(*strip);
    json.insert(QStringLiteral("preset"), strip->preset()->presetJsonData());
    json.insert(QStringLiteral("instrument"), strip->instrument());
    json.insert(QStringLiteral("instrumentType"), strip->getInstrumentType());
    json.insert(QStringLiteral("deviceID"), strip->deviceId());
    json.insert(QStringLiteral("gateThreshold"), strip->gateThreshold());
    json.insert(QStringLiteral("groupID"), strip->group());
    json.insert(QStringLiteral("pairID"), strip->getPairId());
    json.insert(QStringLiteral("stereoIndex"), strip->stereoIndex());
    const QString name = QStringLiteral("ch") + QString::number(channel);
    JsonFile::Read file = stored(name);
    const QJsonObject before = storedObject(file);
    json.insert(
        QStringLiteral("auxSendsValues"),
        auxSendsOver(before.value(QStringLiteral("auxSendsValues")).toArray(), *strip, m_host.numAux()));
    parts.append({name, over(before, json), false, std::move(file)});
}

void SystemDataFiles::addLineIn(Parts& parts) const
{
    if (const LineInChannel* lineIn = m_host.getLineInChannel()) {
        const QString name = QStringLiteral("lineInData");
        JsonFile::Read file = stored(name);
        const QJsonObject before = storedObject(file);
        const QString key = QStringLiteral("auxSendsValues");
        const QJsonArray sends = auxSendsOver(before.value(key).toArray(), *lineIn, m_host.numAux());
        QJsonObject json = lineIn->toJsonObject();
        // A file of a version that did not keep the sends gets them once they are the system's:
        // set since its Load, by the user or the mixer.
        if (before.contains(key) || !m_lineInSendsAsLoaded || *m_lineInSendsAsLoaded != sends) {
            json.insert(key, sends);
        }
        parts.append({name, over(before, json), false, std::move(file)});
    }
}

void SystemDataFiles::addGroupAndPair(Parts& parts) const
{
    QJsonArray groups;
    for (const ViewGroupModel* group : m_host.groups()) {
        if (group->count() > 0) {
            groups.append(group->toJsonObject());
        }
    }
    QJsonArray pairs;
    for (const PairModel* pair : m_host.pairs()) {
        pairs.append(pair->toJsonObject());
    }
    QJsonObject json;
    if (!groups.isEmpty()) {
        json.insert(QStringLiteral("groups"), groups);
    }
    if (!pairs.isEmpty()) {
        json.insert(QStringLiteral("pairs"), pairs);
    }
    const QString name = QStringLiteral("groupAndPair");
    parts.append({name, json, true, stored(name)});
}

void SystemDataFiles::addAuxAndMaster(Parts& parts) const
{
    QJsonObject json;
    json.insert(QStringLiteral("masterChannelGain"), m_host.masterChModel()->gain());
    json.insert(QStringLiteral("masterChannelMute"), m_host.masterChModel()->mute());
    const QList<AuxMasterModel*> auxMasters = m_host.auxMasterModels();
    for (int i = 0; i < m_host.numAux() && i < auxMasters.size(); ++i) {
        if (const AuxMasterModel* aux = auxMasters.at(i)) {
            json.insert(auxKey("auxMasterGain", aux->auxIndex()), aux->gain());
            json.insert(auxKey("auxMasterSolo", aux->auxIndex()), aux->solo());
            json.insert(auxKey("auxMasterMute", aux->auxIndex()), aux->mute());
        }
    }
    // The aux masters of buses this mixer model lacks stay as stored.
    const QString name = QStringLiteral("auxAndMaster");
    JsonFile::Read file = stored(name);
    const QJsonObject object = over(storedObject(file), json);
    parts.append({name, object, false, std::move(file)});
}

void SystemDataFiles::addFx(Parts& parts) const
{
    const EffectsState& state = m_host.effectsState();
    // Each engine's entry is written from the effects state where it holds the engine's preset;
    // the entry of an engine it holds nothing for stays as stored.
    const QString presetName = QStringLiteral("fxPreset");
    JsonFile::Read presetFile = stored(presetName);
    const QJsonObject before = storedObject(presetFile);
    QJsonObject presets = before;
    for (int number = 1; number <= 2; ++number) {
        const EffectsState::Slot& slot = state.slot(number - 1);
        if (!slot.held() || (number == 2 && slot.type != FXChannel::FXReverb)) {
            continue;
        }
        const QString prefix = enginePrefix(number);
        presets.insert(prefix + QStringLiteral("Name"), slot.presetName);
        presets.insert(prefix + QStringLiteral("IsFactoryPreset"), slot.factory);
        presets.insert(prefix, slot.params);
    }
    // Nothing newer: the file stays as it is, byte for byte (or missing, or kept unread).
    const bool unchanged = presetFile.status == JsonFile::Read::Ok ? presets == before : presets.isEmpty();
    if (!unchanged) {
        parts.append({presetName, presets, false, std::move(presetFile)});
    }

    // The returns' records carry the same preset: the engine's and the return's never part.
    const QString returnsName = QStringLiteral("fxChannelData");
    JsonFile::Read returnsFile = stored(returnsName);
    const QJsonObject storedReturns = storedObject(returnsFile);
    QJsonObject returns;
    const QList<GlobalFXModel*> fxReturns = m_host.getFxChannels();
    for (const GlobalFXModel* fxReturn : fxReturns) {
        const int j = fxReturn->fxChannelIndex();
        const QString name = QStringLiteral("Fx") + QString::number(j);
        const QJsonObject storedRecord = storedReturns.value(name).toObject();
        QJsonObject record = fxReturn->toJsonObject();
        const EffectsState::Slot& slot = state.slot(j);
        if (slot.held()) {
            record.insert(QStringLiteral("fxPresetName"), slot.presetName);
            record.insert(QStringLiteral("isFxFactoryPreset"), slot.factory);
            record.insert(QStringLiteral("presetFx"), slot.params);
        }
        // The engine's type as the system holds it; one it does not know yet stays as stored
        // (the return may still show another system's or model's engine).
        if (slot.type >= FXChannel::FXReverb && slot.type <= FXChannel::FXRoom) {
            record.insert(QStringLiteral("fxType"), slot.type);
        } else {
            record.remove(QStringLiteral("fxType"));
        }
        returns.insert(name, over(storedRecord, record));
    }
    parts.append({returnsName, returns, true, std::move(returnsFile)});
}

bool SystemDataFiles::loadChannel(int channel)
{
    MixerChModel* strip = m_host.getChModel(channel);
    if (!strip) {
        return false;
    }
    std::lock_guard<std::mutex> lock(s_lock);
    const QString file = path(QStringLiteral("ch") + QString::number(channel));
    QJsonObject json;
    if (!readSystemFile(file, &json) || removeWhenEmpty(file, json)) {
        return false;
    }
    const auto number = [&json](const char* key) { return json.value(QLatin1String(key)).toDouble(0.0); };
    const auto flag = [&json](const char* key) { return json.value(QLatin1String(key)).toBool(false); };
    const auto text = [&json](const char* key) { return json.value(QLatin1String(key)).toString(); };
    const auto integer = [&json](const char* key, int fallback) {
        return json.value(QLatin1String(key)).toInt(fallback);
    };

    strip->setInstrument(integer("instrument", 0), integer("instrumentType", 0), false, true);
    if (Preset* preset = strip->preset()) {
        preset->loadPresetFromJsonData(text("presetName"),
                                       indentedText(json.value(QStringLiteral("preset")).toObject()),
                                       flag("isFactoryPreset"));
    }
    const QString deviceId = text("deviceID");
    if (!deviceId.isEmpty()) {
        strip->setDeviceId(deviceId);
        strip->setIoNexaDevice(true);
    }
    ChannelSettings::apply(*strip, json);
    strip->setGateThreshold(number("gateThreshold"), false, true);
    strip->setGroup(integer("groupID", -1), false, true);
    strip->setPairId(integer("pairID", -1), false);
    strip->setStereoIndex(integer("stereoIndex", -1), false, true);
    applyAuxSends(*strip, json.value(QStringLiteral("auxSendsValues")).toArray(), file);
    // What the stored preset leaves empty the mixer is sent as the strip shows it.
    strip->sendShownWherePresetEmpty();
    return true;
}

void SystemDataFiles::loadLineIn()
{
    LineInChannel* lineIn = m_host.getLineInChannel();
    if (!lineIn) {
        return;
    }
    std::lock_guard<std::mutex> lock(s_lock);
    QJsonObject json;
    const QString file = path(QStringLiteral("lineInData"));
    readSystemFile(file, &json);
    lineIn->fromJsonObject(json);
    // A file of a version that did not keep them leaves the sends as they are, and a save leaves
    // them out of it until they change.
    const QString key = QStringLiteral("auxSendsValues");
    applyAuxSends(*lineIn, json.value(key).toArray(), file);
    if (json.contains(key)) {
        m_lineInSendsAsLoaded.reset();
    } else {
        m_lineInSendsAsLoaded = auxSendsOver(QJsonArray(), *lineIn, m_host.numAux());
    }
}

void SystemDataFiles::loadGroupAndPair()
{
    QJsonObject json;
    {
        std::lock_guard<std::mutex> lock(s_lock);
        const QString file = path(QStringLiteral("groupAndPair"));
        if (!readSystemFile(file, &json) || removeWhenEmpty(file, json)) {
            return;
        }
    }
    // Recreating groups and pairs saves nothing (the system is busy or not ready), so the
    // lock need not be held across it.
    for (const QJsonValue group : json.value(QStringLiteral("groups")).toArray()) {
        ViewGroupModel::fromJsonObject(&m_host.groupings(), group.toObject());
    }
    for (const QJsonValue pair : json.value(QStringLiteral("pairs")).toArray()) {
        PairModel::fromJsonObject(&m_host.groupings(), pair.toObject());
    }
}

void SystemDataFiles::loadAuxAndMaster()
{
    std::lock_guard<std::mutex> lock(s_lock);
    const QString file = path(QStringLiteral("auxAndMaster"));
    QJsonObject json;
    if (!readSystemFile(file, &json) || removeWhenEmpty(file, json)) {
        return;
    }
    // Each value straight as stored: the mixer is sent none on the way to it.
    MasterChModel* master = m_host.masterChModel();
    master->setGain(json.value(QStringLiteral("masterChannelGain")).toDouble(0.0), false, true);
    master->setMute(json.value(QStringLiteral("masterChannelMute")).toBool(false), false, true);
    const QList<AuxMasterModel*> auxMasters = m_host.auxMasterModels();
    for (int i = 0; i < m_host.numAux() && i < auxMasters.size(); ++i) {
        AuxMasterModel* aux = auxMasters.at(i);
        if (!aux) {
            continue;
        }
        const QJsonValue gain = json.value(auxKey("auxMasterGain", aux->auxIndex()));
        if (gain.isDouble()) {
            aux->setGain(gain.toDouble(), false, true);
        }
        const QJsonValue solo = json.value(auxKey("auxMasterSolo", aux->auxIndex()));
        if (solo.isBool()) {
            aux->setSolo(solo.toBool(), false, true);
        }
        const QJsonValue mute = json.value(auxKey("auxMasterMute", aux->auxIndex()));
        if (mute.isBool()) {
            aux->setMute(mute.toBool(), false, true);
        }
    }
}

void SystemDataFiles::loadFx()
{
    std::lock_guard<std::mutex> lock(s_lock);
    EffectsState& state = m_host.effectsState();
    state.reset(EffectsState::Owner::Application);
    QJsonObject presets;
    readSystemFile(path(QStringLiteral("fxPreset")), &presets);
    QJsonObject returns;
    readSystemFile(path(QStringLiteral("fxChannelData")), &returns);
    const QList<GlobalFXModel*> fxReturns = m_host.getFxChannels();
    for (int j = 0; j < fxReturns.size(); ++j) {
        const QJsonObject record = returns.value(QStringLiteral("Fx") + QString::number(j)).toObject();
        fxReturns.at(j)->fromJsonObject(record);
        if (j >= EffectsState::SlotCount) {
            continue;
        }
        EffectsState::Slot slot;
        const int type = record.value(QStringLiteral("fxType")).toInt(-1);
        slot.type = type >= FXChannel::FXReverb && type <= FXChannel::FXRoom ? type : -1;
        // The engine's entry (engines 1 and 2, the second as a reverb) over the return's copy,
        // which files of earlier versions did not always keep up to date; an entry without a
        // name does not hide a named copy.
        const QString prefix = enginePrefix(j + 1);
        const bool engineEntry = j < 2 && presets.value(prefix).isObject() &&
                                 (j == 0 || slot.type < 0 || slot.type == FXChannel::FXReverb) &&
                                 (!presets.value(prefix + QStringLiteral("Name")).toString().isEmpty() ||
                                  record.value(QStringLiteral("fxPresetName")).toString().isEmpty());
        if (engineEntry) {
            slot.presetName = presets.value(prefix + QStringLiteral("Name")).toString();
            slot.factory = presets.value(prefix + QStringLiteral("IsFactoryPreset")).toBool();
            slot.params = presets.value(prefix).toObject();
            if (j == 1 && slot.type < 0) {
                slot.type = FXChannel::FXReverb;
            }
        } else {
            // The return's copy, named or not (a mixer's own engine values have no name).
            slot.presetName = record.value(QStringLiteral("fxPresetName")).toString();
            slot.factory = record.value(QStringLiteral("isFxFactoryPreset")).toBool();
            slot.params = record.value(QStringLiteral("presetFx")).toObject();
        }
        state.setSlot(j, slot);
    }
}

} // namespace Nestra
