/*
 * Holds the strips of a mixer and shows the visible ones as rows of a Qt list model, while it ties
 * the link engine, the session, the effects engines and the system files together. m_channelModels
 * keeps the input strips and effects returns by position for as long as the model lives; m_rows
 * holds what is in view, and grouping or pairing takes member strips out of it and puts a master
 * strip in. Commands leave through sendCommand(); reports come back as signals wired in
 * connectEngine(). Loading or sending a system resets the strips, reads the files and gathers the
 * resulting commands, and saves to the system's files are held back until the mixer's echoes are
 * in.
 */
#include "Model/mixer/MixerModel.h"

#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerLine.h"
#include "MixerLink/ModelEngines.h"
#include "MixerLink/OfflinePresets.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/EffectsEngines.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/GraphicEQModel.h"
#include "Model/mixer/GroupsModel.h"
#include "Model/mixer/ISessionActions.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/InstrumentCluster.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/MixerReplyDispatcher.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/StereoBalance.h"
#include "Model/mixer/ViewGroupModel.h"
#include "Model/mixer/files/ChannelDeviceFiles.h"
#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "Model/mixer/files/SystemDataFiles.h"
#include "Model/mixer/presets/Preset.h"
#include "Model/parameters/MeterStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMetaObject>
#include <QMetaProperty>
#include <QtDebug>

namespace Nestra {

namespace {

// What a model has. The row for no model counts 0 inputs and 0 aux buses but 4 effects returns, so
// loops over the inputs do nothing before a model is known, while resetModel() still gives the
// returns their rows.
struct ModelFacts
{
    const char* token;
    int inputs;
    int aux;
    int fxReturns;
    const char* name;
};

// Indexed by RIVOModel.
constexpr ModelFacts Models[] = {
    {"", 0, 0, 4, "None"},
    {"rivoa", 8, 2, 3, "BELVANE RivoA"},
    {"rivob", 12, 4, 4, "BELVANE RivoB"},
    {"rivoc", 20, 8, 4, "BELVANE RivoC"},
};

// A number outside the known models falls back to the row for no model, so callers may pass on a
// model they have not checked. The enum value is the array index: a new model needs its row at the
// same place.
const ModelFacts& facts(int model)
{
    return model >= MixerModel::RIVOA && model <= MixerModel::RIVOC ? Models[model] : Models[0];
}

// Whether a command's path names an effects slot or return, or an aux bus, that a mixer of the
// model has not: a strip's send to a slot ("i.3.fx.3.value"), an effects return or its engine
// ("f.3.mix", "f.3.par1"), a strip's send to a bus ("l.0.aux.2.value") or an aux master
// ("a.2.mix"). A model not known yet lacks nothing.
bool namesWhatItLacks(const QByteArray& path, int model)
{
    // Without this early return the row for no model would apply, and its 0 aux buses would make
    // "a.0.mix" count as lacking.
    if (model < MixerModel::RIVOA || model > MixerModel::RIVOC) {
        return false;
    }
    const ModelFacts& has = facts(model);
    const QList<QByteArray> parts = path.split('.');
    // Gives the number at a place in the path, or -1 when the path is too short or the part is no
    // number. As -1 is never at or above a count, such a path is let through.
    const auto number = [&parts](int at) {
        bool ok = false;
        const int n = at < parts.size() ? parts.at(at).toInt(&ok) : -1;
        return ok ? n : -1;
    };
    const QByteArray& strip = parts.first();
    if (strip == "a") {
        return number(1) >= has.aux;
    }
    // Numbers count from 0: with 3 returns "f.2.mix" passes and "f.3.mix" is dropped, while a
    // model with 4 returns takes both.
    if (strip == "f" && number(1) >= has.fxReturns) {
        return true;
    }
    // value() gives an empty word for a path of fewer than three parts, where at() would go out of
    // range.
    const QByteArray word = parts.value(2);
    return (word == "fx" && number(3) >= has.fxReturns) || (word == "aux" && number(3) >= has.aux);
}

// Indexed by MasterModes in modeStr(), from ModeMainLR to ModeDevice, so the order and number of
// the texts must follow that enum.
const char* const ModeTexts[] = {"MAIN L/R",   "AUX 1",      "AUX 2",       "AUX 3",      "AUX 4",
                                 "AUX MASTER", "SUB GROUPS", "GROUP SETUP", "DEVICE VIEW"};

// I/O devices the mixer reports, by the start of their id: the instrument they are and
// the text the screens show.
struct IoNexaKind
{
    // Compared without regard to case with the start of the trimmed device id; the first entry
    // that fits wins, so a longer prefix has to stand before a shorter one that it begins with.
    const char* prefix;
    int instrument;
    const char* text;
};
const IoNexaKind IoNexaKinds[] = {
    {"Varet", InstrumentBase::Mic, "Varex Mic"},
    {"Lunet", InstrumentBase::Mic, "Lunex Mic"},
    {"Ebrin", InstrumentBase::Ebrin, "Ebrin Mic"},
    {"VOMO_DI", InstrumentBase::DI, "Vomo nesko"},
};

// The slots that the onboarding steps leave aux-send mode for.
const char* const StepsLeavingAuxSend[] = {
    "OB_ADD_INSTRUMENT",
    "OB_INSTRUMENT_TYPE",
    "OB_INSTRUMENT",
    "OB_CHANNEL_MENU",
    "OB_EDIT_ACTION",
    "OB_DELETE_ACTION",
    "OB_GROUP_ACTION",
    "OB_PAIR_ACTION",
    "OB_DYNAMICS_ACTION",
    "OB_FX",
    "OB_DYN",
    "OB_EQ",
};

// Reset values.
constexpr double MasterResetGain = 0.7647058824;

} // namespace

// The view of the model that the effects engines work through. It keeps a reference to the model
// and owns nothing, so it must not outlive it. The engines take it by reference on construction,
// which is why the host has to exist before them.
class MixerModel::EnginesHost : public EffectsEngines::Host
{
public:
    explicit EnginesHost(MixerModel& model)
        : m_model(model)
    {}

    void sendToMixer(const QByteArray& command) override { m_model.sendCommand(command); }
    IMixerLink* link() const override { return m_model.mixerLink(); }
    bool simulated() const override { return m_model.m_session.simulated(); }
    // A simulated mixer counts as one that answers, although no real mixer is connected.
    bool nothingAnswers() const override
    {
        return m_model.isDisconnected() && !m_model.m_session.simulated();
    }
    int mixerModel() const override { return m_model.rivoModel(); }
    quint64 session() const override { return m_model.m_session.number(); }
    SessionDirection direction() const override { return m_model.sessionDirection(); }
    bool takesReports() const override { return m_model.m_session.takesReports(); }
    GlobalFXModel* fxReturn(int slot) const override { return m_model.getFxChannelByIndex(slot); }

private:
    MixerModel& m_model;
};

// Turns what the session wants done into signals of the model, so the session needs to know
// nothing of whoever shows the question or starts the Send.
class MixerModel::SessionActions : public ISessionActions
{
public:
    explicit SessionActions(MixerModel& model)
        : m_model(model)
    {}

    void sendSystem() override { emit m_model.systemSendDue(); }
    void askSendOrReceive() override { emit m_model.sendOrReceiveAsked(); }

private:
    MixerModel& m_model;
};

MixerModel::MixerModel(QObject* parent)
    : MixerModel(MixerLinkTimings(), parent)
{}

// The members depend on each other here: the master strip takes the meter store, and the engines
// take the effects state and their host by reference. Members are initialised in the order of
// their declaration, not of this list, so the declarations have to keep the same order.
MixerModel::MixerModel(const MixerLinkTimings& timings, QObject* parent)
    : QAbstractListModel(parent)
    , m_meterStore(new MeterStore(this))
    , m_mixerConnect(new MixerConnect(QString(), *this, timings))
    , m_master(new MasterChModel(m_meterStore, *this))
    , m_geq(std::make_unique<GraphicEQModel>())
    , m_deviceFiles(std::make_unique<ChannelDeviceFiles>(*this))
    , m_systemFiles(std::make_unique<SystemDataFiles>(*this))
    , m_effects(std::make_unique<EffectsState>())
    , m_enginesHost(std::make_unique<EnginesHost>(*this))
    , m_engines(std::make_unique<EffectsEngines>(this, *m_effects, *m_enginesHost))
    , m_sessionActions(std::make_unique<SessionActions>(*this))
{
    // The session gets a plain pointer; the object stays owned by m_sessionActions.
    m_session.setActions(m_sessionActions.get());
    // The preset names shown with the engines follow the effects state.
    connect(m_effects.get(), &EffectsState::slotChanged, this, [this](int slot) {
        const QString name = m_effects->slot(slot).presetName;
        setFxPresetName(slot, name.isEmpty() ? QStringLiteral("No Preset") : name);
    });
    connect(m_engines.get(), &EffectsEngines::engineChanged, this, [this](int slot) {
        // Maps a slot to its own change signal, as each slot has a separate one. The slot is used
        // as the index directly and has to lie in 0 to FxChannelCount - 1.
        static constexpr void (MixerModel::*Changed[FxChannelCount])() = {
            &MixerModel::fxModel1Changed, &MixerModel::fxModel2Changed, &MixerModel::fxModel3Changed,
            &MixerModel::fxModel4Changed};
        emit(this->*Changed[slot])();
    });
    connect(m_engines.get(), &EffectsEngines::paramShown, this, &MixerModel::fxParamChanged);
    connect(m_master, &MasterChModel::showPrePostChanged, this, &MixerModel::showPrePostChanged);
    // Either of the two states may change what the meters show, so both changes are passed on as
    // the one signal.
    connect(this, &MixerModel::isDisconnectedChanged, this, &MixerModel::metersLiveChanged);
    connect(this, &MixerModel::inOfflineModeChanged, this, &MixerModel::metersLiveChanged);
    for (QString& name : m_fxPresetNames) {
        name = QStringLiteral("No Preset");
    }
    // No rows exist yet, so this sets the mode and announces it without touching a strip.
    setMode(ModeMainLR);
    m_modelChangeTimer.setSingleShot(true);
    m_sendTimer.setSingleShot(true);
    // How long, in milliseconds, sending stays announced after sendSystemData(); finishSending()
    // then ends it. The timer is single-shot, and a further Send within that time starts it
    // afresh.
    m_sendTimer.setInterval(2000);
    connect(&m_sendTimer, &QTimer::timeout, this, &MixerModel::finishSending);
    connect(m_mixerConnect, &MixerConnect::echoesMarked, this, &MixerModel::onEchoesMarked);
    // The reply sink, the connections, the facts and the strips are all in place before start()
    // below, so nothing the engine reports can meet a model that is half set up.
    m_mixerConnect->setReplySink(std::make_unique<MixerReplyDispatcher>(*m_mixerConnect, *this, m_session));
    m_session.setOfflineTime(timings.offlineTimeoutMs);
    connectEngine();
    handOverFacts();
    initChannels();
    m_mixerConnect->start(QThread::InheritPriority);
    readLastMixerFile();
    // Gives the returns a preset to start from. The requests go out before any connection, and the
    // sessionBegan handler in connectEngine() forgets them when a real mixer's session starts.
    for (GlobalFXModel* fxReturn : qAsConst(m_fxChannels)) {
        fxReturn->preset()->loadPreset(QStringLiteral("Acoustic 1"), false);
    }
}

MixerModel::~MixerModel()
{
    // The save reads the strips, so it has to come before deleteOwnObjects() empties the lists.
    saveSystemData();
    deleteOwnObjects();
    // Stops the engine and link threads before their connections go; every member is still
    // alive for what the engine reports while it stops.
    delete m_mixerConnect;
    // handOverFacts() and sendCommand() test this pointer, so a call that comes while the
    // remaining members are destroyed finds no link instead of a deleted one.
    m_mixerConnect = nullptr;
}

void MixerModel::deleteOwnObjects()
{
    // Last made first: what was made later may use what was made before it (the strips read
    // the meter store).
    while (!children().isEmpty()) {
        // Deleting a child takes it out of children(), which is read anew on each turn. The loop
        // therefore also copes with a child whose destructor deletes or adds others.
        delete children().constLast();
    }
    // The engine still runs until the destructor deletes it. With the lists empty, lookups such as
    // getChModel() and getFxChannelByIndex() give null meanwhile, not a strip that is gone.
    m_meterStore = nullptr;
    m_master = nullptr;
    m_lineIn = nullptr;
    m_mediaPlayer = nullptr;
    m_channelModels.clear();
    m_fxChannels.clear();
    m_groups.clear();
    m_pairs.clear();
    m_rows.clear();
    m_auxMasterModels.clear();
    m_groupChannels.clear();
    m_drumKitParts.clear();
}

// Marks the stored inputs for the next group() or pair() and returns those it marked. An entry
// that is no number becomes -1 and finds no strip; one beyond the model's inputs is skipped, so a
// stored 15 is left out on a model with 12 inputs but marked on one with 20.
QList<MixerChModel*> MixerModel::selectSavedInputsForGrouping(const QJsonArray& indices)
{
    QList<MixerChModel*> marked;
    for (const QJsonValue& index : indices) {
        MixerChModel* channel = getChModel(index.toInt(-1));
        if (channel && channel->channelIndex() < numInputs() &&
            channel->channelType() == ChannelInfo::InputChannel) {
            channel->setSelectedforGrouping(true);
            marked.append(channel);
        }
    }
    return marked;
}

void MixerModel::connectEngine()
{
    MixerConnect* engine = m_mixerConnect;
    connect(&m_modelChangeTimer, &QTimer::timeout, this, &MixerModel::onModelChangeSignalTimerTimeout);
    // A change of EQ or dynamics that comes from the engine goes to the files of the channel's
    // device preset.
    connect(engine, &MixerConnect::eqParamChanged, this, &MixerModel::writeChannelPresetData);
    connect(engine, &MixerConnect::dynParamChanged, this, &MixerModel::writeChannelPresetData);
    // The model listens to its own signal: ioNexaDeviceReported() emits it, and this connection
    // leads the report on to addInputChannel().
    connect(this, &MixerModel::ioNexaDeviceAdded, this, &MixerModel::addInputChannel);
    connect(engine, &MixerConnect::disconnectedChanged, this, &MixerModel::setIsDisconnected);
    connect(engine, &MixerConnect::showFirmwareVersionWarning, this,
            &MixerModel::showFirmwareVersionWarningPopup);
    connect(engine, &MixerConnect::updateFxModel, this, &MixerModel::onUpdateFxModel);
    connect(engine, &MixerConnect::updateFxParam, this, &MixerModel::onUpdateFxParam);
    connect(engine, &MixerConnect::mixerRIVOTypeChanged, this, &MixerModel::setRivoModelString);
    connect(engine, &MixerConnect::showHideMixerOfflineWarning, this,
            &MixerModel::showHideMixerOfflineWarning);
    connect(engine, &MixerConnect::stereoIndexCommandRecieved, this, &MixerModel::handleStereoCommand);
    connect(engine, &MixerConnect::vcaCommandRecieved, this, &MixerModel::handleVCACommand);
    // The screens and the I/O-device discovery are offline as the session was told of the link.
    connect(&m_session, &MixerSession::simulatedChanged, this, [this](bool simulated) {
        // Stored before the signal goes out, so a listener that reads the flag back, or another
        // thread, finds the new state.
        m_inOfflineMode.store(simulated);
        emit inOfflineModeChanged(simulated);
    });
    connect(engine, &MixerConnect::connectingToMixer, this, &MixerModel::connectingToMixer);
    // Ahead of the relays below, so that whoever answers them meets the session's decisions.
    m_session.follow(*engine, *m_engines);
    connect(&m_session, &MixerSession::directionChanged, this, [this](SessionDirection direction) {
        // A session taking the mixer's settings takes its engines' values at once, and the devices
        // held until then take their inputs with the mixer's values. The Send (or Load) that
        // follows another answer puts the held devices on their inputs, in its order.
        if (direction == SessionDirection::Received) {
            m_engines->adoptAll();
            placeHeldDevices(DeviceSettings::Mixers);
        }
    });
    // The returns' presets asked for before a connection went to no mixer (the start's default
    // among them): the connected mixer's answer to a strip's request of the same name is not theirs.
    connect(engine, &MixerConnect::sessionBegan, this, [this](quint64, bool simulated) {
        // A simulated session leaves the requests standing.
        if (!simulated) {
            for (GlobalFXModel* fxReturn : qAsConst(m_fxChannels)) {
                fxReturn->preset()->forgetRequest();
            }
        }
    });
    connect(engine, &MixerConnect::allCommandsReceived, this, &MixerModel::allCommandsReceived);
    connect(engine, &MixerConnect::syncSendWaitTimerStarted, this, &MixerModel::loadingSystem);
    connect(engine, &MixerConnect::presetNameList, this, &MixerModel::onPresetNameList);
}

// Builds the strips once; later changes of model add and remove rows only. The inputs come first
// in m_channelModels and the returns behind them, so an input's position is its channel index. The
// line input and the media player are kept out of that list, and loops over it do not reach them.
void MixerModel::initChannels()
{
    for (int i = 0; i < InputChannelCount; ++i) {
        auto* strip = new MixerChModel(*this);
        m_channelModels.append(strip);
        strip->setChannelIndex(i);
    }
    for (int id = 0; id < GroupCount; ++id) {
        auto* group = new ViewGroupModel(this, this);
        group->setGroupId(id);
        m_groups.append(group);
    }
    m_lineIn = new LineInChannel(this, this);
    m_lineIn->setChannelState(ChannelInfo::Normal);
    m_lineIn->setChannelType(ChannelInfo::LineInput);
    m_lineIn->setChannelView(ChannelInfo::NormalView);
    m_lineIn->preset()->setSelectedLineIn(1);
    // The list holds just the inputs at this point, so this is InputChannelCount, the number the
    // media player gets below as well. Both are provisional: resetModel() replaces them with the
    // row numbers.
    m_lineIn->setChannelIndex(m_channelModels.size());

    m_mediaPlayer = new TwoSidedChannel(*this, "p");
    m_mediaPlayer->bindMeters(m_meterStore, MeterId::Player, 0);
    m_mediaPlayer->setChannelState(ChannelInfo::MediaPlayer);
    m_mediaPlayer->setChannelType(ChannelInfo::MediaPlayerChannel);
    m_mediaPlayer->setChannelView(ChannelInfo::NormalView);
    m_mediaPlayer->setChannelIndex(InputChannelCount);

    for (int j = 0; j < FxChannelCount; ++j) {
        auto* fxReturn = new GlobalFXModel(*this, *m_engines);
        fxReturn->setChannelState(ChannelInfo::Normal);
        fxReturn->setChannelType(ChannelInfo::FxRetunsChannel);
        fxReturn->setChannelView(ChannelInfo::NormalView);
        fxReturn->setFxChannelIndex(j);
        m_fxChannels.append(fxReturn);
        m_channelModels.append(fxReturn);
        // Provisional too: the position in m_channelModels, until resetModel() puts the row number
        // in its place for the returns that the model has.
        fxReturn->setChannelIndex(m_channelModels.size() - 1);
        fxReturn->resetEq();
        fxReturn->resetDynamics();
    }
}

// ---- List model ------------------------------------------------------------------------

int MixerModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a row has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant MixerModel::data(const QModelIndex& index, int role) const
{
    const MixerChModel* strip = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!strip) {
        return {};
    }
    switch (role) {
    case MixerChannelRole:
        return QVariant::fromValue(const_cast<MixerChModel*>(strip));
    case GroupModelRole:
        // A strip that is in no group, or in no pair for the role below, gives an empty variant,
        // so a delegate has to expect that the role holds nothing.
        if (ViewGroupModel* group = groupModel(strip->group())) {
            return QVariant::fromValue(group);
        }
        return {};
    case PairModelRole:
        if (PairModel* pair = pairModel(strip->getPairId())) {
            return QVariant::fromValue(pair);
        }
        return {};
    default:
        return {};
    }
}

// Takes no value: strips are changed through their own setters. It announces the row as changed
// for the role, so that views read it again, and returns false because nothing was stored.
bool MixerModel::setData(const QModelIndex& index, const QVariant&, int role)
{
    if (index.isValid() && index.row() >= 0 && index.row() < m_rows.size()) {
        emit dataChanged(index, index, {role});
    }
    return false;
}

// Rows are strips the model owns; there is nothing to put into a blank row.
bool MixerModel::insertRows(int, int, const QModelIndex&)
{
    return false;
}

// Takes rows out of the view; the strips themselves are neither deleted nor reset. The whole span
// has to lie within the rows, or nothing is removed.
bool MixerModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_rows.size()) {
        return false;
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    emit countChanged();
    return true;
}

QHash<int, QByteArray> MixerModel::roleNames() const
{
    return {{GroupModelRole, "groupModel"}, {PairModelRole, "pairModel"}, {MixerChannelRole, "mixerChannel"}};
}

// Empties the view and leaves the strips alive. As the line input has no row afterwards, the next
// resetModel() builds all rows anew instead of adjusting them.
void MixerModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

bool MixerModel::add(MixerChModel*)
{
    return true;
}

// Puts a strip into view at the place its channel index gives it. Null and a strip that is already
// shown are ignored, so the callers need not check. The index therefore has to be set before the
// call.
void MixerModel::insert(MixerChModel* strip)
{
    if (!strip || m_rows.contains(strip)) {
        return;
    }
    const int n = m_rows.size();
    // The line input, the media player and the effects returns stay behind the inputs.
    const int limit = n >= 2 ? n - 2 : n;
    int position = 0;
    // With rows for channels 0, 1, 2 and 4, a strip with index 3 stops at position 3, ahead of 4.
    // The comparison is strict, so a strip goes in front of one that has the same index.
    while (position < limit && m_rows.at(position)->channelIndex() < strip->channelIndex()) {
        ++position;
    }
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(position, strip);
    endInsertRows();
}

// A row outside the list is ignored, -1 included, so the result of rowOf() can be passed in for a
// strip that has no row.
void MixerModel::removeRow(int row)
{
    if (row >= 0 && row < m_rows.size()) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
}

// Counts rows, not channels: once strips are grouped or paired, the row may hold another strip
// than getChModel() gives for the same number.
MixerChModel* MixerModel::channelAt(int index) const
{
    return index >= 0 && index < numInputs() && index < m_rows.size() ? m_rows.at(index) : nullptr;
}

// Looks through the visible rows, so a strip that is hidden in a group or a pair is not found.
MixerChModel* MixerModel::findId(const QUuid& id) const
{
    for (MixerChModel* strip : m_rows) {
        if (strip->key() == id) {
            return strip;
        }
    }
    return nullptr;
}

QString MixerModel::inputLabel(int row) const
{
    const MixerChModel* strip = rowAt(row);
    return strip ? strip->typeName() : QString();
}

// ---- Mixer model and texts -------------------------------------------------------------

QByteArray MixerModel::rivoStringFromModel() const
{
    return QByteArray(facts(m_rivoModel.load()).token);
}

int MixerModel::numInputs() const
{
    return facts(m_rivoModel.load()).inputs;
}

int MixerModel::inputsOf(RIVOModel model)
{
    return facts(model).inputs;
}

int MixerModel::auxesOf(RIVOModel model)
{
    return facts(model).aux;
}

int MixerModel::numAux() const
{
    return facts(m_rivoModel.load()).aux;
}

int MixerModel::numFxReturns() const
{
    return facts(m_rivoModel.load()).fxReturns;
}

// The comparison respects case, and a token that fits no model gives RIVONone.
MixerModel::RIVOModel MixerModel::rivoModelFromString(const QString& token)
{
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

// Looks up by position in m_channelModels, so it also finds strips that are hidden in a group or
// pair, inputs beyond those of the present model, and the returns behind the inputs. Callers that
// mean inputs of this mixer check against numInputs() as well.
MixerChModel* MixerModel::getChModel(int index) const
{
    return index >= 0 && index < m_channelModels.size() ? m_channelModels.at(index) : nullptr;
}

GlobalFXModel* MixerModel::getFxChannelByIndex(int index) const
{
    return index >= 0 && index < FxChannelCount && index < m_fxChannels.size() ? m_fxChannels.at(index)
                                                                               : nullptr;
}

ViewGroupModel* MixerModel::groupModel(int groupId) const
{
    return groupId >= 0 && groupId < m_groups.size() ? m_groups.at(groupId) : nullptr;
}

// A pair's id is worked out from its channels (see pair()) and is no position in m_pairs, hence
// the search.
PairModel* MixerModel::pairModel(int pairId) const
{
    for (PairModel* pair : m_pairs) {
        if (pair->pairId() == pairId) {
            return pair;
        }
    }
    return nullptr;
}

QList<QObject*> MixerModel::auxMasters() const
{
    QList<QObject*> list;
    for (AuxMasterModel* aux : m_auxMasterModels) {
        list.append(aux);
    }
    return list;
}

QObject* MixerModel::auxMaster(int val) const
{
    return val >= 0 && val < m_auxMasterModels.size() ? m_auxMasterModels.at(val) : nullptr;
}

QObject* MixerModel::globFXModel(int index) const
{
    return getFxChannelByIndex(index);
}

QList<QObject*> MixerModel::groupChannels() const
{
    QList<QObject*> list;
    for (GroupsModel* group : m_groupChannels) {
        list.append(group);
    }
    return list;
}

// The inputs the present model has, shown or hidden. With no model the list is empty, so resets
// and the like do nothing. It is a copy, which lets callers group, ungroup or remove strips while
// they go through it.
QList<MixerChModel*> MixerModel::inputStrips() const
{
    QList<MixerChModel*> strips;
    for (int i = 0; i < numInputs() && i < m_channelModels.size(); ++i) {
        if (MixerChModel* strip = m_channelModels.at(i)) {
            strips.append(strip);
        }
    }
    return strips;
}

// ---- View mode and plain properties -----------------------------------------------------

void MixerModel::setMode(MasterModes mode)
{
    // Stored before the strips signal, because what a listener reads back then has to follow from
    // the new mode. A call with the mode already set announces everything again.
    m_mode = mode;
    for (MixerChModel* strip : qAsConst(m_rows)) {
        emit strip->userNameVisibleChanged();
        emit strip->auxVisibleChanged();
    }
    emit modeChanged();
    emit showPrePostChanged();
}

QString MixerModel::modeStr() const
{
    return m_mode >= ModeMainLR && m_mode <= ModeDevice ? QString::fromLatin1(ModeTexts[m_mode])
                                                        : QStringLiteral("OOPS!");
}

// Leaving edit mode only records the flag: the mixer link stays as it is.
void MixerModel::setEditMixer(bool val)
{
    m_editMixer = val;
    if (val) {
        // Marks left from before would otherwise go into the next grouping, as group() takes
        // whatever strips are marked.
        clearGroupingSelection();
        setSelectedChannelCount(0);
    }
    setMode(ModeMainLR);
    emit editMixerChanged();
    if (ApplicationContext* state = m_context) {
        state->refreshLeftColumn();
    }
}

void MixerModel::setMouseActive(bool active)
{
    m_mouseActive = active;
    emit mouseActiveChanged();
}

void MixerModel::setSystemName(const QString& name)
{
    if (name != m_systemName) {
        m_systemName = name;
        emit systemNameChanged(name);
    }
}

void MixerModel::setInDeviceView(bool inDeviceView)
{
    // exchange() stores the value and gives the old one in a single step, so of two equal calls
    // just one goes on. The engine gets the new facts before the listeners hear of the change.
    if (m_inDeviceView.exchange(inDeviceView) != inDeviceView) {
        handOverFacts();
        emit inDeviceViewChanged(inDeviceView);
    }
}

void MixerModel::setMiniModeView(bool miniModeView)
{
    if (miniModeView != m_miniModeView) {
        m_miniModeView = miniModeView;
        emit miniModeViewChanged(miniModeView);
    }
}

void MixerModel::setGroupingMode(bool groupingMode)
{
    if (groupingMode != m_groupingMode) {
        m_groupingMode = groupingMode;
        emit groupingModeChanged(groupingMode);
    }
}

void MixerModel::setAuxSendMode(bool auxSendMode)
{
    m_auxSendMode = auxSendMode;
    emit auxSendModeChanged(auxSendMode);
    // Marks and aux sends do not go together: entering this mode drops any selection.
    if (auxSendMode) {
        leaveMultiSelect();
        return;
    }
    // The gains have not changed, only what is shown for them. Each strip announces its present
    // gain again so that its views can return to it.
    for (MixerChModel* strip : qAsConst(m_channelModels)) {
        emit strip->gainChanged(strip->gain(), true);
    }
}

void MixerModel::setSelectedAuxIndex(int index)
{
    m_selectedAuxIndex = index;
    emit selectedAuxIndexChanged(index);
    // A copy, so the line input can join the loop without becoming part of m_channelModels.
    QList<MixerChModel*> strips = m_channelModels;
    strips.append(m_lineIn);
    for (MixerChModel* strip : qAsConst(strips)) {
        // The strip has to know the bus first: the three getters below take no bus, so their
        // values can only follow the index set here.
        strip->setSelectedAuxIndex(index);
        emit strip->auxSendGainChanged(strip->auxSendGain());
        emit strip->auxSendMuteChanged(strip->auxSendMute());
        emit strip->auxSendPrePostChanged(strip->auxSendPrePost());
    }
    m_mediaPlayer->setSelectedAuxIndex(index);
}

void MixerModel::setPressedSlidersCount(int count)
{
    if (count != m_pressedSlidersCount) {
        m_pressedSlidersCount = count;
        emit pressedSlidersCountChanged(count);
    }
}

void MixerModel::setEnableMultiTouch(bool enable)
{
    if (enable != m_enableMultiTouch) {
        m_enableMultiTouch = enable;
        emit enableMultiTouchChanged(enable);
    }
}

void MixerModel::setAuxMasterModels(const QList<AuxMasterModel*>& auxMasterModels)
{
    m_auxMasterModels = auxMasterModels;
    emit auxMastersChanged();
}

void MixerModel::setSelectedInstrumentTypeIndex(int instrumentTypeIndex)
{
    // handleOnboardingStep() reads this and takes a value above 0 as a type the user has chosen.
    m_selectedInstrumentTypeIndex = instrumentTypeIndex;
    qCWarning(lcMixer).noquote() << "instrINdex : " << instrumentTypeIndex;
}

// ---- Connection state and onboarding ----------------------------------------------------

void MixerModel::setIsDisconnected(bool isDisconnected)
{
    // The engine may report the same state repeatedly; a repeat must not save or drop the model
    // again.
    if (isDisconnected == m_isDisconnected.load()) {
        return;
    }
    m_isDisconnected.store(isDisconnected);
    m_lastConnectedMixerAddr = m_ipAddress;
    if (isDisconnected) {
        // Saved while the model is still known: once it is RIVONone, numInputs() is 0 and
        // saveSystemData() would write no channel at all.
        saveSystemData();
        leaveMultiSelect();
        m_rivoModel.store(RIVONone);
        // The engine keeps its own copy of the model's token and aux count, which has to change
        // along with the model.
        handOverFacts();
        emit rivoModelStringChanged(QString());
        emit rivoModelChanged(RIVONone);
    }
    // What a mixer is asked for when it connects, the link sends itself: it alone knows a
    // mixer from its simulation.
    emit isDisconnectedChanged(isDisconnected);
}

void MixerModel::setRivoModelString(const QString& token)
{
    // Held down until the listeners of the signals below have run. saveSystemData() looks at this
    // flag before it writes the loaded state while echoes are still awaited.
    m_persistenceReady = false;
    const RIVOModel model = rivoModelFromString(token);
    // Engines known from another model are of no use for this one. Both models have to be known:
    // the first connection of a run, or a token that fits no model, forgets nothing.
    if (model != RIVONone && m_engines->enginesModel() != RIVONone && model != m_engines->enginesModel()) {
        m_engines->forget();
    }
    // The returns of a system of this model show what it loaded; any others, the engines the
    // model comes with until the mixer reports its own.
    const bool notHeld = model != RIVONone && model != m_heldModel;
    // The held system belongs to another model, so it is let go before the new model is stored. An
    // example: a system held for RIVOB stays when a RIVOB comes back after a lost link, but is
    // left when a RIVOC connects.
    if (notHeld && m_heldModel != RIVONone) {
        leaveSystem();
    }
    // Compares with the model stored until now, so it has to come before the store below. A token
    // that repeats the present model leaves the returns as they are.
    if (notHeld && model != rivoModel()) {
        m_engines->dressReturns(ModelEngines::of(QString::fromLatin1(facts(model).token)));
    }
    m_rivoModel.store(model);
    handOverFacts();
    m_lastConnectedMixerAddr = m_ipAddress;
    emit rivoModelStringChanged(token);
    emit rivoModelChanged(model);
    m_persistenceReady = true;
}

void MixerModel::onModelChangeSignalTimerTimeout()
{
    for (MixerChModel* strip : inputStrips()) {
        if (!strip->isEmpty()) {
            // The detour makes the second call a real change even for a strip whose gain already
            // is 0.0.
            strip->setInputGain(0.01, false, false);
            strip->setInputGain(0.0, false, false);
        }
    }
    emit rivoModelStringChanged(rivoModelString());
    emit rivoModelChanged(rivoModel());
    m_persistenceReady = true;
}

void MixerModel::connectToDevice(const QString& ipAddress, const QString& rivoModel)
{
    // Saves what belongs to the mixer used so far, before anything about the new one is taken
    // over.
    saveSystemData();
    // Compares with the address and token used so far, so it must run before they are overwritten.
    // Choosing the same mixer again tells the session that nothing changed.
    m_session.mixerChosen(ipAddress != m_ipAddress || rivoModel != m_modelToken);
    m_ipAddress = ipAddress;
    m_modelToken = rivoModel;
    saveIPAddressAndRivoTypeToFile();
    m_mixerConnect->connectToDevice(ipAddress, rivoModel);
    emit ipAddressChanged(ipAddress);
}

// Connects to the mixer of the last run, at most once. If the present model differs from the
// remembered one, it returns with the remembered mixer untouched, so a later Load of a system of
// the right model can still connect. Without a present model any remembered one will do.
void MixerModel::connectToLastDeviceConnected()
{
    const QString token = rivoModelString();
    if (m_lastMixerIp.isEmpty() || (!token.isEmpty() && m_lastMixerModel != token)) {
        return;
    }
    const QString ip = m_lastMixerIp;
    const QString model = m_lastMixerModel;
    // Cleared before connecting, so a further call finds nothing to connect to. The local copies
    // carry the values on.
    m_lastMixerIp.clear();
    m_lastMixerModel.clear();
    // A mixer the user chose meanwhile (or Go Offline) is the one of the run.
    if (m_session.rememberedMixer()) {
        connectToDevice(ip, model);
    }
}

void MixerModel::readLastMixerFile()
{
    // Just remembered here; loadSystemData() connects at its end.
    const LastMixerFile::Mixer last = LastMixerFile::read(LastMixerFile::path());
    m_lastMixerIp = last.ipAddress;
    m_lastMixerModel = last.rivoModel;
}

void MixerModel::saveIPAddressAndRivoTypeToFile()
{
    if (g_genericDataLocation.isEmpty()) {
        return;
    }
    QString error;
    // A failed write is logged and nothing more: the connection goes ahead, and just the next
    // start lacks the memory of it.
    if (!LastMixerFile::write(LastMixerFile::path(), {m_ipAddress, m_modelToken}, &error)) {
        qCWarning(lcMixer).noquote() << "The last mixer could not be remembered:" << error;
    }
}

void MixerModel::simulateRivoType(int type)
{
    // The end of this loading is announced by finishLoading() or loadSystemData().
    if (type != 0) {
        emit loadingSystem(true);
    }
    m_mixerConnect->setSimulateType(static_cast<MixerConnect::SIMULATE_TYPE>(type));
}

void MixerModel::sendIoNexa(const std::atomic<bool>& running)
{
    // Posted to the model's own thread, where the application context is read, and not waited for:
    // the sending below may start with the context handed over earlier. The slot is looked up by
    // its name at run time, so renaming it breaks this line without a compiler error.
    QMetaObject::invokeMethod(this, "refreshIoNexaContext", Qt::QueuedConnection);
    // The caller's flag goes along, so that it can be cleared while the sending runs.
    m_mixerConnect->sendIoNexaToAll(running);
}

IMixerLink* MixerModel::mixerLink() const
{
    return m_mixerConnect;
}

// Gives the engine its own copy of the model's token, the number of aux buses and the device-view
// state. It has to be called after each change of one of these, as the setters here do, or the
// engine goes on with old facts.
void MixerModel::handOverFacts()
{
    if (m_mixerConnect) {
        m_mixerConnect->setMixerFacts({rivoStringFromModel(), numAux(), m_inDeviceView.load()});
    }
}

void MixerModel::refreshIoNexaContext()
{
    const ApplicationContext* state = m_context;
    if (state) {
        m_mixerConnect->setIoNexaContext(
            {{state->wapSSID(), state->wapPwd(), state->wapSecurity()}, state->inMixerMode()});
    }
}

void MixerModel::appendCommand(const QByteArray& command)
{
    sendCommand(command);
}

// The way out for commands. One for a bus, slot or return that the model lacks ends here without
// notice: on a model with 4 aux buses "a.5.mute" is dropped, as 5 is not below 4. The rest carry
// the number of the session they were made in.
void MixerModel::sendCommand(const QByteArray& command)
{
    if (namesWhatItLacks(MixerLine::path(command), m_rivoModel.load())) {
        return;
    }
    if (m_mixerConnect) {
        m_mixerConnect->appendCommand(command, m_session.number());
    }
}

void MixerModel::onRivoChanged(QObject* receiver, std::function<void()> changed)
{
    // The receiver is the connection's context object, so the callback is dropped when the
    // receiver is destroyed. The model number that the signal carries is left out.
    connect(this, &MixerModel::rivoModelChanged, receiver, [changed = std::move(changed)] { changed(); });
}

void MixerModel::onPresetNames(QObject* receiver, NamesCall factory, NamesCall user)
{
    connect(this, &MixerModel::factoryPresetNameList, receiver, std::move(factory));
    connect(this, &MixerModel::userPresetNameList, receiver, std::move(user));
}

void MixerModel::ioNexaDeviceReported(int channel, const QString& deviceId)
{
    emit ioNexaDeviceAdded(channel, deviceId);
}

void MixerModel::sendIoNexaMessage(const QString& message)
{
    // The lead is added where it is missing and never doubled, so callers may pass the message
    // with or without it.
    const QString prefix = QString::fromLatin1(mixerWordLead(MixerWord::IoNexa));
    appendCommand((message.startsWith(prefix) ? message : prefix + message).toUtf8());
}

void MixerModel::handleOnboardingStep(const QString& stepID)
{
    const MixerChModel* first = m_channelModels.value(0);
    // A first channel in a pair or a group has no plain strip for these two steps to point at, so
    // another tip is shown in their place. value(0) gives null for an empty list.
    if (first && (first->stereoIndex() != -1 || first->group() >= 0)) {
        if (stepID == QLatin1String("OB_CHANNEL_STRIP")) {
            if (m_context) {
                m_context->showTourTip(QStringLiteral("OB_MASTER_BUTTON"));
            }
            return;
        }
        if (stepID == QLatin1String("OB_DYNAMICS_ACTION")) {
            if (m_context) {
                m_context->rearmTourTip(QStringLiteral("OB_INSTRUMENT"));
                m_context->showTourTip(QStringLiteral("OB_INSTRUMENT"));
            }
            return;
        }
    }
    for (const char* step : StepsLeavingAuxSend) {
        if (stepID == QLatin1String(step) && m_auxSendMode) {
            setAuxSendMode(false);
            break;
        }
    }
    if (stepID == QLatin1String("OB_CHANNEL_STRIP") && m_selectedInstrumentTypeIndex > 0) {
        // Has to come before the instrument is added: addInstrumentAtChannelSlot() shows its tip
        // only outside aux-send mode.
        if (m_auxSendMode) {
            setAuxSendMode(false);
        }
        // The tip needs a strip on the first channel to explain. An empty channel gets one of
        // the chosen type; a channel the user has set up, on the mixer or in the stored system,
        // is explained as it is: the user dropped nothing, so nothing replaces it and nothing
        // is sent for it.
        if (first && first->isEmpty()) {
            addInstrumentAtChannelSlot(0,
                                       InstrumentCluster::getFirstInstrument(m_selectedInstrumentTypeIndex),
                                       m_selectedInstrumentTypeIndex);
        }
    }
}

// ---- Presets ------------------------------------------------------------------------------

void MixerModel::fetchPresetList(int index)
{
    if (index < 0 || index >= m_rows.size() || index >= m_channelModels.size()) {
        return;
    }
    if (MixerChModel* strip = m_channelModels.at(index)) {
        if (Preset* preset = strip->preset()) {
            preset->presetList();
        }
    }
}

// Splits the names by their two-character lead and cuts it off: "f:Hall" gives "Hall" in the
// factory list, and an entry with another lead goes to the user list. Repeated names are dropped
// and the order is kept. Both signals go out even for an empty list, factory first, so a listener
// can clear what it showed.
void MixerModel::onPresetNameList(const QString& dir, const QStringList& presetNameList)
{
    QStringList factory;
    QStringList user;
    for (const QString& entry : presetNameList) {
        QStringList& list = entry.startsWith(QLatin1String("f:")) ? factory : user;
        const QString name = entry.mid(2);
        if (!list.contains(name)) {
            list.append(name);
        }
    }
    emit factoryPresetNameList(dir, factory);
    emit userPresetNameList(dir, user);
}

void MixerModel::writeOfflinePresetsToMixer(const QString& kind)
{
    Preset::sendLocalPresets(*this, kind);
}

// Reports each input that is in use, hidden members of groups and pairs included, as its type and
// instrument joined by an underscore. Device ids are collected and reported together at the end,
// and not at all when there are none.
void MixerModel::sendDeviceListToAnalytics()
{
    if (!m_context) {
        return;
    }
    QStringList devices;
    for (const MixerChModel* strip : inputStrips()) {
        if (strip->isEmpty()) {
            continue;
        }
        m_context->reportInstrumentUsed(InstrumentBase::typeKey(strip->getInstrumentType()) +
                                        QLatin1Char('_') +
                                        InstrumentBase::instrumentKey(strip->instrument()));
        if (!strip->deviceId().trimmed().isEmpty()) {
            devices.append(strip->deviceId().trimmed());
        }
    }
    if (!devices.isEmpty()) {
        m_context->reportDevicesUsed(devices);
    }
}

// ---- Effects engines ---------------------------------------------------------------------

FxModel* MixerModel::fxModel(int slot) const
{
    return m_engines->engine(slot);
}

void MixerModel::setFxModel(int slot, FxModel* model)
{
    m_engines->setEngine(slot, model);
}

EffectsEngines& MixerModel::effectsEngines() const
{
    return *m_engines;
}

void MixerModel::receiveMixerSettings()
{
    // The answer leads on through the session's directionChanged signal, whose handler in
    // connectEngine() takes over the engines and places the held devices.
    m_session.answer(SessionDirection::Received);
}

void MixerModel::setFxPresetName(int slot, const QString& name)
{
    static constexpr void (MixerModel::*Changed[FxChannelCount])(const QString&) = {
        &MixerModel::fxPresetName1Changed, &MixerModel::fxPresetName2Changed,
        &MixerModel::fxPresetName3Changed, &MixerModel::fxPresetName4Changed};
    // The slot is used as an index here and for the signal, so it has to lie in 0 to
    // FxChannelCount - 1. An unchanged name is not announced again.
    if (name != m_fxPresetNames[slot]) {
        m_fxPresetNames[slot] = name;
        emit(this->*Changed[slot])(name);
    }
}

void MixerModel::leaveSystem()
{
    // What the strips hold now is the system left behind, as its last save stored it.
    m_systemPath.clear();
    // Together with the empty path this says that no system is held, so setRivoModelString()
    // treats the next known model as a new one.
    m_heldModel = RIVONone;
    m_effects->reset(EffectsState::Owner::Application);
}

void MixerModel::onUpdateFxModel(int modelType, int index)
{
    m_engines->onEngineReported(modelType, index);
}

void MixerModel::onUpdateFxParam(const QString& paramName, int index, double value, MixerLineOrigin origin)
{
    m_engines->onParamReported(paramName, index, value, origin);
}

void MixerModel::setFxVenueType(int venueType)
{
    m_engines->setVenue(venueType);
}

// ---- Selection ----------------------------------------------------------------------------

void MixerModel::changeSelectedChannelCount(int delta)
{
    // A change of -3 at a count of 2 gives 0, not -1.
    setSelectedChannelCount(std::max(0, m_selectedChannelCount + delta));
}

void MixerModel::setSelectedChannelCount(int count)
{
    count = std::max(0, count);
    if (count != m_selectedChannelCount) {
        m_selectedChannelCount = count;
        emit selectedChannelCountChanged(count);
    }
}

void MixerModel::clearGroupingSelection()
{
    for (MixerChModel* strip : qAsConst(m_channelModels)) {
        strip->setSelectedforGrouping(false);
    }
}

void MixerModel::leaveMultiSelect()
{
    // Ends a selection however it went: grouping and pairing call this after success and after
    // most refusals. The signal goes out even if the mode was off already.
    m_multiSelectMode = false;
    clearGroupingSelection();
    setSelectedChannelCount(0);
    emit multiSelectModeChanged(false);
}

void MixerModel::unSelectAllChannels()
{
    clearGroupingSelection();
    setSelectedChannelCount(0);
}

void MixerModel::setMultiSelectMode(bool on)
{
    m_multiSelectMode = on;
    if (!on) {
        unSelectAllChannels();
    }
    emit multiSelectModeChanged(on);
}

void MixerModel::selectAllChannels()
{
    // The check of the channel state keeps the master strips of groups and pairs out, as they
    // stand for other channels.
    for (MixerChModel* strip : qAsConst(m_rows)) {
        if (strip->channelState() == ChannelInfo::Normal && !strip->isEmpty() &&
            strip->channelType() == ChannelInfo::InputChannel) {
            strip->setSelectedforGrouping(true);
        }
    }
}

// ---- Grouping and pairing -----------------------------------------------------------------

MixerChModel* MixerModel::createMasterStrip()
{
    // A master strip lives in m_rows alone, never in m_channelModels, so a lookup by channel still
    // finds the real strip that has the same index.
    return new MixerChModel(*this);
}

// The strip leaves the rows before it is deleted, so no view is left with a row that points to it.
// The caller must hold no other use of it and must not pass null.
void MixerModel::deleteMasterStrip(MixerChModel* strip)
{
    removeRow(rowOf(strip));
    strip->disconnect();
    delete strip;
}

// Moves the marked strips into a group and returns it, or null on refusal. An index of -1 takes
// the first group without members; any other index has to be that of an existing group. The marks
// are taken off while the strips are collected, so they are gone after a refusal too. What comes
// from the cache is not held to the channel limit.
ViewGroupModel* MixerModel::group(int groupIndex, bool fromDevice, bool fromCache)
{
    QList<int> chosen;
    for (MixerChModel* strip : qAsConst(m_channelModels)) {
        if (strip->selectedforGrouping()) {
            strip->setSelectedforGrouping(false);
            chosen.append(strip->channelIndex());
        }
    }
    if (chosen.size() > MaxChannelsPerGrouping && !fromCache) {
        emit groupChannelLimitExceeded();
        return nullptr;
    }
    ViewGroupModel* target = nullptr;
    if (groupIndex == -1) {
        for (ViewGroupModel* candidate : qAsConst(m_groups)) {
            if (candidate->count() == 0) {
                target = candidate;
                break;
            }
        }
    } else {
        target = groupModel(groupIndex);
    }
    if (!target) {
        emit noGroupSlotsAvailable();
        leaveMultiSelect();
        return nullptr;
    }
    for (auto it = chosen.crbegin(); it != chosen.crend(); ++it) {
        MixerChModel* strip = getChModel(*it);
        // Looked up for each strip anew, because every removal moves the rows behind it. A strip
        // without a row is already part of another group or pair and is left there.
        const int row = rowOf(strip);
        if (!strip || row < 0) {
            continue;
        }
        // The strip goes out of view but stays in m_channelModels, where resets and saves still
        // reach it.
        removeRow(row);
        target->addChannel(strip, fromDevice);
    }
    // A group without members gets no master strip.
    const int id = target->groupId();
    // A group that had members before already has its master in the rows, and adding to it must
    // not make a second.
    const bool hasMaster = std::any_of(m_rows.cbegin(), m_rows.cend(), [id](const MixerChModel* strip) {
        return strip->channelState() == ChannelInfo::GroupMaster && strip->group() == id;
    });
    if (!hasMaster && target->count() > 0) {
        MixerChModel* master = createMasterStrip();
        master->setChannelState(ChannelInfo::GroupMaster);
        // The master takes the index of the first member, which insert() sorts by: if that is
        // channel 2, the master stands behind channel 1, where the strip was. So it has to be set
        // before the insert.
        master->setChannelIndex(target->channelIndices().constFirst());
        master->setGroup(id, true, false);
        insert(master);
    }
    leaveMultiSelect();
    return target;
}

// The marks are how the strips are handed to group(), so any strip marked earlier joins the same
// group.
void MixerModel::group(int channelIndex1, int channelIndex2)
{
    for (int index : {channelIndex1, channelIndex2}) {
        if (MixerChModel* strip = getChModel(index)) {
            strip->setSelectedforGrouping(true);
        }
    }
    group(-1, false, false);
}

// Also the way out of a group: a group index of -1 takes the channel out of the one it is in. A
// strip that is already in the wanted group is left alone, as are numbers beyond the model's
// inputs.
void MixerModel::addChanneltoExistingGroup(int channelIndex, int groupIndex, bool fromDevice)
{
    if (channelIndex < 0 || channelIndex >= numInputs()) {
        return;
    }
    MixerChModel* strip = getChModel(channelIndex);
    if (!strip) {
        return;
    }
    if (groupIndex != -1) {
        if (strip->group() != groupIndex && strip->channelType() == ChannelInfo::InputChannel) {
            strip->setSelectedforGrouping(true);
            group(groupIndex, fromDevice, false);
        }
    } else if (strip->group() >= 0) {
        unGroup(channelIndex, false);
    }
}

void MixerModel::destroyGroupIfRequired(int groupIndex)
{
    ViewGroupModel* target = groupModel(groupIndex);
    if (!target || !target->needsToBeDestroyed()) {
        return;
    }
    // The members have no rows while they are grouped, so the list returned here is needed to
    // bring them back into view. The master goes first, as it stands at the index of one of them.
    const QList<MixerChModel*> members = target->removeAll();
    removeGroupMasterChannel(groupIndex);
    for (MixerChModel* strip : members) {
        insert(strip);
        strip->setSelectedforGrouping(false);
    }
}

void MixerModel::removeGroupMasterChannel(int groupIndex)
{
    for (MixerChModel* strip : qAsConst(m_rows)) {
        if (strip->channelState() == ChannelInfo::GroupMaster && strip->group() == groupIndex) {
            deleteMasterStrip(strip);
            // Has to leave at once: the deletion has changed the list that the loop runs over.
            return;
        }
    }
}

// Takes one channel out of its group and back into view. A strip that is in no group changes
// nothing. The group may be dissolved on the way, so its other members can come back into view as
// well.
void MixerModel::unGroup(int channelIndex, bool)
{
    MixerChModel* strip = getChModel(channelIndex);
    ViewGroupModel* target = strip ? groupModel(strip->group()) : nullptr;
    if (!target) {
        return;
    }
    const int id = target->groupId();
    target->removeChannel(strip);
    // A copy, since the loop takes the master out of m_rows and puts it back.
    const QList<MixerChModel*> rows = m_rows;
    for (MixerChModel* row : rows) {
        if (row->channelState() == ChannelInfo::GroupMaster && row->group() == id) {
            removeRow(rowOf(row));
            // The master follows the first member left: when channel 2 leaves a group of 2, 3 and
            // 5, the master moves to the new first index. It is taken out and inserted again
            // because insert() alone sorts.
            if (!target->channelIndices().isEmpty()) {
                row->setChannelIndex(target->channelIndices().constFirst());
            }
            insert(row);
            break;
        }
    }
    insert(strip);
    strip->setSelectedforGrouping(false);
    // Comes last: it may remove the master and release the remaining strips, which the steps above
    // still need.
    destroyGroupIfRequired(id);
}

PairModel* MixerModel::pair(int channelIndex1, int channelIndex2, bool fromCache)
{
    for (int index : {channelIndex1, channelIndex2}) {
        MixerChModel* strip = getChModel(index);
        if (!strip) {
            continue;
        }
        // pair(bool) looks for marks in the visible rows. A grouped strip has no row, so it has to
        // leave its group before it can be found there.
        if (strip->group() >= 0) {
            unGroup(strip->channelIndex());
            strip->setGroup(-1, false, false);
        }
        strip->setSelectedforGrouping(true);
    }
    return pair(fromCache);
}

// Joins the first two marked rows to a pair and puts one master strip in their place; further
// marked rows just lose their mark. Returns null when the pair is refused.
PairModel* MixerModel::pair(bool fromCache)
{
    QList<int> chosenRows;
    for (int row = 0; row < m_rows.size(); ++row) {
        MixerChModel* strip = m_rows.at(row);
        if (strip->selectedforGrouping()) {
            strip->setSelectedforGrouping(false);
            chosenRows.append(row);
        }
    }
    if (chosenRows.size() <= 1) {
        // Strips from the cache may be paired already and then have no rows to be found in, so an
        // existing pair whose id some strip carries is returned instead of an error.
        if (fromCache) {
            for (PairModel* existing : qAsConst(m_pairs)) {
                for (const MixerChModel* strip : qAsConst(m_channelModels)) {
                    if (strip->getPairId() == existing->pairId()) {
                        return existing;
                    }
                }
            }
            return nullptr;
        }
        emit pairingError();
        leaveMultiSelect();
        return nullptr;
    }
    MixerChModel* first = m_rows.at(chosenRows.at(0));
    MixerChModel* second = m_rows.at(chosenRows.at(1));
    // The user can pair neighbours alone, the lower channel first: 4 with 5 is taken, 4 with 6 is
    // refused. Pairs from the cache are taken as they were stored.
    if (second->channelIndex() != first->channelIndex() + 1 && !fromCache) {
        emit pairingError();
        leaveMultiSelect();
        return nullptr;
    }
    auto* pairModel = new PairModel(this, this);
    m_pairs.append(pairModel);
    // The later row goes first, so the number of the earlier one is still right.
    removeRow(chosenRows.at(1));
    removeRow(chosenRows.at(0));
    // The id holds both channels: channels 2 and 3 give 100 * 3 + 2 = 302. It differs from pair to
    // pair as long as channel numbers stay below 100.
    pairModel->setPairId(100 * second->channelIndex() + first->channelIndex(), false, fromCache);
    pairModel->pairChannels(first, second, fromCache);

    MixerChModel* master = createMasterStrip();
    // The id and the Paired state set below are what unPair() finds the master strip by.
    master->setPairId(pairModel->pairId(), true);
    master->setChannelIndex(first->channelIndex());
    master->setStereoIndex(first->stereoIndex(), true, false);
    master->setInstrument(InstrumentBase::UnKnown, InstrumentBase::InstrNone, true, false);
    master->setChannelView(ChannelInfo::NormalView);
    master->setChannelState(ChannelInfo::Paired);
    insert(master);
    leaveMultiSelect();
    return pairModel;
}

// Undoes pair(): releases the two strips, removes the master and deletes the pair. An id that no
// pair and no master has changes nothing.
void MixerModel::unPair(int pairId, bool fromDevice, bool fromCache)
{
    PairModel* found = nullptr;
    QList<MixerChModel*> released;
    for (PairModel* candidate : qAsConst(m_pairs)) {
        if (candidate->pairId() == pairId) {
            found = candidate;
            // The list that is being looped over changes here, which is why the loop ends with
            // break below.
            m_pairs.removeOne(candidate);
            released = candidate->unPairChannels(fromDevice, fromCache);
            break;
        }
    }
    const QList<MixerChModel*> rows = m_rows;
    for (MixerChModel* row : rows) {
        if (row->channelState() == ChannelInfo::Paired && row->getPairId() == pairId) {
            deleteMasterStrip(row);
            break;
        }
    }
    if (found) {
        // The pair is out of m_pairs and its master out of the rows by now, so data() can no
        // longer hand it to a view when it is deleted.
        found->disconnect();
        delete found;
    }
    for (MixerChModel* strip : qAsConst(released)) {
        // The strips come back after the master is gone, at the places their own indexes give
        // them.
        insert(strip);
    }
}

void MixerModel::handleStereoCommand(int channelIndex, int stereoIndex)
{
    if (channelIndex < 0 || channelIndex >= numInputs()) {
        return;
    }
    MixerChModel* strip = getChModel(channelIndex);
    if (!strip) {
        return;
    }
    // The mixer's words for a pair: -1 ends it and 0 marks its first channel, so 0 on channel 4
    // pairs 4 with 5. Other values change nothing, since the report for the first channel is
    // enough. A report that matches the present state does nothing, so repeats do not build a pair
    // twice.
    if (stereoIndex == -1 && strip->isPaired()) {
        unPair(strip->getPairId(), true, false);
    }
    if (stereoIndex == 0 && !strip->isPaired()) {
        pair(channelIndex, channelIndex + 1, false);
    }
}

void MixerModel::handleVCACommand(int, int) {}

// Moves a channel by way of its file: the source is saved, its file is copied or renamed to the
// destination, and the destination strip is then loaded from it. Without a system path there are
// no files to move, and the call ends after the save.
void MixerModel::moveChannel(int srcChIndex, int destChIndex)
{
    // The source's file has to hold its latest settings, as the file is what gets moved.
    saveSystemData();
    MixerChModel* source = getChModel(srcChIndex);
    MixerChModel* destination = getChModel(destChIndex);
    if (m_systemPath.isEmpty() || !source || !destination || srcChIndex == destChIndex) {
        return;
    }
    const QString sourcePath = channelFilePath(srcChIndex);
    const QString destinationPath = channelFilePath(destChIndex);
    const JsonFile::Read read = JsonFile::read(sourcePath);
    if (QFile::exists(destinationPath)) {
        // The destination takes the source's settings whole, or keeps its own.
        if (read.status == JsonFile::Read::Ok &&
            JsonFile::write(destinationPath, read.object, QJsonDocument::Indented)) {
            // loadChannelInstrumentPresetData() passes over a strip that has a device id, so
            // without this the moved settings would never be loaded.
            destination->setDeviceId(QString());
            // The source is emptied only once its settings are in the destination's file; after a
            // failed read or write both strips keep theirs.
            source->deleteChannel(true, true);
        }
        loadChannelInstrumentPresetData(destChIndex);
        return;
    }
    // With no file at the destination a rename is enough, and the source is emptied only if it
    // succeeded.
    if (QFile::rename(sourcePath, destinationPath)) {
        source->deleteChannel(true, true);
    }
    loadChannelInstrumentPresetData(destChIndex);
}

void MixerModel::dropChannel(int, int) {}

void MixerModel::expand(MixerChModel*) {}

void MixerModel::remove(MixerChModel* pmodel)
{
    if (!pmodel) {
        return;
    }
    // Goes from the last row to the first, so a removal does not move rows that are still to be
    // looked at. The rows of a kit's parts are found by the key of the kit; a null key is never
    // compared, as it names no kit.
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        if (!pmodel->key().isNull() && m_rows.at(row)->parentKey() == pmodel->key()) {
            removeRows(row, 1);
        }
    }
    // The kit's parts go with it; nothing else shows them.
    if (!pmodel->key().isNull()) {
        deleteDrumKitParts(pmodel->key());
    }
    const int row = rowOf(pmodel);
    if (row >= 0) {
        removeRows(row, 1);
    }
    // With the last row gone there is no mixer left to show, so the application returns to its
    // landing page.
    if (m_rows.isEmpty()) {
        if (ApplicationContext* state = m_context) {
            state->setInitialMixer();
            state->showMixerLanding();
        }
    }
}

void MixerModel::removeAt(int row, bool removeChannelPreset, bool removeChannelInstrument)
{
    // The number is a position in m_channelModels, despite its name, and not a row of the view.
    removeAt(getChModel(row), removeChannelPreset, removeChannelInstrument);
}

void MixerModel::removeAt(MixerChModel* strip, bool removeChannelPreset, bool removeChannelInstrument)
{
    if (!strip) {
        return;
    }
    // The strip has to leave its group or pair before it is emptied, or the group or pair would go
    // on with an empty member.
    if (groupModel(strip->group())) {
        unGroup(strip->channelIndex());
    } else if (strip->isPaired()) {
        unPair(strip->getPairId(), false, false);
    }
    strip->deleteChannel(removeChannelPreset, removeChannelInstrument);
}

void MixerModel::deleteSelectedChannels()
{
    // A copy, because emptying a strip may change the rows.
    const QList<MixerChModel*> rows = m_rows;
    for (MixerChModel* strip : rows) {
        if (strip->selectedforGrouping()) {
            strip->deleteChannel(true, true);
        }
    }
    leaveMultiSelect();
}

// ---- Instruments and resets ---------------------------------------------------------------

bool MixerModel::isFree(const MixerChModel* strip) const
{
    // All four have to hold: a grouped, paired or master strip is not free even while its view is
    // empty.
    return strip && strip->group() < 0 && strip->stereoIndex() == -1 &&
           strip->channelState() == ChannelInfo::Normal && strip->channelView() == ChannelInfo::EmptyView;
}

void MixerModel::addInstrument(int instrument, int instrumentType)
{
    if (rivoModel() == RIVONone) {
        emit channelStripCreationFailed();
        return;
    }
    // Takes the first free strip in channel order. Without a model, or with every input taken,
    // nothing is added and the failure is announced.
    for (MixerChModel* strip : inputStrips()) {
        if (!isFree(strip)) {
            continue;
        }
        strip->setInstrument(instrument, instrumentType, false, false);
        strip->setIoNexaDevice(false);
        if (strip->channelIndex() == 0 && !m_auxSendMode && m_context) {
            m_context->showTourTip(QStringLiteral("OB_CHANNEL_STRIP"));
        }
        return;
    }
    emit channelStripCreationFailed();
}

void MixerModel::addInstrument(InstrumentBase::Instrument instrument)
{
    // A negative number is no instrument and is ignored without the failure signal, unlike a
    // missing model or a mixer without room.
    if (instrument < 0) {
        return;
    }
    if (rivoModel() == RIVONone) {
        emit channelStripCreationFailed();
        return;
    }
    for (int i = 0; i < numInputs() && i < m_channelModels.size(); ++i) {
        MixerChModel* strip = m_channelModels.at(i);
        if (strip && strip->group() < 0 && strip->channelView() == ChannelInfo::EmptyView) {
            strip->setInstrument(instrument, InstrumentBase::InstrNone, false, false);
            return;
        }
    }
    emit channelStripCreationFailed();
}

// Makes the seven parts of a drum kit and shows them right behind it: a kit in row 4 gets rows 5
// to 11. The kit needs a key, as the parts are tied to it by that key, and a part cannot be a kit
// itself.
void MixerModel::addDrumKitParts(MixerChModel* drumKit)
{
    if (!drumKit || drumKit->key().isNull() || m_drumKitParts.contains(drumKit)) {
        return;
    }
    static constexpr InstrumentBase::Instrument Parts[] = {
        InstrumentBase::Kick, InstrumentBase::Snare,    InstrumentBase::Tom,  InstrumentBase::Tom,
        InstrumentBase::Tom,  InstrumentBase::Overhead, InstrumentBase::HiHat};
    // A kit gets its parts once; asking again replaces them.
    deleteDrumKitParts(drumKit->key());
    // Read after the old parts are gone, since their removal may have moved the kit. A kit without
    // a row still gets its parts, but they are not shown.
    int row = rowOf(drumKit);
    for (InstrumentBase::Instrument instrument : Parts) {
        auto* part = new MixerChModel(*this);
        part->setParentKey(drumKit->key());
        part->setChannelIndex(1);
        // Every part would otherwise name the instrument of mixer channel 1.
        part->setInstrument(instrument, InstrumentBase::InstrNone, true, false);
        m_drumKitParts.append(part);
        if (row >= 0) {
            ++row;
            beginInsertRows(QModelIndex(), row, row);
            m_rows.insert(row, part);
            endInsertRows();
        }
    }
    if (row >= 0) {
        emit countChanged();
    }
}

// Deletes the parts of one kit, or with a null key those of all kits, which is how resetModel()
// uses it. A part leaves both lists before it is deleted.
void MixerModel::deleteDrumKitParts(const QUuid& kitKey)
{
    const QList<MixerChModel*> parts = m_drumKitParts;
    for (MixerChModel* part : parts) {
        if (!kitKey.isNull() && part->parentKey() != kitKey) {
            continue;
        }
        m_drumKitParts.removeOne(part);
        removeRow(rowOf(part));
        part->disconnect();
        delete part;
    }
}

void MixerModel::loadEqPreset(int channelIndex, const QString& presetName)
{
    MixerChModel* strip = getChModel(channelIndex);
    Preset* preset = strip ? strip->eqPreset() : nullptr;
    if (!preset || presetName.isEmpty()) {
        return;
    }
    // loadPreset() gets no channel, so the preset has to be told first which one it is for.
    preset->setSelectedChannelIndex(channelIndex);
    preset->loadPreset(presetName, false);
}

void MixerModel::loadPreset(int, int) {}

void MixerModel::addInstrumentAtChannelSlot(int channelSlotNumber, int instrument, int instrumentType)
{
    MixerChModel* strip = getChModel(channelSlotNumber);
    if (!strip) {
        return;
    }
    if (strip->channelView() != ChannelInfo::EmptyView) {
        strip->deleteChannel(true, true);
    }
    // Reset before the instrument is set, so that what the instrument brings is not wiped again.
    resetChannelParams(strip);
    strip->setInstrument(instrument, instrumentType, false, false);
    strip->setIoNexaDevice(false);
    if (channelSlotNumber == 0 && !m_auxSendMode && m_context) {
        m_context->showTourTip(QStringLiteral("OB_CHANNEL_STRIP"));
    }
}

// Empties the strips and brings the rows into line with the present model: its inputs, the line
// input, the media player and its returns, in that order. Rows that stay are not removed and put
// back, so views keep what they show for them.
void MixerModel::resetModel()
{
    // Lasts until the function returns, so it spans all the changes below.
    const MixerConnect::Silence silence(*m_mixerConnect);
    deleteDrumKitParts(QUuid());
    const QString systemPath = m_systemPath;
    // Emptying a strip must not remove the system's file for it:
    // removeChannelInstrumentPresetData() does nothing without a path. The path is put back at the
    // end.
    m_systemPath.clear();

    const int n = numInputs();
    const int f = numFxReturns();
    // The inputs, the line input, the media player and the returns: 8 + 2 + 3 = 13 rows for RIVOA,
    // 20 + 2 + 4 = 26 for RIVOC, and 0 + 2 + 4 = 6 without a model.
    const int expected = n + 2 + f;
    if (rivoModel() != RIVONone) {
        for (int i = 0; i < n; ++i) {
            removeAt(m_channelModels.at(i), false, false);
        }
    }
    // Goes over all inputs ever made, not just the model's, so a strip that comes into use with a
    // larger model later does not bring old contents.
    for (MixerChModel* strip : qAsConst(m_channelModels)) {
        if (strip->channelType() == ChannelInfo::InputChannel) {
            strip->initChannel();
        }
    }

    const int lineInRow = rowOf(m_lineIn);
    if (lineInRow >= 0) {
        // The line input's row tells how many input rows there are. From 20 inputs to 8 it stands
        // in row 20, and rows 8 to 19 go; from 8 to 12 it stands in row 8, and rows 8 to 11 are
        // added ahead of it.
        if (lineInRow > n) {
            beginRemoveRows(QModelIndex(), n, lineInRow - 1);
            m_rows.erase(m_rows.begin() + n, m_rows.begin() + lineInRow);
            endRemoveRows();
        } else if (lineInRow < n) {
            beginInsertRows(QModelIndex(), lineInRow, n - 1);
            for (int i = lineInRow; i < n; ++i) {
                m_rows.insert(i, m_channelModels.at(i));
            }
            endInsertRows();
        }
        while (m_rows.size() < expected) {
            // The rows behind the inputs and the two fixed strips count the returns shown. After a
            // change from RIVOA to RIVOB there are 17 rows, and 17 - 12 - 2 = 3 is the position of
            // the fourth return.
            GlobalFXModel* fxReturn = m_fxChannels.at(m_rows.size() - n - 2);
            beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
            m_rows.append(fxReturn);
            endInsertRows();
        }
        // Surplus returns go from the end: from RIVOB to RIVOA 14 rows are left, and the last one
        // is removed.
        while (m_rows.size() > expected) {
            removeRow(m_rows.size() - 1);
        }
    } else {
        // The first build; strips left from earlier groupings go first.
        if (!m_rows.isEmpty()) {
            removeRows(0, m_rows.size());
        }
        beginInsertRows(QModelIndex(), 0, expected - 1);
        for (int i = 0; i < n; ++i) {
            m_rows.append(m_channelModels.at(i));
        }
        m_rows.append(m_lineIn);
        m_rows.append(m_mediaPlayer);
        for (int j = 0; j < f; ++j) {
            m_rows.append(m_fxChannels.at(j));
        }
        endInsertRows();
    }
    // These strips take their row as channel index, 8, 9 and 10 onwards for RIVOA. That lies above
    // the inputs' indexes, which keeps insert() from putting an input behind them.
    m_lineIn->setChannelIndex(rowOf(m_lineIn));
    m_mediaPlayer->setChannelIndex(rowOf(m_mediaPlayer));
    for (int j = 0; j < f; ++j) {
        m_fxChannels.at(j)->setChannelIndex(rowOf(m_fxChannels.at(j)));
    }
    emit countChanged();
    emit channelsCreated();

    // Put back after the signals, so what listeners do to the strips in answer does not reach the
    // system's files either.
    m_systemPath = systemPath;
}

void MixerModel::resetAllChannelParams()
{
    // The flag is down while the strips pass through states that are neither the old settings nor
    // the finished reset.
    m_persistenceReady = false;
    for (MixerChModel* strip : inputStrips()) {
        resetChannelParams(strip);
    }
    resetOuputAndSpecialChannelParams();
    m_persistenceReady = true;
}

void MixerModel::resetChannelParams(MixerChModel* strip)
{
    if (strip) {
        strip->resetSettings();
    }
}

void MixerModel::resetOuputAndSpecialChannelParams()
{
    m_master->setGain(MasterResetGain, false, true);
    m_master->setMute(false, false, true);
    // Bounded by the model's buses as well as by the list, which may be shorter or hold null
    // entries.
    for (int k = 0; k < numAux() && k < m_auxMasterModels.size(); ++k) {
        if (AuxMasterModel* aux = m_auxMasterModels.at(k)) {
            aux->setGain(MasterResetGain, false, true);
            aux->setSolo(false, false, true);
            aux->setMute(false, false, true);
        }
    }
    // The two-sided strips come back to the centre of their balance, sent as their balance
    // control sends it: side 0 hard left, side 1 hard right.
    for (MixerChModel* strip : {m_mediaPlayer, static_cast<MixerChModel*>(m_lineIn)}) {
        strip->setGain(0.0, false, true);
        strip->setPan(StereoBalance::Centre, false, true);
        strip->setMute(false, false, true);
        strip->setSolo(false, false, true);
    }
    m_lineIn->setUserName(QString(), false, false);
    // Stops at the returns the model has; the others keep their values.
    for (int j = 0; j < numFxReturns(); ++j) {
        GlobalFXModel* fxReturn = m_fxChannels.at(j);
        fxReturn->setGain(MasterResetGain, false, true);
        fxReturn->setPan(0.5, false, true);
        fxReturn->setMute(false, false, true);
        fxReturn->setSolo(false, false, true);
        fxReturn->setUserName(QString(), false, false);
    }
}

// ---- I/O-device inputs --------------------------------------------------------------------

void MixerModel::addInputChannel(int channelNumber, const QString& deviceID)
{
    const MixerChModel* target = getChModel(channelNumber);
    if (!target) {
        return;
    }
    // The device is where it was reported. A hold left from an earlier report is dropped as well,
    // or it would move the device later to an input it has since left.
    if (target->deviceId() == deviceID) {
        m_session.heldDevices().forget(deviceID);
        return;
    }
    // Until the session's direction is known nothing changes for the device: neither its stored
    // settings nor the input's reach the mixer or the files.
    if (m_session.direction() == SessionDirection::NotAsked) {
        m_session.heldDevices().hold(channelNumber, deviceID);
        return;
    }
    placeDevice(channelNumber, deviceID, DeviceSettings::Stored);
}

void MixerModel::placeHeldDevices(DeviceSettings settings)
{
    for (const auto& [channel, deviceId] : m_session.heldDevices().take()) {
        placeDevice(channel, deviceId, settings);
    }
}

// Puts a device on an input and takes it off any other. With Stored the input takes the device's
// files; with Mixers the files take what the input holds. In both cases an input in a group or
// pair leaves it first, and a device already on this input changes nothing.
void MixerModel::placeDevice(int channelNumber, const QString& deviceID, DeviceSettings settings)
{
    const bool stored = settings == DeviceSettings::Stored;
    for (MixerChModel* strip : inputStrips()) {
        // Views from MultiSelectView upwards go back to normal, so that the newly placed device is
        // the one left expanded.
        if (strip->channelView() >= ChannelInfo::MultiSelectView) {
            strip->setChannelView(ChannelInfo::NormalView);
        }
        if (strip->deviceId() == deviceID) {
            if (strip->channelIndex() == channelNumber) {
                return;
            }
            // The mixer's input it left keeps what the mixer holds when the mixer's are taken.
            removeAt(strip, true, stored);
        }
    }
    MixerChModel* strip = getChModel(channelNumber);
    if (!strip) {
        return;
    }
    // The group's hold ends and the strip is emptied before the device moves in. With the mixer's
    // settings the instrument data is kept, as the new device carries on with it.
    if (strip->group() >= 0) {
        unGroup(strip->channelIndex(), false);
        strip->deleteChannel(true, stored);
    }
    if (strip->stereoIndex() != -1) {
        unPair(strip->getPairId(), false, false);
    }
    // The file calls below get the channel number alone and have to find the device through the
    // strip, so the id must be set before them.
    strip->setDeviceId(deviceID);
    strip->setIoNexaDevice(true);
    strip->setChannelView(ChannelInfo::NormalView);

    QString deviceText;
    const QString id = deviceID.trimmed();
    // The id is trimmed and compared without regard to case. A device of no listed kind keeps the
    // strip's instrument and the normal view, and is announced with an empty text.
    for (const IoNexaKind& kind : IoNexaKinds) {
        if (id.startsWith(QLatin1String(kind.prefix), Qt::CaseInsensitive)) {
            strip->setInstrument(kind.instrument, InstrumentBase::Others, !stored, false);
            strip->setChannelView(ChannelInfo::ExpandedView);
            deviceText = QString::fromLatin1(kind.text);
            break;
        }
    }
    if (stored) {
        readAndSetChannelData(channelNumber);
        readAndSetChannelPresetData(channelNumber);
    } else {
        // The device carries on with what its input holds: the mixer's values, which its files
        // follow from now on.
        writeChannelData(channelNumber);
        writeChannelPresetData(channelNumber);
    }
    // Sent after the settings are in place, so the name it carries is the one restored from the
    // device's files, or the one the mixer holds.
    emit ioNexaInputFound(channelNumber, deviceID, strip->userName(), deviceText);
    strip->preset()->presetList();
}

void MixerModel::readAndSetChannelData(int channel)
{
    m_deviceFiles->readAndSetChannelData(channel);
}

void MixerModel::writeChannelData(int channel)
{
    m_deviceFiles->writeChannelData(channel);
}

void MixerModel::writeChannelProperty(int channel, const QString& prop, const QVariant& val)
{
    m_deviceFiles->writeChannelProperty(channel, prop, val);
}

void MixerModel::readAndSetChannelPresetData(int channel)
{
    m_deviceFiles->readAndSetChannelPresetData(channel);
}

void MixerModel::writeChannelPresetData(int channel)
{
    m_deviceFiles->writeChannelPresetData(channel);
}

void MixerModel::removeChannelInstrumentPresetData(int channel)
{
    if (!m_systemPath.isEmpty()) {
        // The check above matters: with an empty path the file name would be "/ch3", outside any
        // system.
        QFile::remove(channelFilePath(channel));
    }
}

void MixerModel::savePlayerData() {}

void MixerModel::loadPlayerData() {}

QString MixerModel::channelFilePath(int channel) const
{
    // One file for each channel, with no extension: system path "demo" and channel 3 give
    // "demo/ch3".
    return m_systemPath + QStringLiteral("/ch") + QString::number(channel);
}

// ---- I/O-device discovery mode ------------------------------------------------------------

void MixerModel::startStopIoNexaDiscovery(bool startDiscovery)
{
    if (startDiscovery) {
        // Set here, but not cleared when the discovery stops: unsetIoNexaMode() clears it, and by
        // the flag it knows that a discovery has ended.
        m_inIoNexaMode.store(true);
        backupPreampAndPhantom();
    } else {
        restorePreampAndPhantom();
    }
}

void MixerModel::backupPreampAndPhantom()
{
    emit saveStateAndMuteAllAux();
    // A discovery switched on again before its restore keeps the first backup: the inputs
    // already hold the safe values.
    if (!m_preampBackup.empty() || !m_phantomBackup.empty()) {
        return;
    }
    for (const MixerChModel* strip : inputStrips()) {
        // Kept by channel index and not by strip, so the restore looks the strips up again and
        // skips one it does not find.
        m_preampBackup[strip->channelIndex()] = strip->inputGain();
        m_phantomBackup[strip->channelIndex()] = strip->phantom();
    }
}

void MixerModel::switchOffPhantom()
{
    // Two passes: phantom power is asked off on all inputs before any gain is moved to the value
    // used during discovery.
    const QList<MixerChModel*> strips = inputStrips();
    for (MixerChModel* strip : strips) {
        strip->setIoNexaPhantom(false);
    }
    for (MixerChModel* strip : strips) {
        strip->setIoNexaInputGain(IoNexaSafePreamp);
    }
}

void MixerModel::switchOnPhantom()
{
    // Leaves the gains alone; restorePreampAndPhantom() gives them back.
    for (MixerChModel* strip : inputStrips()) {
        strip->setIoNexaPhantom(true);
    }
}

void MixerModel::restorePreampAndPhantom()
{
    // Nothing was backed up, or it was restored already: a second stop must neither write old
    // values nor give the aux mutes back twice.
    if (m_preampBackup.empty() && m_phantomBackup.empty()) {
        return;
    }
    for (const auto& entry : m_preampBackup) {
        if (MixerChModel* strip = getChModel(entry.first)) {
            strip->setIoNexaInputGain(entry.second);
        }
    }
    for (const auto& entry : m_phantomBackup) {
        if (MixerChModel* strip = getChModel(entry.first)) {
            strip->setIoNexaPhantom(entry.second);
        }
    }
    // Emptied so that the next discovery takes a new backup. The aux mutes are given back last,
    // when gain and phantom power are as they were.
    m_preampBackup.clear();
    m_phantomBackup.clear();
    emit restoreMutesForAllAux();
}

void MixerModel::unsetIoNexaMode()
{
    // Only the end of a discovery gives the inputs fed by I/O devices their stored settings back.
    // The discovery loop also switches off when nothing was discovered (at start, as the mixer
    // comes or goes): then the inputs keep what the session holds, and nothing stored reaches a
    // mixer whose session has not yet been told to take the application's state.
    if (!m_inIoNexaMode.exchange(false)) {
        return;
    }
    for (int i = 0; i < numInputs(); ++i) {
        readAndSetChannelData(i);
        readAndSetChannelPresetData(i);
    }
}

// ---- System data files --------------------------------------------------------------------

QMap<QString, QString> MixerModel::saveSystemData()
{
    // Collects what could not be written; one failure does not keep the other files from being
    // tried. The map is also empty when writing is held back, so an empty result does not prove
    // that the files were written.
    SystemDataFiles::Failures failures;
    if (!systemFilesWritable()) {
        // Meanwhile the files hold what the Load applied, a new system's first ones included;
        // written once, they stay so until the last echo is in.
        if (m_fileWrites.state() == SystemFileWrites::State::EchoingSaveDue && m_persistenceReady) {
            failures = m_systemFiles->writeLoaded();
        }
        return failures;
    }
    for (int i = 0; i < numInputs(); ++i) {
        failures.insert(m_systemFiles->saveChannel(i));
    }
    failures.insert(m_systemFiles->saveLineIn());
    failures.insert(m_systemFiles->saveGroupAndPair());
    failures.insert(m_systemFiles->saveAuxAndMaster());
    failures.insert(m_systemFiles->saveFx());
    return failures;
}

bool MixerModel::systemFilesWritable()
{
    return m_fileWrites.systemFilesWritable();
}

// Sends a numbered mark after the commands of a Load or Send. When the engine reports that mark in
// onEchoesMarked(), the echoes of those commands are in. What was loaded is kept until then, so
// that saveSystemData() can write it in place of strips that echoes may still change.
void MixerModel::awaitEchoes()
{
    m_systemFiles->keepLoaded();
    m_mixerConnect->markEchoes(m_fileWrites.awaitEchoes());
    m_session.handedOver();
}

void MixerModel::onEchoesMarked(quint64 mark)
{
    // A mark that nobody waits for any more, such as that of a Load overtaken by a newer one, is
    // ignored.
    const SystemFileWrites::EchoesIn in = m_fileWrites.echoesIn(mark);
    if (in == SystemFileWrites::EchoesIn::NotAwaited) {
        return;
    }
    // From here on the strips count again, not the kept copy; a save that was asked for in the
    // meantime is made up for with their values.
    m_systemFiles->dropLoaded();
    if (in == SystemFileWrites::EchoesIn::SaveDue) {
        saveSystemData();
    }
}

void MixerModel::endLoad()
{
    // Saves asked for during the Load were held back; if one was, and the files may be written by
    // now, it is made here.
    if (m_fileWrites.endLoad()) {
        saveSystemData();
    }
}

void MixerModel::saveChannelInstrumentPresetData(int channel)
{
    m_systemFiles->saveChannel(channel);
}

void MixerModel::saveLineInData()
{
    m_systemFiles->saveLineIn();
}

void MixerModel::saveGroupAndPairData()
{
    m_systemFiles->saveGroupAndPair();
}

void MixerModel::saveAuxAndMasterData()
{
    m_systemFiles->saveAuxAndMaster();
}

void MixerModel::saveFxPresetData()
{
    m_systemFiles->saveFx();
}

void MixerModel::loadChannelInstrumentPresetData(int channel)
{
    // A channel fed by an I/O device takes its settings from the device's files.
    const MixerChModel* strip = getChModel(channel);
    if (strip && strip->deviceId().isEmpty()) {
        m_systemFiles->loadChannel(channel);
    }
}

void MixerModel::loadStoredChannel(int channel)
{
    // The system's own record of a channel fed by an I/O device is what the system holds of it
    // (its aux sends and grouping too), as when the system is loaded; a device channel the system
    // holds nothing for takes its device's files.
    const MixerChModel* strip = getChModel(channel);
    if (!m_systemFiles->loadChannel(channel) && strip && !strip->deviceId().isEmpty()) {
        readAndSetChannelData(channel);
        readAndSetChannelPresetData(channel);
    }
}

void MixerModel::loadLineInData()
{
    m_systemFiles->loadLineIn();
}

void MixerModel::loadGroupAndPairData()
{
    m_systemFiles->loadGroupAndPair();
}

void MixerModel::loadAuxAndMasterData()
{
    m_systemFiles->loadAuxAndMaster();
}

void MixerModel::loadFxPresetData()
{
    m_systemFiles->loadFx();
    // After the files, so that a new system's venue wins over what they hold; a stored system
    // comes with NoVenue and keeps its own. The engines are adopted last, when the effects state
    // is complete.
    if (m_loadVenue != NoVenue) {
        m_engines->takeVenue(m_loadVenue);
    }
    m_engines->adoptAll();
}

void MixerModel::loadSystemData(const QString& systemPath, int newSystemVenue)
{
    // Comes before the path changes: from then on the path names the new system while the strips
    // still hold the old one, and a save in between would write the one into the other.
    m_fileWrites.beginLoad();
    emit loadingSystem(true);
    m_systemPath = systemPath;
    // Records the model the system was loaded for; setRivoModelString() compares with it when a
    // mixer connects.
    m_heldModel = rivoModel();
    // A Load while a mixer's session runs sends the system to it.
    m_session.loaded();
    resetModel();
    // Passed through a member because loadFxPresetData() takes no arguments. It is put back right
    // after, so a later Send of this system does not apply the venue again.
    m_loadVenue = newSystemVenue;
    loadSystemData();
    m_loadVenue = NoVenue;
    // The order matters: the wait for echoes has to begin before the Load ends, or the save in
    // endLoad() could run before the echoes are in.
    awaitEchoes();
    emit loadingSystem(false);
    endLoad();
}

void MixerModel::loadSystemData()
{
    // The strips take every value at once; the mixer gets each one's last, once, a mute before
    // what it guards (MixerConnect::gatherCommands).
    m_mixerConnect->gatherCommands();
    // Down for the resets, whose values are not the system's.
    m_persistenceReady = false;
    for (MixerChModel* strip : inputStrips()) {
        resetChannelParams(strip);
    }
    resetOuputAndSpecialChannelParams();
    m_persistenceReady = true;
    leaveMultiSelect();
    for (const char* kind : {"ch", "fxcho", "fxdel", "fxrev", "fxroom"}) {
        writeOfflinePresetsToMixer(QString::fromLatin1(kind));
    }
    // Every channel was reset above: each one takes back what is stored of it, the channels fed
    // by an I/O device included (a Send resets them with the rest). A device the mixer reported
    // on another input before the session's direction was known leaves the input the system had
    // it on; the input it was reported on takes back its own, and then the device's stored
    // settings, once, as a device reported in a running session does.
    const bool placing = m_session.direction() == SessionDirection::Sent;
    for (int i = 0; i < numInputs(); ++i) {
        const MixerChModel* strip = getChModel(i);
        const bool left = placing && strip && !m_session.heldDevices().holds(i) &&
                          !strip->deviceId().isEmpty() &&
                          m_session.heldDevices().holdsDevice(strip->deviceId());
        if (!left) {
            loadStoredChannel(i);
        }
    }
    // The channels are loaded before their grouping, as group() and pair() work on strips that
    // have rows and take them out of view.
    loadLineInData();
    loadGroupAndPairData();
    if (placing) {
        // After the groups and pairs, because placeDevice() takes the device's input out of
        // whatever group or pair the system put it in.
        placeHeldDevices(DeviceSettings::Stored);
    }
    loadAuxAndMasterData();
    loadFxPresetData();
    leaveMultiSelect();
    // Closes what gatherCommands() opened at the top; a step that sends values of the system has
    // to stand between the two.
    m_mixerConnect->handOnGathered();
    // Last, so that the remembered mixer is met by a complete system; it does nothing once that
    // mixer has been used or dropped.
    connectToLastDeviceConnected();
}

void MixerModel::sendSystemData(const QString& systemPath)
{
    m_fileWrites.beginSend();
    emit sendingToMixer(true);
    m_systemPath = systemPath;
    m_heldModel = rivoModel();
    // Has to come before loadSystemData(), which places the held devices only when the direction
    // already is Sent.
    m_session.answer(SessionDirection::Sent);
    loadSystemData();
    awaitEchoes();
    // The Load ends in finishSending(), when the timer runs out, so saves stay held back for at
    // least that long.
    m_sendTimer.start();
}

void MixerModel::finishSending()
{
    emit sendingToMixer(false);
    emit dataSent();
    endLoad();
}

void MixerModel::finishLoading(const QString& systemPath, int rivoModel, bool resetAllChannels)
{
    m_systemPath = systemPath;
    // A number outside the known models is stored as RIVONone; the rows are then built without
    // inputs.
    m_rivoModel.store(rivoModel >= RIVOA && rivoModel <= RIVOC ? rivoModel : int(RIVONone));
    // The parameter hides the method of the same name, hence this->. The stored model is read
    // back, so an unknown number is held as RIVONone too.
    m_heldModel = this->rivoModel();
    handOverFacts();
    resetModel();
    if (resetAllChannels) {
        // Lives for this block only: the reset is covered by it, the adoption of the engines below
        // is not.
        const MixerConnect::Silence silence(*m_mixerConnect);
        resetAllChannelParams();
    }
    // The system follows the mixer from now on, which holds what it was sent before: the
    // echoes of that are the mixer's values, and a save writes them.
    m_fileWrites.followMixer();
    m_systemFiles->dropLoaded();
    // Its engines' values are the effects state.
    m_effects->reset(EffectsState::Owner::Mixer);
    m_engines->adoptAll();
    emit loadingSystem(false);
}

// ---- Serialisation ------------------------------------------------------------------------

namespace {

// Properties a snapshot holds: the stored, writable ones that are plain values. The link's
// state and the effects engines (objects the model replaces) are not restored.
bool inSnapshot(const QMetaProperty& property)
{
    // Built once, on the first call. Pointers to objects are told by the '*' at the end of their
    // type name.
    static const QStringList Excluded = {QStringLiteral("objectName"), QStringLiteral("isDisconnected"),
                                         QStringLiteral("rivoModelString")};
    return property.isReadable() && property.isWritable() && property.isStored() &&
           !QByteArray(property.typeName()).endsWith('*') &&
           !Excluded.contains(QLatin1String(property.name()));
}

} // namespace

// Saves the model's plain properties by name, the master strip, and the strips in view order.
// Strips hidden in a group or pair have no row and so no entry of their own.
QVariant MixerModel::serialize() const
{
    QVariantMap map;
    const QMetaObject* meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (inSnapshot(property)) {
            map.insert(QString::fromLatin1(property.name()), property.read(this));
        }
    }
    map.insert(QStringLiteral("MasterChModel"), m_master->serialize());
    QVariantList channels;
    for (const MixerChModel* strip : m_rows) {
        channels.append(strip->serialize());
    }
    map.insert(QStringLiteral("channels"), channels);
    return map;
}

// Restored strips are applied to the strips the model owns (by channel index), so no
// strip is left without an owner.
void MixerModel::deserialize(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    const QMetaObject* meta = metaObject();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // A name the model does not know gives -1 and is skipped, so a snapshot may hold more than
        // the present class has. The names tested here are the ones serialize() writes, as both
        // use inSnapshot().
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index >= 0 && inSnapshot(meta->property(index)) && it.value() != QVariant(QString())) {
            meta->property(index).write(this, it.value());
        }
    }
    m_master->deserialize(map.value(QStringLiteral("MasterChModel")));
    for (const QVariant& element : map.value(QStringLiteral("channels")).toList()) {
        const QVariantMap channel = element.toMap();
        // An entry without an index gives -1 and finds no strip. Values go into existing strips;
        // the entries create none.
        MixerChModel* strip = getChModel(channel.value(QStringLiteral("channelIndex"), -1).toInt());
        if (strip && strip->channelType() == ChannelInfo::InputChannel) {
            strip->deserialize(channel);
        }
    }
    // After the properties, so these win over the edit mode, view mode and mouse state that the
    // snapshot held. A restored mixer opens in edit mode on the main mix.
    setEditMixer(true);
    setMode(ModeMainLR);
    setMouseActive(false);
    if (ApplicationContext* state = m_context) {
        state->showMixer();
    }
}

} // namespace Nestra
