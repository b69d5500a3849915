/*
 * Joins the mixer engine to the strip models and signals that the application uses. The
 * constructor builds the strips, wires the engine to this object and starts it last. Connection
 * changes and the reported mixer type arrive through those signals, update the stored model and go
 * out again as this object's own signals. In the other direction, requests such as preset uploads
 * become commands appended to the engine. Channel counts and names come from one table, picked by
 * the stored model.
 */
#include "Model/MixerModel.h"

#include "ApplicationState.h"
#include "Locations.h"
#include "Model/MasterChModel.h"
#include "Model/MixerChModel.h"
#include "Model/MixerConnect.h"
#include "Model/MixerLine.h"
#include "Model/Preset.h"
#include "Model/ServiceLocator.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMetaObject>
#include <QtDebug>

namespace Nestra {

namespace {

// One row of the table below: the token the mixer is known by, its input and aux counts and the
// name to display.
struct ModelFacts
{
    const char* token;
    int inputs;
    int aux;
    const char* name;
};

// Indexed by RIVOModel.
constexpr ModelFacts Models[] = {
    {"", 0, 0, "None"},
    {"rivoa", 8, 2, "BELVANE RivoA"},
    {"rivob", 12, 4, "BELVANE RivoB"},
    {"rivoc", 20, 8, "BELVANE RivoC"},
};

const ModelFacts& facts(int model)
{
    // Anything outside RIVOA to RIVOC falls back to the first row, so callers get an empty token,
    // zero channels and "None" and never index past the table.
    return model >= MixerModel::RIVOA && model <= MixerModel::RIVOC ? Models[model] : Models[0];
}

// What the application asks of a mixer as soon as it is connected.
const char* const ConnectCommands[] = {
    "SETD^settings.ioNexa^1", "PRESETLIST^ch",    "PRESETLIST^fxcho",
    "PRESETLIST^fxdel",       "PRESETLIST^fxrev", "PRESETLIST^fxroom",
};

} // namespace

MixerModel::MixerModel(QObject* parent)
    : MixerModel(MixerLinkTimings(), parent)
{}

MixerModel::MixerModel(const MixerLinkTimings& timings, QObject* parent)
    : QObject(parent)
    , m_master(new MasterChModel(this))
    , m_lineIn(nullptr)
    , m_mediaPlayer(nullptr)
    , m_mixerConnect(new MixerConnect(QString(), *this, timings))
{
    MixerConnect* engine = m_mixerConnect;
    // These connections are made before the engine is started below, so its first signals already
    // have a receiver.
    connect(engine, &MixerConnect::disconnectedChanged, this, &MixerModel::setIsDisconnected);
    connect(engine, &MixerConnect::mixerRIVOTypeChanged, this, &MixerModel::setRivoModelString);
    connect(engine, &MixerConnect::showFirmwareVersionWarning, this,
            &MixerModel::showFirmwareVersionWarningPopup);
    connect(engine, &MixerConnect::showHideMixerOfflineWarning, this,
            &MixerModel::showHideMixerOfflineWarning);
    connect(engine, &MixerConnect::offlineModeChanged, this, &MixerModel::inOfflineModeChanged);
    connect(engine, &MixerConnect::connectingToMixer, this, &MixerModel::connectingToMixer);
    connect(engine, &MixerConnect::allCommandsReceived, this, &MixerModel::allCommandsReceived);
    connect(engine, &MixerConnect::syncSendWaitTimerStarted, this, &MixerModel::loadingSystem);
    connect(engine, &MixerConnect::receiveFromMixer, this, &MixerModel::receiveFromMixer);
    connect(engine, &MixerConnect::presetNameList, this, &MixerModel::onPresetNameList);
    // These two run the other way, from this object to the engine.
    connect(this, &MixerModel::syncSend, engine, &MixerConnect::setSyncSend);
    connect(this, &MixerModel::disconnectTimeElapsed, engine, &MixerConnect::onOfflineTimerTimeout);

    // The full number of strips is made at once, whatever mixer is connected later; numInputs()
    // tells how many of them that mixer has.
    for (int i = 0; i < InputChannelCount; ++i) {
        auto* strip = new MixerChModel(this);
        strip->setChannelIndex(i);
        m_channelModels.append(strip);
    }
    // Line-in and media player stay out of m_channelModels, so getChModel() does not return them.
    // Both carry the first index after the input channels.
    m_lineIn = new MixerChModel(this);
    m_lineIn->setChannelIndex(InputChannelCount);
    m_mediaPlayer = new MixerChModel(this);
    m_mediaPlayer->setChannelIndex(InputChannelCount);

    // Has to stay last: the engine was given a reference to this object and may use it once it
    // runs, so the strips must exist by then.
    engine->start(QThread::InheritPriority);
}

MixerModel::~MixerModel()
{
    // Stops the engine and link threads before their connections go.
    delete m_mixerConnect;
}

QByteArray MixerModel::rivoStringFromModel() const
{
    return QByteArray(facts(m_rivoModel.load()).token);
}

int MixerModel::numInputs() const
{
    return facts(m_rivoModel.load()).inputs;
}

int MixerModel::numAux() const
{
    return facts(m_rivoModel.load()).aux;
}

MixerModel::RIVOModel MixerModel::rivoModelFromString(const QString& token)
{
    // The comparison is case-sensitive, so "rivob" gives RIVOB and "RivoB" gives RIVONone, as do
    // an empty and an unknown token.
    for (int model = RIVOA; model <= RIVOC; ++model) {
        if (token == QLatin1String(Models[model].token)) {
            return static_cast<RIVOModel>(model);
        }
    }
    return RIVONone;
}

QString MixerModel::getMixerName(RIVOModel model)
{
    return QString::fromLatin1(facts(model).name);
}

MixerChModel* MixerModel::getChModel(int index) const
{
    // Null for an index outside the list, so callers have to test the result.
    return index >= 0 && index < m_channelModels.size() ? m_channelModels.at(index) : nullptr;
}

bool MixerModel::inOfflineMode() const
{
    return m_mixerConnect->offlineMode();
}

void MixerModel::setInDeviceView(bool inDeviceView)
{
    // exchange() swaps and returns the old value in one step, so of two threads that set the same
    // new value only one emits the signal.
    if (m_inDeviceView.exchange(inDeviceView) != inDeviceView) {
        emit inDeviceViewChanged(inDeviceView);
    }
}

void MixerModel::connectToDevice(const QString& ipAddress, const QString& rivoModel)
{
    m_ipAddress = ipAddress;
    m_mixerConnect->connectToDevice(ipAddress, rivoModel);
    emit ipAddressChanged(ipAddress);
}

void MixerModel::simulateRivoType(int type)
{
    // Type 0 asks for no loading display; any other type raises it before the engine is told.
    if (type != 0) {
        emit loadingSystem(true);
    }
    m_mixerConnect->setSimulateType(static_cast<MixerConnect::SIMULATE_TYPE>(type));
}

void MixerModel::sendIoNexa(const std::atomic<bool>& running)
{
    // The refresh is queued to this object's thread, where the application state is read, while
    // the send below runs at once in the caller's thread. It does not wait for the refresh, so it
    // may still use the context set earlier.
    QMetaObject::invokeMethod(this, "refreshIoNexaContext", Qt::QueuedConnection);
    m_mixerConnect->sendIoNexaToAll(running);
}

void MixerModel::refreshIoNexaContext()
{
    const ServiceLocator* locator = ServiceLocator::instance();
    const ApplicationState* state = locator ? locator->getApplicationState() : nullptr;
    // If the locator or the application state does not exist yet, the engine keeps the context it
    // has.
    if (state) {
        m_mixerConnect->setIoNexaContext(
            {{state->wapSSID(), state->wapPwd(), state->wapSecurity()}, state->inMixerMode()});
    }
}

void MixerModel::appendCommand(const QByteArray& command)
{
    m_mixerConnect->appendCommand(command);
}

void MixerModel::sendIoNexaMessage(const QString& message)
{
    const QString prefix = QStringLiteral("IONEXA^");
    // The prefix is added only when missing: "PING" and "IONEXA^PING" both go out as
    // "IONEXA^PING".
    m_mixerConnect->appendCommand((message.startsWith(prefix) ? message : prefix + message).toUtf8());
}

void MixerModel::setIsDisconnected(bool isDisconnected)
{
    // A repeated state stops here; otherwise each repeat of "connected" would queue the connect
    // commands again.
    if (isDisconnected == m_isDisconnected) {
        return;
    }
    m_isDisconnected = isDisconnected;
    if (isDisconnected) {
        // The model is cleared before any signal goes out, so a slot that calls numInputs() or
        // numAux() already gets 0.
        m_rivoModel.store(RIVONone);
        emit rivoModelStringChanged(QString());
        emit rivoModelChanged(RIVONone);
    } else {
        for (const char* command : ConnectCommands) {
            m_mixerConnect->appendCommand(command);
        }
    }
    emit isDisconnectedChanged(isDisconnected);
}

void MixerModel::setRivoModelString(const QString& token)
{
    const RIVOModel model = rivoModelFromString(token);
    // Stored before the signals so that slots read the new channel counts. An unknown token is
    // still passed on as text, together with RIVONone.
    m_rivoModel.store(model);
    emit rivoModelStringChanged(token);
    emit rivoModelChanged(model);
}

void MixerModel::fetchPresetList(int index)
{
    // The index has to lie inside both lists, as their lengths are not tied to each other here.
    if (index < 0 || index >= m_rows.size() || index >= m_channelModels.size()) {
        return;
    }
    if (MixerChModel* strip = m_channelModels.at(index)) {
        if (Preset* preset = strip->preset()) {
            preset->presetList();
        }
    }
}

void MixerModel::onPresetNameList(const QString& dir, const QStringList& presetNameList)
{
    QStringList factory;
    QStringList user;
    for (const QString& entry : presetNameList) {
        // "f:Hall" goes to the factory list as "Hall"; an entry with another two-character prefix,
        // such as "u:Hall", goes to the user list. A name is dropped as a duplicate only within
        // its own list, so "Hall" can appear in both.
        QStringList& list = entry.startsWith(QLatin1String("f:")) ? factory : user;
        const QString name = entry.mid(2);
        if (!list.contains(name)) {
            list.append(name);
        }
    }
    // Both signals are sent even for an empty list, so a receiver learns that a folder has no
    // presets.
    emit factoryPresetNameList(dir, factory);
    emit userPresetNameList(dir, user);
}

void MixerModel::writeOfflinePresetsToMixer(const QString& kind)
{
    // With an empty location the path below would start at the root of the file system, so nothing
    // is read.
    if (g_documentsLocation.isEmpty()) {
        return;
    }
    const QString folder =
        g_documentsLocation + QStringLiteral("/presets/") + rivoModelString() + QLatin1Char('/') + kind;
    const QDir directory(folder);
    // A folder that does not exist gives an empty list, and the loop then does nothing.
    const QStringList files = directory.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Unsorted);
    for (const QString& fileName : files) {
        QFile file(directory.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        file.close();
        // A file that cannot be opened or parsed is skipped, so one bad preset does not hold up
        // the rest.
        if (parseError.error != QJsonParseError::NoError) {
            continue;
        }
        // The preset name ends at the first dot: "Lead.json" and "Lead.v2.json" both give "Lead".
        const QString name = fileName.section(QLatin1Char('.'), 0, 0);
        QString error;
        // The document is written out again in compact form, which has no line breaks or
        // indentation, so a preset that was saved over several lines fits into one command.
        const QByteArray command =
            MixerLine::writeUserPreset(kind, name, document.toJson(QJsonDocument::Compact), &error);
        if (command.isEmpty()) {
            qWarning().noquote() << error;
            continue;
        }
        m_mixerConnect->appendCommand(command);
    }
}

void MixerModel::unSelectAllChannels() {}

void MixerModel::sendDeviceListToAnalytics() {}

} // namespace Nestra
