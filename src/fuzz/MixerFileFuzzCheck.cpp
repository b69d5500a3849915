/*
 * Writes arbitrary bytes as one of the mixer's files, has a long-lived MixerModel load them and
 * checks that files and model still hold together. check() clears the folders, lets the first byte
 * choose the file, loads it, saves the system, runs the queued events and ends with checkModel().
 * The readers for the device files and the last mixer also return violations of their own, which
 * end the check before the save. One model serves every input, so reset() runs ahead of each.
 */
#include "MixerFileFuzzCheck.h"

#include "Locations.h"
#include "Model/JsonDocumentReader.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/ViewGroupModel.h"
#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/files/LastMixerFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSet>

namespace MixerFuzz {

using Nestra::JsonFile;
using Nestra::MixerChModel;
using Nestra::MixerModel;

namespace {

// Set on the strip and used as the file name, which makes the device's files "DEV.json" and
// "DEV.preset".
const QString DeviceId = QStringLiteral("DEV");
// The input channel fed by the device, and the channel whose system file is read.
constexpr int DeviceChannel = 0;
// Gives the file name "ch3"; a different strip from the device's, whose id and flag stay set
// between inputs unless the model drops them.
constexpr int FileChannel = 3;

std::string text(const QString& message)
{
    return message.toStdString();
}

// A file that cannot be opened reads as empty bytes, so callers cannot tell it from an empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks the guard and not QJsonDocument, so an object with a repeated key counts as unreadable here
// although Qt alone would take it.
bool isJsonObject(const QByteArray& bytes)
{
    return Nestra::JsonDocumentReader::read(bytes).isObject();
}

} // namespace

MixerFileFuzzer::MixerFileFuzzer()
    : m_savedDataLocation(g_genericDataLocation)
{
    // Redirected before the model is made, so that a path it builds from this global lies under
    // m_folder from the start.
    g_genericDataLocation = m_folder.path() + QStringLiteral("/Ombrel");
    m_systemFolder = m_folder.path() + QStringLiteral("/MySystems/default");
    m_deviceFolder = g_genericDataLocation + QStringLiteral("/ioNexa");
    m_model = std::make_unique<MixerModel>();
    // Both effects engines reverbs, so that the effects-preset file is read for both.
    m_model->onUpdateFxModel(0, 0);
    m_model->onUpdateFxModel(0, 1);
}

MixerFileFuzzer::~MixerFileFuzzer()
{
    // The model goes first, while the global still points into the test folder; restored earlier,
    // the real data location would be in force during its destruction.
    m_model.reset();
    g_genericDataLocation = m_savedDataLocation;
}

void MixerFileFuzzer::reset()
{
    // Files left by the preceding input would otherwise be loaded along with the new one, and a
    // failure could not be repeated from its own bytes. The folders must exist again, empty,
    // before finishLoading() is given the system folder.
    QDir(m_systemFolder).removeRecursively();
    QDir(m_deviceFolder).removeRecursively();
    QDir().mkpath(m_systemFolder);
    QDir().mkpath(m_deviceFolder);
    m_model->finishLoading(m_systemFolder, MixerModel::RIVOC, true);
}

// A failed open is silent: the load that follows then finds no file, as if none had been written.
void MixerFileFuzzer::writeInput(const QString& path, const QByteArray& bytes) const
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

std::string MixerFileFuzzer::check(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return {};
    }
    // The modulo makes every byte a usable kind and never yields Count itself, which relies on the
    // enumerators running from zero without gaps.
    const auto kind = static_cast<MixerFile>(data[0] % static_cast<std::uint8_t>(MixerFile::Count));
    // A lone selector byte stands for an empty file.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    // Has to come before any input is written, because it deletes both folders.
    reset();

    std::string violation;
    switch (kind) {
    case MixerFile::DeviceSettings:
        violation = readDeviceSettings(bytes);
        break;
    case MixerFile::DevicePreset:
        violation = readDevicePreset(bytes);
        break;
    case MixerFile::Channel: {
        const QString path = m_systemFolder + QStringLiteral("/ch") + QString::number(FileChannel);
        writeInput(path, bytes);
        m_model->loadChannelInstrumentPresetData(FileChannel);
        // A channel whose file claims a group or pair it is not in still leaves them cleanly.
        m_model->unGroup(FileChannel);
        m_model->removeAt(FileChannel, false, false);
        break;
    }
    case MixerFile::LineIn:
    case MixerFile::GroupAndPair:
    case MixerFile::AuxAndMaster:
    case MixerFile::FxPreset:
    case MixerFile::FxChannels:
        // Has no verdict of its own; what these files do to the model is judged by checkModel()
        // below.
        readSystemFile(kind, bytes);
        break;
    case MixerFile::LastMixer:
        violation = readLastMixer(bytes);
        break;
    case MixerFile::Count:
        break;
    }
    if (!violation.empty()) {
        return violation;
    }
    // Saved from whatever state the input left behind, so that checkModel() has the model's own
    // output to read back.
    m_model->saveSystemData();
    // What the link and the model queued for the GUI thread runs, as the event loop would.
    QCoreApplication::sendPostedEvents();
    return checkModel();
}

// Both effects files share one loader, and only the one under test is written here, so the loader
// meets arbitrary bytes in one of them at a time. Each kind stands in the table once, so one call
// makes one load.
void MixerFileFuzzer::readSystemFile(MixerFile kind, const QByteArray& bytes)
{
    struct SystemFile
    {
        MixerFile kind;
        const char* name;
        void (MixerModel::*load)();
    };
    static const SystemFile Files[] = {
        {MixerFile::LineIn, "lineInData", &MixerModel::loadLineInData},
        {MixerFile::GroupAndPair, "groupAndPair", &MixerModel::loadGroupAndPairData},
        {MixerFile::AuxAndMaster, "auxAndMaster", &MixerModel::loadAuxAndMasterData},
        {MixerFile::FxPreset, "fxPreset", &MixerModel::loadFxPresetData},
        {MixerFile::FxChannels, "fxChannelData", &MixerModel::loadFxPresetData},
    };
    for (const SystemFile& file : Files) {
        if (file.kind == kind) {
            writeInput(m_systemFolder + QLatin1Char('/') + QLatin1String(file.name), bytes);
            (m_model.get()->*file.load)();
        }
    }
}

// Prepares the strip as well as the file: it gets the id the file is named after and is marked as
// an ioNexa device before the caller has the model read it.
QString MixerFileFuzzer::writeDeviceFile(const QString& suffix, const QByteArray& bytes)
{
    MixerChModel* strip = m_model->getChModel(DeviceChannel);
    strip->setDeviceId(DeviceId);
    strip->setIoNexaDevice(true);
    const QString path = m_deviceFolder + QLatin1Char('/') + DeviceId + suffix;
    writeInput(path, bytes);
    return path;
}

std::string MixerFileFuzzer::readDeviceSettings(const QByteArray& bytes)
{
    const QString path = writeDeviceFile(QStringLiteral(".json"), bytes);
    m_model->readAndSetChannelData(DeviceChannel);

    const QByteArray after = readAll(path);
    // Holds for damaged input too: reading is expected to replace it with an object.
    if (!isJsonObject(after)) {
        return "the device settings file is no JSON object after it was read";
    }
    // Only a replaced file must have exactly nineteen members; an object that was readable may
    // bring fewer or more.
    if (!isJsonObject(bytes) && QJsonDocument::fromJson(after).object().size() != 19) {
        return "an unreadable device settings file was not rewritten with the nineteen settings";
    }
    m_model->writeChannelProperty(DeviceChannel, QStringLiteral("gain"), 0.25);
    const QJsonObject stored = QJsonDocument::fromJson(readAll(path)).object();
    // 0.25 is exact in binary, so it survives the trip through JSON text and can be compared
    // directly. The default of -1.0 makes a missing or non-numeric gain fail.
    if (stored.value(QStringLiteral("gain")).toDouble(-1.0) != 0.25) {
        return "a setting written into the device settings file did not land there";
    }
    return {};
}

std::string MixerFileFuzzer::readDevicePreset(const QByteArray& bytes)
{
    const QString path = writeDeviceFile(QStringLiteral(".preset"), bytes);
    m_model->readAndSetChannelPresetData(DeviceChannel);
    m_model->writeChannelPresetData(DeviceChannel);

    const QByteArray after = readAll(path);
    // Unlike the settings file, a preset that cannot be read must stay as it was, byte for byte,
    // even though the model was told to write it.
    if (!isJsonObject(bytes) && after != bytes) {
        return "an unreadable preset file was changed";
    }
    if (isJsonObject(bytes) && !isJsonObject(after)) {
        return "a readable preset file is no JSON object after it was written";
    }
    return {};
}

std::string MixerFileFuzzer::readLastMixer(const QByteArray& bytes) const
{
    const QString path = m_folder.path() + QStringLiteral("/lastMixer.json");
    // This file lies outside the folders reset() clears; truncating it on opening is what removes
    // the preceding input.
    writeInput(path, bytes);
    const Nestra::LastMixerFile::Mixer mixer = Nestra::LastMixerFile::read(path);
    // A well-formed file may name any mixer, so only malformed bytes have a required result: both
    // fields empty.
    if (!isJsonObject(bytes) && (!mixer.ipAddress.isEmpty() || !mixer.rivoModel.isEmpty())) {
        return "a malformed last-mixer file named a mixer";
    }
    return {};
}

std::string MixerFileFuzzer::checkModel() const
{
    if (m_model->channelModelCount() != MixerModel::InputChannelCount + MixerModel::FxChannelCount) {
        return "the channel list lost or gained strips";
    }
    // Collects strips from the rows first and then from the groups, so a strip met a second time
    // shows up, be it in two rows, in a row and a group, or in two groups.
    QSet<const MixerChModel*> placed;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const MixerChModel* strip = m_model->rowAt(row);
        if (!strip) {
            return text(QStringLiteral("row %1 holds no strip").arg(row));
        }
        if (placed.contains(strip)) {
            return text(QStringLiteral("row %1 shows a strip twice").arg(row));
        }
        placed.insert(strip);
    }
    for (const Nestra::GlobalFXModel* fxReturn : m_model->getFxChannels()) {
        // Returns numbered from numFxReturns() upwards may be missing from the rows. This runs
        // before group members join the set, so a return found only in a group counts as gone.
        if (fxReturn->fxChannelIndex() < m_model->numFxReturns() && !placed.contains(fxReturn)) {
            return text(QStringLiteral("effects return %1 left the rows").arg(fxReturn->fxChannelIndex()));
        }
    }
    for (int id = 0; id < MixerModel::GroupCount; ++id) {
        for (const MixerChModel* member : m_model->groupModel(id)->channels()) {
            if (placed.contains(member)) {
                return text(QStringLiteral("channel %1 is in group %2 and in the rows")
                                .arg(member->channelIndex())
                                .arg(id));
            }
            placed.insert(member);
        }
    }
    for (const Nestra::PairModel* pair : m_model->pairs()) {
        for (int index : pair->channelIndices()) {
            const MixerChModel* member = m_model->getChModel(index);
            // Asks the model for the row because the set holds group members too by now. An index
            // without a strip is passed over.
            if (member && m_model->rowOf(member) >= 0) {
                return text(QStringLiteral("paired channel %1 is in the rows").arg(index));
            }
        }
    }
    const QStringList written = QDir(m_systemFolder).entryList(QDir::Files);
    for (const QString& name : written) {
        const JsonFile::Read read = JsonFile::read(m_systemFolder + QLatin1Char('/') + name);
        // The file read last may be left as it was; everything the model wrote parses.
        if (read.status != JsonFile::Read::Ok && read.status != JsonFile::Read::Invalid) {
            return text(QStringLiteral("the system file %1 cannot be read back").arg(name));
        }
    }
    return {};
}

// The first call builds the fuzzer and with it the model, so the application object has to exist
// before it.
std::string checkMixerFileBytes(const std::uint8_t* data, std::size_t size)
{
    // Lives as long as the process: the model's threads and queued events are never torn
    // down behind the fuzzer's back, and nothing it holds counts as leaked at exit.
    static MixerFileFuzzer* const fuzzer = new MixerFileFuzzer;
    return fuzzer->check(data, size);
}

} // namespace MixerFuzz
