/*
 * Feeds an input's bytes to a mixer model's link as text lines and then tests what is left in the
 * model, the player and the data folder. Each check starts with reset, which reloads the model
 * from an emptied system folder and makes a new player. The lines are then parsed and queued
 * events run, and checkModel, checkAnswers and checkFiles follow in that order, the first
 * violation ending the check. The model itself lives on from input to input, so the constructor
 * redirects the global data location before the model exists.
 */
#include "MixerLineFuzzCheck.h"

#include "Locations.h"
#include "MixerLink/KeepAliveAnswers.h"
#include "MixerLink/MixerConnect.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/MediaPlayer.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/presets/PresetFx.h"
#include "Model/mixer/presets/PresetKinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

namespace MixerLineFuzz {

using Nestra::MixerModel;

namespace {

// Strips 0 to 19 are inputs and 20 to 23 effects returns, so the loops over the returns count k
// from 0 to 24 - 20 - 1 = 3.
constexpr int StripCount = 24;
constexpr int FirstEffectsReturn = 20;

// Files that no mixer line may remove: one beside the data folder, one in it.
QStringList sentinels(const QString& root)
{
    return {root + QStringLiteral("/outside"), root + QStringLiteral("/Ombrel/keep")};
}

} // namespace

MixerLineFuzzer::MixerLineFuzzer()
    : m_savedDataLocation(g_genericDataLocation)
{
    // The global must point into the temporary folder before the MixerModel is made, or the model
    // could work on the user's own data; the initialiser list has already kept the old value for
    // the destructor.
    g_genericDataLocation = m_folder.path() + QStringLiteral("/Ombrel");
    m_systemFolder = m_folder.path() + QStringLiteral("/MySystems/default");
    QDir().mkpath(g_genericDataLocation + QStringLiteral("/ioNexa"));
    for (const QString& path : sentinels(m_folder.path())) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("keep");
        }
    }
    m_model = std::make_unique<MixerModel>();
}

MixerLineFuzzer::~MixerLineFuzzer()
{
    // Player and model go first, while the global still names the temporary folder, so that
    // anything they write while being destroyed goes there and not to the restored location.
    m_player.reset();
    m_model.reset();
    g_genericDataLocation = m_savedDataLocation;
}

void MixerLineFuzzer::reset()
{
    QDir(m_systemFolder).removeRecursively();
    QDir().mkpath(m_systemFolder);
    m_model->finishLoading(m_systemFolder, MixerModel::RIVOC, true);
    // Every preset object waits for the preset "P", so preset lines of that name are applied.
    for (int i = 0; i < StripCount; ++i) {
        if (Nestra::MixerChModel* strip = m_model->getChModel(i)) {
            for (Nestra::Preset* preset : {strip->preset(), strip->eqPreset(), strip->dynPreset()}) {
                preset->loadPreset(QStringLiteral("P"));
            }
        }
    }
    for (int k = 0; k < StripCount - FirstEffectsReturn; ++k) {
        m_model->getFxChannelByIndex(k)->fxPreset()->loadPreset(QStringLiteral("P"));
    }
    // A new player for every input: it listens to the link the model made.
    m_player = std::make_unique<Nestra::MediaPlayer>();
}

std::string MixerLineFuzzer::check(const std::uint8_t* data, std::size_t size)
{
    reset();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Nestra::MixerConnect* link = m_model->mixerConnect();
    // Splitting keeps empty pieces and carriage returns: "a\r\n\nb" gives "a\r", "" and "b", and
    // an empty input still gives one empty line.
    for (const QByteArray& line : bytes.split('\n')) {
        link->parseCommand(line);
    }
    // What the lines set reaches the strips on this thread, and may queue more.
    for (int round = 0; round < 3; ++round) {
        // Later rounds take in events queued by earlier ones; the fixed count keeps an input whose
        // events go on queueing others from holding the check forever.
        QCoreApplication::processEvents();
    }
    const std::string model = checkModel();
    if (!model.empty()) {
        return model;
    }
    const std::string answers = checkAnswers(bytes);
    return answers.empty() ? checkFiles() : answers;
}

// Works on its own KeepAliveAnswers, apart from the link's parsing: with two requests noted, a
// third answer that reports itself counted makes counted 3, which is the violation.
std::string MixerLineFuzzer::checkAnswers(const QByteArray& bytes)
{
    Nestra::KeepAliveAnswers answers;
    constexpr int Requests = 2;
    for (int i = 0; i < Requests; ++i) {
        answers.requestWritten();
    }
    int counted = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        switch (answers.kindOf(line)) {
        case Nestra::KeepAliveAnswers::LineKind::Answer:
            counted += answers.answered().counted ? 1 : 0;
            break;
        case Nestra::KeepAliveAnswers::LineKind::OfAnAnswer:
            if (!Nestra::KeepAliveAnswers::answers(line)) {
                return "a line of another list was taken for a line of an answer";
            }
            break;
        case Nestra::KeepAliveAnswers::LineKind::Other:
            answers.heard();
            break;
        }
    }
    return counted > Requests ? "more answers were counted than requests written" : std::string();
}

std::string MixerLineFuzzer::checkModel() const
{
    if (m_model->channelModelCount() != StripCount) {
        return "the model no longer has its 24 strips";
    }
    for (int i = 0; i < FirstEffectsReturn; ++i) {
        const Nestra::MixerChModel* strip = m_model->getChModel(i);
        if (!strip || strip->channelIndex() != i) {
            return "input strip " + std::to_string(i) + " lost its channel index";
        }
        for (const Nestra::Preset* preset : {strip->preset(), strip->eqPreset(), strip->dynPreset()}) {
            // The template for the preset's kind serves as the list of permitted keys: a key
            // missing from the values is fine, an extra one is not.
            const QJsonObject keys = Nestra::PresetKinds::templateFor(preset->presetKind());
            const QJsonObject values = preset->presetJsonData();
            for (auto it = values.begin(); it != values.end(); ++it) {
                if (!keys.contains(it.key())) {
                    return "a preset of input strip " + std::to_string(i) + " took the key " +
                           it.key().toStdString() + " that its kind does not hold";
                }
            }
        }
    }
    for (int k = 0; k < StripCount - FirstEffectsReturn; ++k) {
        const Nestra::GlobalFXModel* fxReturn = m_model->getFxChannelByIndex(k);
        if (!fxReturn || fxReturn->fxChannelIndex() != k) {
            return "effects return " + std::to_string(k) + " lost its effects index";
        }
        // The range test relies on the known effects being numbered without a gap between FXReverb
        // and FXRoom.
        if (fxReturn->fxType() < Nestra::FXChannel::FXReverb ||
            fxReturn->fxType() > Nestra::FXChannel::FXRoom) {
            return "effects return " + std::to_string(k) + " runs no known effect";
        }
        // Bands run from 0 to 5, so 6 and -1 are the nearest indexes outside; reading them must
        // give 0.0 for freq and 1.0 for q, whatever the lines tried to store.
        if (fxReturn->eqParams(6, QStringLiteral("freq")) != 0.0 ||
            fxReturn->eqParams(-1, QStringLiteral("q")) != 1.0) {
            return "effects return " + std::to_string(k) + " stored a band it does not have";
        }
    }
    const int state = m_player->playerState();
    if (state != Nestra::MediaPlayer::STOP && state != Nestra::MediaPlayer::PAUSE &&
        state != Nestra::MediaPlayer::PLAY) {
        return "the player is in the unknown state " + std::to_string(state);
    }
    for (const QStringList& list : {m_player->playList(), m_player->tracks()}) {
        if (list.contains(QStringLiteral("PLISTS")) || list.contains(QStringLiteral("PLIST_TRACKS"))) {
            return "a player list holds a reply's command word";
        }
    }
    return {};
}

std::string MixerLineFuzzer::checkFiles() const
{
    for (const QString& path : sentinels(m_folder.path())) {
        if (!QFileInfo::exists(path)) {
            return "a line removed " + path.toStdString();
        }
    }
    const QString devices = g_genericDataLocation + QStringLiteral("/ioNexa/");
    const QString system = m_systemFolder + QLatin1Char('/');
    QDirIterator it(m_folder.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Both prefixes end in a slash, so a file in a sibling such as "ioNexa2/" does not pass as
        // a device file; the last-mixer file is accepted by name wherever it lies under the
        // temporary folder.
        if (!sentinels(m_folder.path()).contains(path) && !path.startsWith(devices) &&
            !path.startsWith(system) &&
            QFileInfo(path).fileName() != QLatin1String("lastMixerIPAndTypeFile.json")) {
            return "a line made the file " + path.toStdString();
        }
    }
    return {};
}

std::string checkLineBytes(const std::uint8_t* data, std::size_t size)
{
    // Lives as long as the process: the model's threads and queued events are never torn
    // down behind the fuzzer's back, and nothing it holds counts as leaked at exit.
    static MixerLineFuzzer* const fuzzer = new MixerLineFuzzer;
    return fuzzer->check(data, size);
}

} // namespace MixerLineFuzz
