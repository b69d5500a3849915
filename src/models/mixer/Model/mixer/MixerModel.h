#pragma once

#include "MixerLink/MixerLinkTimings.h"
#include "Model/ApplicationContext.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/ISavedGroupings.h"
#include "Model/mixer/IStripHost.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MixerSession.h"
#include "Model/mixer/SessionDirection.h"
#include "Model/mixer/SystemFileWrites.h"
#include "Model/mixer/files/SystemDataFiles.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <QVariant>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

namespace Nestra {

class AuxMasterModel;
class ChannelDeviceFiles;
class EffectsEngines;
class EffectsState;
class FxModel;
class GraphicEQModel;
class GroupsModel;
class MeterStore;
class MasterChModel;
class MixerChModel;
class IMixerLink;
class MixerConnect;
class PairModel;
class ViewGroupModel;

// The top-level model of the connected mixer. Owns every strip model (twenty input
// channels, the line input, the media player, four effects returns, the master, the
// group and pair master strips), the six view groups, the stereo pairs, the effects
// engines' models and the mixer protocol engine with its thread. Publishes the strips
// shown as a list model: the inputs in use, then the line input, the media player and the
// effects returns. What it owns reaches it through the ports it implements: the strips and
// their presets, the engines' models, the reply dispatcher and the device files through
// IStripHost, the system files through SystemDataFiles::Host, the saved groupings through
// ISavedGroupings. Lives on the GUI thread; the engine reaches it by queued calls.
class MixerModel : public QAbstractListModel,
                   public ISavedGroupings,
                   public IStripHost,
                   public SystemDataFiles::Host
{
    Q_OBJECT
    Q_INTERFACES(Nestra::IStripHost)
    Q_PROPERTY(MasterModes mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool showProcessors READ showProcessors NOTIFY modeChanged)
    Q_PROPERTY(bool showPrePost READ showPrePost NOTIFY showPrePostChanged)
    Q_PROPERTY(bool inMainLRMode READ showProcessors NOTIFY modeChanged)
    Q_PROPERTY(bool inAuxMode READ showPrePost NOTIFY modeChanged)
    Q_PROPERTY(bool inAuxMasterMode READ inAuxMasterMode NOTIFY modeChanged)
    Q_PROPERTY(bool inGroupsMode READ inGroupsMode NOTIFY modeChanged)
    Q_PROPERTY(bool inGroupSetup READ inGroupSetup NOTIFY modeChanged)
    Q_PROPERTY(bool editMixer READ editMixer WRITE setEditMixer NOTIFY editMixerChanged)
    Q_PROPERTY(bool rembaBypass READ rembaBypass WRITE setRembaBypass NOTIFY rembaBypassChanged)
    Q_PROPERTY(bool mouseActive READ mouseActive WRITE setMouseActive NOTIFY mouseActiveChanged)
    Q_PROPERTY(RIVOModel rivoModel READ rivoModel NOTIFY rivoModelChanged)
    Q_PROPERTY(
        QString rivoModelString READ rivoModelString WRITE setRivoModelString NOTIFY rivoModelStringChanged)
    Q_PROPERTY(Nestra::MasterChModel* masterChModel READ masterChModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int numAux READ numAux CONSTANT)
    Q_PROPERTY(int numInputs READ numInputs CONSTANT)
    // The effects engines (and returns) the mixer's model has.
    Q_PROPERTY(int numFxReturns READ numFxReturns NOTIFY rivoModelChanged)
    Q_PROPERTY(QList<QObject*> auxMasters READ auxMasters NOTIFY auxMastersChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(bool isDisconnected READ isDisconnected WRITE setIsDisconnected NOTIFY isDisconnectedChanged)
    Q_PROPERTY(bool inOfflineMode READ inOfflineMode NOTIFY inOfflineModeChanged)
    Q_PROPERTY(bool metersLive READ metersLive NOTIFY metersLiveChanged)
    Q_PROPERTY(QString systemName READ systemName WRITE setSystemName NOTIFY systemNameChanged)
    Q_PROPERTY(QString lastConnectedMixerAddr READ lastConnectedMixerAddr)
    Q_PROPERTY(
        bool multiSelectMode READ multiSelectMode WRITE setMultiSelectMode NOTIFY multiSelectModeChanged)
    Q_PROPERTY(int selectedChannelCount READ selectedChannelCount WRITE setSelectedChannelCount NOTIFY
                   selectedChannelCountChanged)
    Q_PROPERTY(bool inDeviceView READ inDeviceView WRITE setInDeviceView NOTIFY inDeviceViewChanged)
    Q_PROPERTY(bool miniModeView READ miniModeView WRITE setMiniModeView NOTIFY miniModeViewChanged)
    Q_PROPERTY(bool groupingMode READ groupingMode WRITE setGroupingMode NOTIFY groupingModeChanged)
    Q_PROPERTY(bool auxSendMode READ auxSendMode WRITE setAuxSendMode NOTIFY auxSendModeChanged)
    Q_PROPERTY(
        int selectedAuxIndex READ selectedAuxIndex WRITE setSelectedAuxIndex NOTIFY selectedAuxIndexChanged)
    Q_PROPERTY(Nestra::FxModel* fxModel1 READ fxModel1 WRITE setFxModel1 NOTIFY fxModel1Changed)
    Q_PROPERTY(Nestra::FxModel* fxModel2 READ fxModel2 WRITE setFxModel2 NOTIFY fxModel2Changed)
    Q_PROPERTY(Nestra::FxModel* fxModel3 READ fxModel3 WRITE setFxModel3 NOTIFY fxModel3Changed)
    Q_PROPERTY(Nestra::FxModel* fxModel4 READ fxModel4 WRITE setFxModel4 NOTIFY fxModel4Changed)
    Q_PROPERTY(QString fxPresetName1 READ fxPresetName1 WRITE setFxPresetName1 NOTIFY fxPresetName1Changed)
    Q_PROPERTY(QString fxPresetName2 READ fxPresetName2 WRITE setFxPresetName2 NOTIFY fxPresetName2Changed)
    Q_PROPERTY(QString fxPresetName3 READ fxPresetName3 WRITE setFxPresetName3 NOTIFY fxPresetName3Changed)
    Q_PROPERTY(QString fxPresetName4 READ fxPresetName4 WRITE setFxPresetName4 NOTIFY fxPresetName4Changed)
    Q_PROPERTY(int pressedSlidersCount READ pressedSlidersCount WRITE setPressedSlidersCount NOTIFY
                   pressedSlidersCountChanged)
    Q_PROPERTY(
        bool enableMultiTouch READ enableMultiTouch WRITE setEnableMultiTouch NOTIFY enableMultiTouchChanged)

public:
    enum MasterModes
    {
        ModeMainLR = 0,
        ModeAux1 = 1,
        ModeAux2 = 2,
        ModeAux3 = 3,
        ModeAux4 = 4,
        ModeAuxes = 5,
        ModeGroups = 6,
        ModeGroupSetup = 7,
        ModeDevice = 8
    };
    Q_ENUM(MasterModes)

    enum RIVOModel
    {
        RIVONone = RivoNone,
        RIVOA = RivoA,
        RIVOB = RivoB,
        RIVOC = RivoC
    };
    Q_ENUM(RIVOModel)

    // No venue: a Load that puts none on the engines (setFxVenueType numbers the others).
    static constexpr int NoVenue = -1;

    enum Roles
    {
        GroupModelRole = Qt::UserRole + 1,
        PairModelRole,
        MixerChannelRole
    };

    static constexpr int InputChannelCount = 20;
    static constexpr int FxChannelCount = 4;
    static constexpr int GroupCount = 6;
    // The most channels one grouping moves into a group.
    static constexpr int MaxChannelsPerGrouping = 5;
    // The preamp every input gets while phantom power is off during I/O-device discovery.
    static constexpr double IoNexaSafePreamp = 0.572152;

    explicit MixerModel(QObject* parent = nullptr);
    // With other link intervals (tests).
    explicit MixerModel(const MixerLinkTimings& timings, QObject* parent = nullptr);
    // Its strips, groups, pairs and effects models, and everything else made with the model as
    // parent, go first, while the model, its engine and every member are whole; then the
    // engine. Nothing of the model is left to call it, or to be reached, while the rest goes.
    ~MixerModel() override;

    // What the mixer model reads of the application, handed over by it (null without one).
    ApplicationContext* context() const { return m_context; }
    void setContext(ApplicationContext* context) { m_context = context; }

    // List model.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;
    // Empties the rows.
    void clear();
    bool add(MixerChModel* strip);
    // Puts a strip into the rows at its place by channel index, never behind the last two.
    void insert(MixerChModel* strip);
    // The row strip at index while index < numInputs(), else null.
    Q_INVOKABLE Nestra::MixerChModel* channelAt(int index) const;
    // The strip shown in row index, or null.
    MixerChModel* rowAt(int index) const
    {
        return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr;
    }
    int rowOf(const MixerChModel* strip) const { return m_rows.indexOf(const_cast<MixerChModel*>(strip)); }
    MixerChModel* findId(const QUuid& id) const;
    // numInputs(), not the number of rows.
    int count() const { return numInputs(); }

    MasterModes mode() const { return m_mode; }
    Q_INVOKABLE QString modeStr() const;
    bool showProcessors() const { return m_mode == ModeMainLR; }
    bool showPrePost() const { return m_mode >= ModeAux1 && m_mode <= ModeAux4; }
    bool inAuxMasterMode() const { return m_mode == ModeAuxes; }
    bool inGroupsMode() const override { return m_mode == ModeGroups; }
    bool inGroupSetup() const { return m_mode == ModeGroupSetup; }
    bool editMixer() const override { return m_editMixer; }
    bool rembaBypass() const { return m_rembaBypass; }
    // The screens follow the flag; nothing is sent to the mixer for it.
    void setRembaBypass(bool bypass)
    {
        if (m_rembaBypass != bypass) {
            m_rembaBypass = bypass;
            emit rembaBypassChanged();
        }
    }
    bool mouseActive() const { return m_mouseActive; }
    void setMouseActive(bool active);

    // The engine, for the application's wiring and for tests.
    MixerConnect* mixerConnect() const { return m_mixerConnect; }
    // What the mixer's models see of the link: the port they send through and listen to.
    IMixerLink* mixerLink() const override;

    // The connected mixer model and what it has. Safe to read from any thread.
    RIVOModel rivoModel() const { return static_cast<RIVOModel>(m_rivoModel.load()); }
    QString rivoModelString() const override { return QString::fromLatin1(rivoStringFromModel()); }
    QByteArray rivoStringFromModel() const;
    int numInputs() const override;
    int numAux() const override;
    // Effects returns shown: 3 on a RivoA, 4 otherwise.
    int numFxReturns() const;
    // Exact and case-sensitive: "rivoa", "rivob", "rivoc"; anything else RIVONone.
    static RIVOModel rivoModelFromString(const QString& token);
    static QString getMixerName(RIVOModel model);
    // The input channels a mixer of this model has (0 for RIVONone).
    static int inputsOf(RIVOModel model);
    // The aux buses of a mixer model (0 for none).
    static int auxesOf(RIVOModel model);
    Q_INVOKABLE QString inputLabel(int row) const;

    // The strip with channel index `index` (inputs 0-19, effects returns 20-23), or null.
    MixerChModel* getChModel(int index) const override;
    // Marks for grouping the strips a saved group or pair names. Only the mixer's input
    // channels are grouped and paired; an index naming any other strip (an effects return, a
    // channel the mixer does not have) is skipped. Returns the marked strips.
    QList<MixerChModel*> selectSavedInputsForGrouping(const QJsonArray& indices) override;
    int channelModelCount() const { return m_channelModels.size(); }
    LineInChannel* getLineInChannel() const override { return m_lineIn; }
    MixerChModel* getMediaPlayerChannel() const override { return m_mediaPlayer; }
    MasterChModel* masterChModel() const override { return m_master; }
    // The meters of every strip of this model.
    MeterStore* meterStore() const override { return m_meterStore; }
    GraphicEQModel* geqModel() const { return m_geq.get(); }
    QList<GlobalFXModel*> getFxChannels() const override { return m_fxChannels; }
    GlobalFXModel* getFxChannelByIndex(int index) const override;
    ViewGroupModel* groupModel(int groupId) const;
    // The six view groups, in group order.
    const QList<ViewGroupModel*>& groups() const override { return m_groups; }
    const QList<PairModel*>& pairs() const override { return m_pairs; }
    // The pair whose id is pairId, or null.
    PairModel* pairModel(int pairId) const;
    QList<QObject*> auxMasters() const;
    QList<AuxMasterModel*> auxMasterModels() const override { return m_auxMasterModels; }
    // The sub-group strips in group order; no mixer has them yet, so the list stays empty.
    Q_INVOKABLE QList<QObject*> groupChannels() const;
    // The part strips of drum kits (addDrumKitParts), owned by this model.
    const QList<MixerChModel*>& drumKitParts() const { return m_drumKitParts; }
    Q_INVOKABLE QObject* auxMaster(int val) const;
    // The effects return whose engine settings the older effects panel shows: the return of
    // that index (0 to 3), or null.
    Q_INVOKABLE QObject* globFXModel(int index) const;

    QString ipAddress() const { return m_ipAddress; }
    // Which way the settings go in the session with the mixer.
    SessionDirection sessionDirection() const { return m_session.direction(); }
    // The send-or-receive prompt's Receive: the session takes the mixer's settings, which the
    // mixer is asked for again ("INIT").
    Q_INVOKABLE void receiveMixerSettings();
    // Safe to read from any thread.
    bool isDisconnected() const { return m_isDisconnected.load(); }
    // The link simulates a mixer, as the session was told last (MixerSession::simulated).
    bool inOfflineMode() const { return m_inOfflineMode.load(); }
    bool simulated() const override { return m_session.simulated(); }
    // Whether the mixer drives the meters: connected and not offline. The strips' meters read
    // this one property, which changes seldom, beside levels that change many times a second.
    bool metersLive() const { return !isDisconnected() && !inOfflineMode(); }
    bool inDeviceView() const { return m_inDeviceView.load(); }
    bool inIoNexaMode() const override { return m_inIoNexaMode.load(); }
    QString systemName() const { return m_systemName; }
    QString systemPath() const override { return m_systemPath; }
    // Follows a rename of the system folder: later saves go to the new folder, nothing is reloaded.
    void setSystemPath(const QString& systemPath) { m_systemPath = systemPath; }
    QString lastConnectedMixerAddr() const { return m_lastConnectedMixerAddr; }
    // The mixer remembered from the last run.
    QString lastMixerIp() const { return m_lastMixerIp; }
    QString lastMixerModel() const { return m_lastMixerModel; }
    bool multiSelectMode() const { return m_multiSelectMode; }
    int selectedChannelCount() const { return m_selectedChannelCount; }
    bool miniModeView() const { return m_miniModeView; }
    bool groupingMode() const { return m_groupingMode; }
    bool auxSendMode() const { return m_auxSendMode; }
    int selectedAuxIndex() const { return m_selectedAuxIndex; }
    int selectedInstrumentTypeIndex() const { return m_selectedInstrumentTypeIndex; }
    int pressedSlidersCount() const { return m_pressedSlidersCount; }
    bool enableMultiTouch() const { return m_enableMultiTouch; }
    bool persistenceReady() const override { return m_persistenceReady; }
    // The session with the mixer: what its next opening does, its direction and its held devices.
    const MixerSession& session() const { return m_session; }
    // What the list of systems and the wizard tell the session.
    void tellSession(SessionEvent event) { m_session.tell(event); }
    // The list of systems makes a system the one in use while a mixer is connected
    // (MixerSession::useSystem).
    void useSystem(const std::function<void(SessionOpening)>& takeUp) { m_session.useSystem(takeUp); }
    // A save does not write the strips as they stand: a Load or a Send applies the files, or
    // their echoes are on their way (SystemFileWrites).
    bool systemBusy() const { return m_fileWrites.systemBusy(); }

    FxModel* fxModel1() const { return fxModel(0); }
    FxModel* fxModel2() const { return fxModel(1); }
    FxModel* fxModel3() const { return fxModel(2); }
    FxModel* fxModel4() const { return fxModel(3); }
    // The model of effects slot 0-3, or null.
    FxModel* fxModel(int slot) const;
    // The effects engines' models and what they decide where an engine meets the effects state.
    EffectsEngines& effectsEngines() const;
    // What the application holds of the four effects engines: every engine model, effects
    // return and screen shows it, the system files store it, the mixer is sent it.
    EffectsState& effectsState() const override { return *m_effects; }
    QString fxPresetName1() const { return m_fxPresetNames[0]; }
    QString fxPresetName2() const { return m_fxPresetNames[1]; }
    QString fxPresetName3() const { return m_fxPresetNames[2]; }
    QString fxPresetName4() const { return m_fxPresetNames[3]; }

    // Starts simulating a mixer model (a MixerConnect::SIMULATE_TYPE value).
    Q_INVOKABLE void simulateRivoType(int type);
    // Sends the I/O-device set-up for every index while running stays true. Called on the
    // I/O-device discovery thread; the Wi-Fi network and mode come from the application
    // state, taken over on this model's thread before each series.
    void sendIoNexa(const std::atomic<bool>& running);

    // Asks the channel preset of strip index for its preset list.
    Q_INVOKABLE void fetchPresetList(int index);
    // Sends the user's stored presets of one kind to the mixer.
    void writeOfflinePresetsToMixer(const QString& kind);
    // Reports the instruments and I/O devices in use to usage analytics.
    Q_INVOKABLE void sendDeviceListToAnalytics();

    // Channel selection keeps this count; strips report their changes.
    void changeSelectedChannelCount(int delta) override;

    // System data files.
    QString channelFilePath(int channel) const;
    // How long sending a system lets its commands drain before it reports the end (2000 ms).
    void setSendDrainMs(int ms) { m_sendTimer.setInterval(ms); }

    // Serialisation of the model's properties and shown strips.
    QVariant serialize() const;
    void deserialize(const QVariant& value);

public slots:
    void setMode(Nestra::MixerModel::MasterModes mode);
    void setEditMixer(bool val);
    void setIsDisconnected(bool isDisconnected);
    void setRivoModelString(const QString& token);
    void setSystemName(const QString& name);
    void setInDeviceView(bool inDeviceView);
    void setMiniModeView(bool miniModeView);
    void setGroupingMode(bool groupingMode);
    void setAuxSendMode(bool auxSendMode);
    void setSelectedAuxIndex(int index);
    void setPressedSlidersCount(int count);
    void setEnableMultiTouch(bool enable);
    void setFxModel1(Nestra::FxModel* model) { setFxModel(0, model); }
    void setFxModel2(Nestra::FxModel* model) { setFxModel(1, model); }
    void setFxModel3(Nestra::FxModel* model) { setFxModel(2, model); }
    void setFxModel4(Nestra::FxModel* model) { setFxModel(3, model); }
    void setFxPresetName1(const QString& name) { setFxPresetName(0, name); }
    void setFxPresetName2(const QString& name) { setFxPresetName(1, name); }
    void setFxPresetName3(const QString& name) { setFxPresetName(2, name); }
    void setFxPresetName4(const QString& name) { setFxPresetName(3, name); }
    void setAuxMasterModels(const QList<Nestra::AuxMasterModel*>& auxMasterModels);
    void setSelectedInstrumentTypeIndex(int instrumentTypeIndex);

    // Connection.
    // Saves the system, remembers the mixer in the last-mixer file and connects to it.
    void connectToDevice(const QString& ipAddress, const QString& rivoModel);
    void connectToLastDeviceConnected();
    // One command to the mixer, made for the session the models were told of last, as the
    // strips send theirs.
    void appendCommand(const QByteArray& command);
    // Sends an I/O-device command, with "IONEXA^" put in front when missing.
    void sendIoNexaMessage(const QString& message);
    void onModelChangeSignalTimerTimeout();
    // Follows the tour: leaves aux-send mode for the tips on the channel strips, and for the
    // channel strip's tip puts an instrument of the chosen type on the first channel when that
    // channel is empty (one that holds an instrument is kept as it is).
    void handleOnboardingStep(const QString& stepID);
    // Hands the application state's Wi-Fi network and mode to the engine.
    void refreshIoNexaContext();
    void onPresetNameList(const QString& dir, const QStringList& presetNameList);

    // Effects engines.
    void onUpdateFxModel(int modelType, int index);
    void onUpdateFxParam(const QString& paramName, int index, double value,
                         Nestra::MixerLineOrigin origin = Nestra::MixerLineOrigin::Report);
    void setFxVenueType(int venueType);

    // Grouping, pairing and channel moves.
    Nestra::ViewGroupModel* group(int groupIndex = -1, bool fromDevice = false,
                                  bool fromCache = false) override;
    void group(int channelIndex1, int channelIndex2);
    void addChanneltoExistingGroup(int channelIndex, int groupIndex, bool fromDevice = false);
    void destroyGroupIfRequired(int groupIndex);
    void removeGroupMasterChannel(int groupIndex);
    void unGroup(int channelIndex, bool fromCache = false);
    Nestra::PairModel* pair(bool fromCache = false) override;
    Nestra::PairModel* pair(int channelIndex1, int channelIndex2, bool fromCache = false);
    void unPair(int pairId, bool fromDevice = false, bool fromCache = false);
    void handleStereoCommand(int channelIndex, int stereoIndex);
    void handleVCACommand(int channelIndex, int groupIndex);
    void moveChannel(int srcChIndex, int destChIndex);
    void dropChannel(int from, int to);
    void remove(Nestra::MixerChModel* pmodel);
    void removeAt(int row, bool removeChannelPreset = true, bool removeChannelInstrument = true);
    void removeAt(Nestra::MixerChModel* strip, bool removeChannelPreset,
                  bool removeChannelInstrument) override;
    void expand(Nestra::MixerChModel* pmodel);
    void deleteSelectedChannels();

    // Instruments, selection and resets.
    void addInstrument(int instrument, int instrumentType);
    // The older form: the first input in no group that shows no instrument, type none.
    void addInstrument(Nestra::InstrumentBase::Instrument instrument);
    // Shows the parts of a drum kit (kick, snare, three toms, overhead, hi-hat) behind its
    // strip. The parts stand for no channel of their own and are not sent to the mixer.
    void addDrumKitParts(Nestra::MixerChModel* drumKit);
    // Makes a preset current in the equaliser preset of channel channelIndex.
    void loadEqPreset(int channelIndex, const QString& presetName);
    // Channel presets are loaded through the channel's own preset; nothing to do here.
    void loadPreset(int channelIndex, int presetIndex);
    void addInstrumentAtChannelSlot(int channelSlotNumber, int instrument, int instrumentType);
    void selectAllChannels();
    void unSelectAllChannels();
    void setSelectedChannelCount(int count);
    void setMultiSelectMode(bool on);
    void resetModel();
    void resetAllChannelParams();
    void resetChannelParams(Nestra::MixerChModel* strip);
    void resetOuputAndSpecialChannelParams();

    // I/O-device inputs. A device the mixer reports on an input that does not carry it follows
    // the session's direction: held while it is not known, then put on its input by the answer
    // (a Send gives it its stored settings, a Receive the mixer's values); reported once the
    // direction is known, it takes the input with its stored settings.
    void addInputChannel(int channelNumber, const QString& deviceID);
    void readAndSetChannelData(int channel);
    void writeChannelData(int channel);
    void writeChannelProperty(int channel, const QString& prop, const QVariant& val) override;
    void readAndSetChannelPresetData(int channel);
    void writeChannelPresetData(int channel);
    void removeChannelInstrumentPresetData(int channel) override;
    // The media player keeps nothing of its own in a system.
    void savePlayerData();
    void loadPlayerData();

    // I/O-device discovery mode.
    void startStopIoNexaDiscovery(bool startDiscovery);
    void backupPreampAndPhantom();
    void switchOffPhantom();
    void switchOnPhantom();
    void restorePreampAndPhantom();
    void unsetIoNexaMode();

    // System data files. The whole save answers the files it could not write, by path, with
    // the reason (each also logged); empty when everything due was saved.
    QMap<QString, QString> saveSystemData();
    void saveChannelInstrumentPresetData(int channel);
    void saveLineInData();
    void saveGroupAndPairData();
    void saveAuxAndMasterData();
    void saveFxPresetData();
    void loadChannelInstrumentPresetData(int channel);
    void loadLineInData();
    void loadGroupAndPairData();
    void loadAuxAndMasterData();
    void loadFxPresetData();
    // A Load of the system in systemPath; a new system's venue (setFxVenueType's numbering) goes
    // on its engines' state as its files are applied, ahead of what meets the engines.
    void loadSystemData(const QString& systemPath, int newSystemVenue);
    void loadSystemData(const QString& systemPath) { loadSystemData(systemPath, NoVenue); }
    void loadSystemData();
    void sendSystemData(const QString& systemPath);
    void finishSending();
    // The end of taking up a system whose settings come from the mixer: the models hold the
    // folder and the model number. With resetAllChannels (a new system made from the mixer the
    // connect wizard connects next) every channel starts from its defaults, on the screen
    // alone: no mixer is sent the defaults, neither the one connected now nor the next.
    void finishLoading(const QString& systemPath, int rivoModel, bool resetAllChannels = false);
    // For the system files: whether they may be written from the strips now. While the echoes
    // of a Load are on their way, the save asked for is made once they are in.
    bool systemFilesWritable() override;

signals:
    void rivoModelChanged(Nestra::MixerModel::RIVOModel rivoModel);
    void rivoModelStringChanged(const QString& model);
    void sessionDataFound();
    void countChanged();
    void modeChanged();
    void showPrePostChanged();
    void editMixerChanged();
    void rembaBypassChanged();
    void mouseActiveChanged();
    void auxMastersChanged();
    void ioNexaDeviceAdded(int channelNumber, const QString& deviceID);
    void ioNexaInputFound(int channelNumber, const QString& deviceID, const QString& userName,
                          const QString& deviceType);
    void channelStripCreationFailed();
    void isDisconnectedChanged(bool isDisconnected);
    void systemNameChanged(const QString& systemName);
    void saveStateAndMuteAllAux();
    void restoreMutesForAllAux();
    void multiSelectModeChanged(bool multiSelectMode);
    void noGroupSlotsAvailable();
    void groupChannelLimitExceeded();
    void selectedChannelCountChanged(int selectedChannelCount);
    void pairingError();
    void showFirmwareVersionWarningPopup(const QString& firmwareVersion);
    void fxParamChanged(int chIndex, const QString& param, const QString& val);
    void fxModel1Changed();
    void fxModel2Changed();
    void fxModel3Changed();
    void fxModel4Changed();
    void inDeviceViewChanged(bool inDeviceView);
    void channelsCreated();
    void showHideMixerOfflineWarning();
    void groupingModeChanged(bool groupingMode);
    void connectingToMixer(bool connecting);
    void sendingToMixer(bool sending);
    void loadingSystem(bool loading);
    void pressedSlidersCountChanged(int pressedSlidersCount);
    void enableMultiTouchChanged(bool enableMultiTouch);
    void auxSendModeChanged(bool auxSendMode);
    void selectedAuxIndexChanged(int index);
    void fxPresetName1Changed(const QString& name);
    void fxPresetName2Changed(const QString& name);
    void fxPresetName3Changed(const QString& name);
    void fxPresetName4Changed(const QString& name);
    void miniModeViewChanged(bool miniModeView);
    void inOfflineModeChanged(bool inOfflineMode);
    void metersLiveChanged();
    void allCommandsReceived();
    // The session's decisions the list of systems carries out: the system in use sent to the
    // mixer connected (a mixer system's), and "Send or Receive?" asked.
    void systemSendDue();
    void sendOrReceiveAsked();
    void dataSent();
    void ipAddressChanged(const QString& ipAddress);
    void factoryPresetNameList(const QString& dir, const QStringList& presetNameList);
    void userPresetNameList(const QString& dir, const QStringList& presetNameList);

private:
    // What the strips reach of the model and nothing else does (IStripHost). Every command the
    // mixer's models make goes through sendCommand: the strips', their presets', the engines',
    // the player's and the model's own (appendCommand). It sends nothing for an effects slot or
    // return, or an aux bus, that the connected mixer's model has not (a RivoA's fourth engine).
    QObject* owner() override { return this; }
    void sendCommand(const QByteArray& command) override;
    Rivo rivo() const override { return static_cast<Rivo>(m_rivoModel.load()); }
    void onRivoChanged(QObject* receiver, std::function<void()> changed) override;
    void onPresetNames(QObject* receiver, NamesCall factory, NamesCall user) override;
    void ioNexaDeviceReported(int channel, const QString& deviceId) override;
    // Where the system files make stored groups and pairs again (SystemDataFiles::Host).
    ISavedGroupings& groupings() override { return *this; }

    // Hands the engine what it reads of this model: the mixer's token, its aux count and
    // whether the device view is shown.
    void handOverFacts();

    void connectEngine();
    void initChannels();
    void readLastMixerFile();
    void saveIPAddressAndRivoTypeToFile();
    void setFxModel(int slot, FxModel* model);
    // The system the model held was made for another mixer model: nothing more is saved into
    // its folder (the switch began with its save) until the next system is loaded.
    void leaveSystem();
    void setFxPresetName(int slot, const QString& name);
    // Leaves multi-select: nothing selected, the count 0, multiSelectModeChanged(false).
    void leaveMultiSelect();
    // Deletes every object made with the model as parent, and forgets them.
    void deleteOwnObjects();
    void clearGroupingSelection();
    void removeRow(int row);
    // A new strip standing for a group or pair in the rows, owned by this model.
    MixerChModel* createMasterStrip();
    void deleteMasterStrip(MixerChModel* strip);
    bool isFree(const MixerChModel* strip) const;
    // A Load's end: its files are written again once the link has handed back every echo of
    // what it sent.
    void awaitEchoes();
    void onEchoesMarked(quint64 mark);
    void endLoad();
    // Takes the part strips of one drum kit (all kits for a null key) out of the rows and
    // deletes them.
    void deleteDrumKitParts(const QUuid& kitKey);
    // The input strips that exist for the connected model, in channel order.
    QList<MixerChModel*> inputStrips() const;
    // A load's or a Send's step for one reset input: its file in the system, or, for a channel
    // fed by an I/O device that the system holds nothing for, its device's files.
    void loadStoredChannel(int channel);
    // Whose settings a device's input takes as the device is put on it: the device's stored
    // files (sent to the mixer), or the mixer's, as the input holds them (stored in the files).
    enum class DeviceSettings
    {
        Stored,
        Mixers,
    };
    // Puts the device on the input: off any other input, out of a group or pair, with the
    // instrument of its kind; then its settings as given.
    void placeDevice(int channel, const QString& deviceId, DeviceSettings settings);
    // The devices held until the session's direction was known, put on their inputs.
    void placeHeldDevices(DeviceSettings settings);

    MasterModes m_mode = ModeMainLR;
    bool m_editMixer = true;
    bool m_rembaBypass = false;
    bool m_mouseActive = false;
    std::atomic<int> m_rivoModel{RIVONone};
    std::atomic<bool> m_inDeviceView{false};
    std::atomic<bool> m_isDisconnected{true};
    // The session's simulated(), for any thread.
    std::atomic<bool> m_inOfflineMode{false};
    std::atomic<bool> m_inIoNexaMode{false};
    QString m_ipAddress;
    QString m_modelToken;
    QString m_systemName;
    QString m_systemPath;
    QString m_lastConnectedMixerAddr;
    QString m_lastMixerIp;
    QString m_lastMixerModel;
    bool m_multiSelectMode = false;
    int m_selectedChannelCount = 0;
    bool m_miniModeView = false;
    bool m_groupingMode = false;
    bool m_auxSendMode = false;
    int m_selectedAuxIndex = -1;
    int m_selectedInstrumentTypeIndex = -1;
    int m_pressedSlidersCount = 0;
    bool m_enableMultiTouch = true;
    bool m_persistenceReady = false;
    // The mixer model whose system the model holds (RIVONone for none), and whose engines the
    // effects slots hold.
    RIVOModel m_heldModel = RIVONone;
    QString m_fxPresetNames[FxChannelCount];
    // The venue the Load under way puts on a new system's engines, or NoVenue.
    int m_loadVenue = NoVenue;
    MixerSession m_session;
    // How the system files stand with what the Load or the Send handed to the link.
    SystemFileWrites m_fileWrites;
    std::map<int, double> m_preampBackup;
    std::map<int, bool> m_phantomBackup;
    QTimer m_modelChangeTimer;
    QTimer m_sendTimer;

    MeterStore* m_meterStore;
    // Made before the strips, which send through it; deleted by the destructor, after them.
    MixerConnect* m_mixerConnect;
    MasterChModel* m_master;
    std::unique_ptr<GraphicEQModel> m_geq;
    QList<MixerChModel*> m_channelModels;
    QList<GlobalFXModel*> m_fxChannels;
    QList<ViewGroupModel*> m_groups;
    QList<PairModel*> m_pairs;
    QList<MixerChModel*> m_rows;
    QList<AuxMasterModel*> m_auxMasterModels;
    QList<GroupsModel*> m_groupChannels;
    QList<MixerChModel*> m_drumKitParts;
    LineInChannel* m_lineIn = nullptr;
    MixerChModel* m_mediaPlayer = nullptr;
    std::unique_ptr<ChannelDeviceFiles> m_deviceFiles;
    std::unique_ptr<SystemDataFiles> m_systemFiles;
    std::unique_ptr<EffectsState> m_effects;
    // What the engines reach of this model.
    class EnginesHost;
    std::unique_ptr<EnginesHost> m_enginesHost;
    std::unique_ptr<EffectsEngines> m_engines;
    // What the session starts as it decides.
    class SessionActions;
    std::unique_ptr<SessionActions> m_sessionActions;
    QPointer<ApplicationContext> m_context;
};

} // namespace Nestra
