#pragma once

#include "Model/parameters/SVLookup.h"
#include "Model/parameters/Serializable.h"
#include "QmlEnums.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <QFlags>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/uuid/uuid.hpp>

namespace Sarn {
class Device;
}

namespace Nestra {

class ApplicationContext;
class ISpeakerLink;
class DeviceSV;
class EqModel;
class ISpeakerSystem;
class TraveskInformation;

// One loudspeaker of the system: found on the network, restored from a venue document or placed
// from the product list.
//
// It carries the loudspeaker's identity (model type and name, user name, key, instance id, node
// address), the model's class-wide tables (names, icons, drawing sizes) and one state-variable
// proxy for every parameter and meter the screens show. The proxies are registered in the
// loudspeaker's own SVLookup under their console paths, so binding a framework device
// (setDevice) connects them all at once; each proxy's change re-notifies its property.
//
// Proxy-backed properties: a switch reads as on above 0.5, a level is the normalised value, a
// text is the value text; a write that does not change the reading does nothing.
//
// Two ids: `id` (idString) is this model's own, new for every instance; the key is the uuid the
// loudspeaker announces on the network, used for matching and for its meters.
//
// The loudspeaker system model creates, lists and deletes loudspeaker models (it is their Qt
// parent); the device is not owned. GUI thread only.
class SpeakerModel : public QObject, public Serializable
{
    Q_OBJECT

    // Identity and drawing.
    Q_PROPERTY(QString idString READ idString CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString image READ image NOTIFY imageChanged)
    Q_PROPERTY(qint16 imgHeight READ imgHeight NOTIFY heightChanged)
    Q_PROPERTY(qint16 imgWidth READ imgWidth NOTIFY widthChanged)
    Q_PROPERTY(QString editableName READ editableName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(DeviceType type READ type CONSTANT)
    Q_PROPERTY(float spkWidth READ spkWidth WRITE setSpkWidth NOTIFY sizeChanged)
    Q_PROPERTY(float spkHeight READ spkHeight WRITE setSpkHeight NOTIFY sizeChanged)
    Q_PROPERTY(QString modelName READ modelName CONSTANT)
    Q_PROPERTY(QString modelImage READ image CONSTANT)
    Q_PROPERTY(qint16 modelImageHt READ imgHeight CONSTANT)
    Q_PROPERTY(qint16 modelImageWd READ imgWidth CONSTANT)
    Q_PROPERTY(QString keyString READ keyString WRITE setKeyString NOTIFY keyChanged)
    Q_PROPERTY(bool isFullRange1 READ isFullRange1 CONSTANT)

    // Parameters and meters, backed by proxies.
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(bool delayBypass READ delayBypass WRITE setDelayBypass NOTIFY delayBypassChanged)
    Q_PROPERTY(double delayAmount READ delayAmount WRITE setDelayAmount NOTIFY delayAmountChanged)
    Q_PROPERTY(
        bool crossoverBypass READ crossoverBypass WRITE setCrossoverBypass NOTIFY crossoverBypassChanged)
    Q_PROPERTY(double in1Meter READ in1Meter WRITE setIn1Meter NOTIFY in1MeterChanged)
    Q_PROPERTY(double in2Meter READ in2Meter WRITE setIn2Meter NOTIFY in2MeterChanged)
    Q_PROPERTY(double rcaMeter READ rcaMeter WRITE setRcaMeter NOTIFY rcaMeterChanged)
    Q_PROPERTY(double ampOut READ ampOut WRITE setAmpOut NOTIFY ampOutChanged)
    Q_PROPERTY(bool in1Clip READ in1Clip WRITE setIn1Clip NOTIFY in1ClipChanged)
    Q_PROPERTY(bool in2Clip READ in2Clip WRITE setIn2Clip NOTIFY in2ClipChanged)
    Q_PROPERTY(bool rcaMeterClip READ rcaMeterClip WRITE setRcaMeterClip NOTIFY rcaMeterClipChanged)
    Q_PROPERTY(bool ampOutClip READ ampOutClip WRITE setAmpOutClip NOTIFY ampOutClipChanged)
    Q_PROPERTY(bool clip READ clip NOTIFY clipChanged)
    Q_PROPERTY(bool frontLedOn READ frontLedOn WRITE setFrontLedOn NOTIFY frontLedOnChanged)
    Q_PROPERTY(bool tuning READ tuning WRITE setTuning NOTIFY tuningChanged)
    Q_PROPERTY(bool micLineInput1 READ micLineInput1 WRITE setMicLineInput1 NOTIFY micLineInput1Changed)
    Q_PROPERTY(bool micLineInput2 READ micLineInput2 WRITE setMicLineInput2 NOTIFY micLineInput2Changed)
    Q_PROPERTY(bool lineMode1 READ lineMode1 WRITE setLineMode1 NOTIFY lineMode1Changed)
    Q_PROPERTY(bool lineMode2 READ lineMode2 WRITE setLineMode2 NOTIFY lineMode2Changed)
    Q_PROPERTY(bool mix READ mix WRITE setMix NOTIFY mixChanged)
    Q_PROPERTY(double in1Gain READ in1Gain NOTIFY in1GainChanged)
    Q_PROPERTY(QString in1GainDB READ in1GainDB NOTIFY in1GainChangedDB)
    Q_PROPERTY(double in2Gain READ in2Gain NOTIFY in2GainChanged)
    Q_PROPERTY(double inSubGain READ inSubGain NOTIFY xlrInputGainsChanged)
    Q_PROPERTY(bool polarity READ polarity WRITE setPolarity NOTIFY polarityChanged)
    Q_PROPERTY(bool thruHighpass READ thruHighpass WRITE setThruHighpass NOTIFY thruHighpassChanged)
    Q_PROPERTY(bool locateSweepOn READ locateSweepOn WRITE setLocateSweepOn NOTIFY locateSweepOnChanged)
    // The locate indication last asked for (setLocateOn).
    Q_PROPERTY(bool locateOn READ locateOn NOTIFY locateOnChanged)
    Q_PROPERTY(bool ioNexaEnable READ ioNexaEnable WRITE setIoNexaEnable NOTIFY ioNexaEnableChanged)
    Q_PROPERTY(QString ioNexaXLR1 READ ioNexaXLR1 WRITE setIoNexaXLR1 NOTIFY ioNexaXLR1Changed)
    Q_PROPERTY(QString ioNexaXLR2 READ ioNexaXLR2 WRITE setIoNexaXLR2 NOTIFY ioNexaXLR2Changed)
    Q_PROPERTY(QString ioNexaRCA READ ioNexaRCA WRITE setIoNexaRCA NOTIFY ioNexaRCAChanged)

    // Place in the layout.
    Q_PROPERTY(Nestra::QmlEnums::GroupTypes group READ group WRITE setGroup NOTIFY inGroupChanged)
    Q_PROPERTY(bool inGroup READ inGroup NOTIFY inGroupChanged)
    Q_PROPERTY(bool wasMatched READ wasMatched NOTIFY wasMatchedChanged)
    Q_PROPERTY(int auxPort READ auxPort WRITE setAuxPort)

    // Presence on the network and firmware.
    Q_PROPERTY(bool isNodeOnline READ isNodeOnline WRITE setNodeOnline NOTIFY isNodeOnlineChanged)
    Q_PROPERTY(bool deviceStatus READ deviceStatus WRITE setDeviceStatus NOTIFY deviceStatusChanged)
    Q_PROPERTY(QString ipString READ ipString WRITE setIpString NOTIFY ipChanged)
    Q_PROPERTY(QString macString READ macString WRITE setMac NOTIFY macChanged)
    Q_PROPERTY(QString fwVersion READ fwVersion WRITE setFWVersion NOTIFY fwVersionChanged)
    Q_PROPERTY(QString cldVersion READ cldVersion WRITE setCLDVersion NOTIFY cldVersionChanged)
    Q_PROPERTY(int spkFirmStatus READ spkFirmStatus WRITE setSpkFirmStatus NOTIFY spkFirmStatusChanged)
    Q_PROPERTY(bool updateChecked READ updateChecked WRITE setupdateChecked NOTIFY updateCheckedChanged)
    Q_PROPERTY(double progressPCT READ progressPCT WRITE setprogressPCT NOTIFY progressPCTChanged)
    Q_PROPERTY(bool frmUpdateOfflineSpkStatus READ frmUpdateOfflineSpkStatus WRITE
                   setFrmUpdateOfflineSpkStatus NOTIFY frmUpdateOfflineSpkStatusChanged)
    Q_PROPERTY(bool fake READ fake NOTIFY fakeChanged)
    Q_PROPERTY(int medianLatencyMS READ medianLatencyMS NOTIFY medianLatencyMSChanged)
    Q_PROPERTY(int maximumLatencyMS READ maximumLatencyMS NOTIFY maximumLatencyMSChanged)

public:
    enum DeviceType
    {
        UnknownDeviceType = 0,
        TarnF1 = 1,
        TarnF2 = 2,
        TarnF3 = 3,
        TarnF4 = 4,
        Tarn_S1 = 5,
        Tarn_S2 = 6
    };
    Q_ENUM(DeviceType)

    // What the application subscribes of the loudspeaker.
    enum Subscription
    {
        // The meters, through the application object by the loudspeaker's key.
        MeterSubscriptions = 0x01,
        // The four parameter blocks (BlockPaths) by path.
        OtherSubscriptions = 0x10
    };
    Q_DECLARE_FLAGS(Subscriptions, Subscription)

    // The proxies, in the order they are bound.
    enum Parameter
    {
        Gain,
        Mute,
        DelayBypass,
        DelayAmount,
        CrossoverBypass,
        In1Meter,
        In2Meter,
        RcaMeter,
        AmpOut,
        In1Clip,
        In2Clip,
        RcaMeterClip,
        AmpOutClip,
        FrontLed,
        Tuning,
        MicLineInput1,
        MicLineInput2,
        LineMode1,
        LineMode2,
        Mix,
        In1Gain,
        In2Gain,
        XlrInputGains,
        Polarity,
        ThruHighpass,
        WifiProvisioning,
        LocateSweep,
        IoNexaEnable,
        IoNexaXLR1,
        IoNexaXLR2,
        IoNexaRCA,
        ParameterCount
    };

    // The three I/O-device inputs, in the order they are read.
    enum IoNexaInput
    {
        InputXLR1,
        InputXLR2,
        InputRCA,
        IoNexaInputCount
    };

    // The protocol paths of the parameter blocks that OtherSubscriptions subscribes, in order.
    static const std::array<const char*, 4> BlockPaths;
    // The locate sweep repeats this often unless setSweepInterval says otherwise.
    static constexpr int SweepIntervalMs = 2000;

    // The form the system model and its collaborators use.
    SpeakerModel(ISpeakerSystem& system, ApplicationContext& appState);
    // The form the QML engine uses: the system model's one instance and the service locator's
    // application state. Throws Singleton<SpeakersModeModel>::NoSingletonInstance while there is
    // no system model.
    SpeakerModel();
    // The application state is the service locator's (none without one: the loudspeaker then
    // counts as offline and locates silently).
    explicit SpeakerModel(ISpeakerSystem* system);
    // A product of a type: in the device pool, named by its model.
    SpeakerModel(ISpeakerSystem& system, ApplicationContext& appState, DeviceType type);
    // A copy: same name, model, image, firmware and IP texts, group and size; its own id, no
    // key, no MAC, no device, the proxies unbound.
    SpeakerModel(ISpeakerSystem& system, ApplicationContext& appState, const SpeakerModel& other);
    ~SpeakerModel() override;

    SpeakerModel(const SpeakerModel&) = delete;
    SpeakerModel& operator=(const SpeakerModel&) = delete;

    // --- Identity, models and bindings ---------------------------------------------------------

    // Class-wide model tables. A type without a row has an empty name and icon and a zero size.
    static QString modelNameOf(DeviceType type);
    // The first type whose model name equals the text (letter case mattering); unknown for none.
    static DeviceType typeOfModelName(const QString& modelName);
    static QString iconOf(DeviceType type, bool active);
    static qint16 imageHeightOf(DeviceType type);
    static qint16 imageWidthOf(DeviceType type);
    static QSize speakerSizeOf(DeviceType type);

    DeviceType type() const { return m_type; }
    // Stores the type; the first change away from the unknown type binds the proxies of the
    // model's rows and fills the I/O-device paths. Later changes only store the value.
    void setType(DeviceType type);
    // Sets the type and takes its name, inactive icon, image and drawing sizes; the stored name
    // becomes name.
    void setModel(DeviceType type, const QString& name);
    // By model name: the text becomes model name and stored name; a text naming a type then sets
    // that type with an empty stored name. Any other text leaves type, icons and sizes as they are.
    void setModel(const QString& modelName);

    // The bound device's name, else the stored name; the model name when that is empty.
    QString name() const;
    // The bound device's name, else the stored name.
    QString editableName() const;
    // Stores the name (and names the bound device after it).
    void setName(const QString& name);
    // The stored name as it is, without the device's or the model's.
    QString storedName() const { return m_name; }
    QString modelName() const { return m_modelName; }
    QString image() const { return m_image; }
    qint16 imgHeight() const { return m_imgHeight; }
    qint16 imgWidth() const { return m_imgWidth; }
    float spkWidth() const { return m_spkWidth; }
    void setSpkWidth(float width);
    float spkHeight() const { return m_spkHeight; }
    void setSpkHeight(float height);

    QUuid key() const { return m_key; }
    // Stores the key and moves the meter subscription to it.
    void setKey(const QUuid& key);
    void setKey(const boost::uuids::uuid& key);
    // The key as braced text; written, the text is parsed as a key.
    QString keyString() const { return m_key.toString(); }
    void setKeyString(const QString& key);
    // The key as a boost uuid; nil for a key that does not parse.
    boost::uuids::uuid uuidKey() const;
    // This model's own id.
    QUuid id() const { return m_id; }
    void setId(const QUuid& id) { m_id = id; }

    // The bound device's node address; 0 without a device.
    int address() const;
    // Sets the bound device's node address (the low 16 bits); nothing without a device.
    void setAddress(int address);

    Sarn::Device* device() const { return m_device; }
    // The open connection that carries the bound device; null without one.
    Ostrel3::ConnectionHandle connection() const;
    // Binds the device (null unbinds). The old device's parameter blocks are unsubscribed, every
    // proxy follows the new device (with keepValue carrying its value over) and the new device's
    // blocks are subscribed as the subscriptions say. An owned offline device that is no longer
    // bound is released.
    void setDevice(Sarn::Device* device, bool keepValue);
    // Binds an offline device the loudspeaker owns from now on (null: nothing happens). It is
    // released (taken out of the system information and destroyed) when the loudspeaker binds
    // another device or is destroyed.
    void setOfflineDevice(std::unique_ptr<Sarn::Device> device, bool keepValue);
    // The owned offline device, or null.
    Sarn::Device* offlineDevice() const { return m_offlineDevice.get(); }
    // Registers a proxy under a console path and connects its change to a signal of this model.
    void attachProperty(DeviceSV& proxy, const char* path, void (SpeakerModel::*notify)());

    SVLookup& svLookup() { return m_svLookup; }
    const SVLookup& svLookup() const { return m_svLookup; }
    EqModel* eqModel() const { return m_eqModel; }
    DeviceSV* sv(Parameter parameter) const { return m_sv[parameter]; }
    DeviceSV* delayAmountSV() const { return m_sv[DelayAmount]; }
    DeviceSV* delayBypassSV() const { return m_sv[DelayBypass]; }

    // Proxy-backed properties.
    double gain() const;
    bool mute() const;
    bool delayBypass() const { return switchOn(DelayBypass); }
    void setDelayBypass(bool on) { writeSwitch(DelayBypass, on, &SpeakerModel::delayBypassChanged); }
    double delayAmount() const { return level(DelayAmount); }
    void setDelayAmount(double value) { writeLevel(DelayAmount, value, &SpeakerModel::delayAmountChanged); }
    bool crossoverBypass() const { return switchOn(CrossoverBypass); }
    void setCrossoverBypass(bool on)
    {
        writeSwitch(CrossoverBypass, on, &SpeakerModel::crossoverBypassChanged);
    }
    double in1Meter() const { return level(In1Meter); }
    void setIn1Meter(double value) { writeLevel(In1Meter, value, &SpeakerModel::in1MeterChanged); }
    double in2Meter() const { return level(In2Meter); }
    void setIn2Meter(double value) { writeLevel(In2Meter, value, &SpeakerModel::in2MeterChanged); }
    double rcaMeter() const { return level(RcaMeter); }
    void setRcaMeter(double value) { writeLevel(RcaMeter, value, &SpeakerModel::rcaMeterChanged); }
    double ampOut() const { return level(AmpOut); }
    void setAmpOut(double value) { writeLevel(AmpOut, value, &SpeakerModel::ampOutChanged); }
    bool in1Clip() const { return switchOn(In1Clip); }
    void setIn1Clip(bool on) { writeSwitch(In1Clip, on, &SpeakerModel::in1ClipChanged); }
    bool in2Clip() const { return switchOn(In2Clip); }
    void setIn2Clip(bool on) { writeSwitch(In2Clip, on, &SpeakerModel::in2ClipChanged); }
    bool rcaMeterClip() const { return switchOn(RcaMeterClip); }
    void setRcaMeterClip(bool on) { writeSwitch(RcaMeterClip, on, &SpeakerModel::rcaMeterClipChanged); }
    bool ampOutClip() const { return switchOn(AmpOutClip); }
    void setAmpOutClip(bool on) { writeSwitch(AmpOutClip, on, &SpeakerModel::ampOutClipChanged); }
    // Any of the four clip switches is on.
    bool clip() const { return in1Clip() || in2Clip() || rcaMeterClip() || ampOutClip(); }
    bool frontLedOn() const { return switchOn(FrontLed); }
    bool tuning() const { return switchOn(Tuning); }
    void setTuning(bool on) { writeSwitch(Tuning, on, &SpeakerModel::tuningChanged); }
    bool micLineInput1() const { return switchOn(MicLineInput1); }
    void setMicLineInput1(bool on) { writeSwitch(MicLineInput1, on, &SpeakerModel::micLineInput1Changed); }
    bool micLineInput2() const { return switchOn(MicLineInput2); }
    void setMicLineInput2(bool on) { writeSwitch(MicLineInput2, on, &SpeakerModel::micLineInput2Changed); }
    bool lineMode1() const { return switchOn(LineMode1); }
    void setLineMode1(bool on) { writeSwitch(LineMode1, on, &SpeakerModel::lineMode1Changed); }
    bool lineMode2() const { return switchOn(LineMode2); }
    void setLineMode2(bool on) { writeSwitch(LineMode2, on, &SpeakerModel::lineMode2Changed); }
    bool mix() const { return switchOn(Mix); }
    void setMix(bool on) { writeSwitch(Mix, on, &SpeakerModel::mixChanged); }
    double in1Gain() const { return level(In1Gain); }
    QString in1GainDB() const;
    double in2Gain() const { return level(In2Gain); }
    double inSubGain() const { return level(XlrInputGains); }
    bool polarity() const { return switchOn(Polarity); }
    void setPolarity(bool on) { writeSwitch(Polarity, on, &SpeakerModel::polarityChanged); }
    bool thruHighpass() const { return switchOn(ThruHighpass); }
    void setThruHighpass(bool on) { writeSwitch(ThruHighpass, on, &SpeakerModel::thruHighpassChanged); }
    bool locateSweepOn() const { return switchOn(LocateSweep); }
    bool ioNexaEnable() const { return switchOn(IoNexaEnable); }
    void setIoNexaEnable(bool on) { writeSwitch(IoNexaEnable, on, &SpeakerModel::ioNexaEnableChanged); }
    QString ioNexaXLR1() const { return text(IoNexaXLR1); }
    void setIoNexaXLR1(const QString& value)
    {
        writeText(IoNexaXLR1, value, &SpeakerModel::ioNexaXLR1Changed);
    }
    QString ioNexaXLR2() const { return text(IoNexaXLR2); }
    void setIoNexaXLR2(const QString& value)
    {
        writeText(IoNexaXLR2, value, &SpeakerModel::ioNexaXLR2Changed);
    }
    QString ioNexaRCA() const { return text(IoNexaRCA); }
    void setIoNexaRCA(const QString& value) { writeText(IoNexaRCA, value, &SpeakerModel::ioNexaRCAChanged); }

    // --- Groups, gain, mute, locate and equaliser links ----------------------------------------

    QmlEnums::GroupTypes group() const { return m_group; }
    // Stores the group and emits inGroupChanged when it differs.
    void setGroup(QmlEnums::GroupTypes group);
    // Back to the device pool, without a signal.
    void setDefaultGroup();
    // Not None, DevicePool or SystemGroup.
    bool inGroup() const;
    // Whether the model may take the group type: full-range 1 and 2 mains and monitors, 3 and 4
    // mains, subwoofers the subwoofer groups.
    bool allowedGroup(QmlEnums::GroupTypes group) const;
    bool wasMatched() const { return m_wasMatched; }

    // A gain outside 0..1 is ignored; an unchanged one sends nothing.
    void setGain(double gain);
    void setMute(bool mute);
    // Sets the front LED proxy and always emits frontLedOnChanged.
    void setFrontLedOn(bool on);
    // The front LED to the opposite of its reading.
    void toggleLed();
    // Starts (or stops) the sweep that repeats the locate tone; no locate message.
    Q_INVOKABLE void setLocateSweepOn(bool on);
    // The locate state last asked for.
    bool locateOn() const { return m_locateOn; }
    // The sweep timer's handler: the locate sweep switch on again.
    void fireSweep();
    // The sweep's period (tests make it short).
    void setSweepInterval(int ms) { m_sweepTimer.setInterval(ms); }
    const QTimer& sweepTimer() const { return m_sweepTimer; }

    // Equaliser edits of this loudspeaker (the controlling one of the selected group) are copied
    // to the other loudspeakers of the group.
    void connectEqSignals() const;
    void disconnectEqSignals() const;
    void adaptFlattened();
    void adaptBypassed();

    // --- I/O-device inputs ---------------------------------------------------------------------

    // Field `field` of entry `entry` of an I/O-device value ("src:port;...", empty entries
    // dropped, empty fields kept); empty when there is none.
    static QString getIoNexaValue(const QString& value, int entry, int field);
    // The group a mixer output feeds for this model: 0 left, 1 right (mains or subwoofers), 2 to
    // 9 monitors 1 to 8; None for any other number.
    QmlEnums::GroupTypes groupOfOutput(int output) const;
    // The mixer output that feeds an input with this value, following loudspeakers fed by other
    // loudspeakers through the found list; -1 when there is none, the chain breaks or loops.
    int ioNexaUpdateSV(const QString& value) const;
    // Reads the three inputs: each fed one sets its output, the group and auxPort.
    void ioNexaUpdate();
    // Stores each input's source: the feeding loudspeaker's id, or the mixer's output number.
    void assignIoNexaInputs();
    // Places the loudspeaker in the group a mixer output feeds and announces it.
    void assignGroup(int output);
    void ioNexaDiscoveredSpeaker(QmlEnums::GroupTypes group);
    // Takes member's place in the group (member may be this loudspeaker).
    void addSpeakerToAssignedGroup(QmlEnums::GroupTypes group, SpeakerModel* member);
    void requestIoNexaData();
    void subscribeIoNexaData();
    void unsubscribeIoNexaData();

    const QStringList& ioNexaPaths() const { return m_ioNexaPaths; }
    // Model name, "_" and the last three parts of the MAC in upper case (TarnF1_3C4D5E).
    QString ioNexaId() const { return m_ioNexaId; }
    const QStringList& ioNexaSources() const { return m_ioNexaSources; }
    const QList<int>& ioNexaOutputs() const { return m_ioNexaOutputs; }
    int auxPort() const { return m_auxPort; }
    void setAuxPort(int port) { m_auxPort = port; }

    // --- Venue record and transfer -------------------------------------------------------------

    // The venue record of the loudspeaker.
    QVariant serialize() const override;
    // Restores the loudspeaker from a venue record, bound to a new offline device and placed in
    // its group.
    void deserialize(const QVariant& record) override;
    // Sends every sendable setting through the bound device's connection; while the layout is
    // edited it is only marked to be sent when the show runs. The argument is not used.
    void sendDataToDevice(Sarn::Device* device = nullptr);
    // Sends every sendable setting through the bound device's connection now, also while the
    // layout is edited; nothing without a connection.
    void sendSettingsNow();
    // The settings a transfer sends that the user can change, by console path.
    std::vector<std::pair<std::string, DeviceSV*>> changeableSettings() const;
    // Binds the loudspeaker to the device with the settings it holds: each one the user can
    // change is written there as it is held here, whatever the device reported so far, and
    // every sendable one is sent now, also while the layout is edited: once sent, a report of the
    // loudspeaker's values asked for before does not undo them (the link leaves them out of it).
    // carryOthers carries the other values over too (setDevice); otherwise they are the
    // device's.
    void bindSendingSettings(Sarn::Device* device, bool carryOthers);
    // Takes the source's values of the sendable settings under the processing object at
    // objectPath (the equaliser's, "\\Node\Peq\"): written where this loudspeaker's values are held, and
    // announced; nothing is sent (sendSettingsNow does).
    void holdSettingsOf(const SpeakerModel& source, const QString& objectPath);
    // Asks the loudspeaker for its whole state; while the layout is edited it is only marked to
    // be read when the show runs.
    void requestDataFromDevice();

    // --- Meters, subscriptions, online state and firmware --------------------------------------

    Subscriptions subscriptions() const { return m_subscriptions; }
    void changeSubscriptions(Subscriptions subscriptions);
    // Subscribes (OtherSubscriptions) or unsubscribes the device's four parameter blocks.
    void changeOtherSubscriptions(Sarn::Device* device, Subscriptions subscriptions);
    // Adds (MeterSubscriptions) or removes the meters of a key; only while online.
    void changeMetersSubscription(const boost::uuids::uuid& key, Subscriptions subscriptions);

    bool isNodeOnline() const { return m_isNodeOnline; }
    // Stores it, switches locate off and emits isNodeOnlineChanged when it differs.
    void setNodeOnline(bool online);
    // Online while the application is online and the loudspeaker is in the found list.
    void isOnlineChanged();
    bool deviceStatus() const { return m_deviceStatus; }
    // The image of the model named by text up to its first "(" (active when online) and the
    // device status.
    void updateOnlineDeviceImg(const QString& text, bool online);
    QString ipString() const { return m_ipString; }
    void setIpString(const QString& ip);
    QString macString() const { return m_macString; }
    // Stores the MAC text, without the braces discovery puts round it, and recomputes ioNexaId.
    void setMac(const QString& mac);
    QString fwVersion() const { return m_fwVersion; }
    // Stores the version; equal to the cloud version it marks the firmware up to date.
    void setFWVersion(const QString& version);
    static QString cldVersion();
    static void setCLDVersion(const QString& version);
    int spkFirmStatus() const { return m_spkFirmStatus; }
    bool updateChecked() const { return m_updateChecked; }
    double progressPCT() const { return m_progressPCT; }
    bool frmUpdateOfflineSpkStatus() const { return m_frmUpdateOfflineSpkStatus; }
    bool fake() const { return m_fake; }
    void setFake(bool fake);
    int medianLatencyMS() const { return m_medianLatencyMS; }
    int maximumLatencyMS() const { return m_maximumLatencyMS; }
    // Written by the latency test, without a signal.
    void setMedianLatencyMS(int ms) { m_medianLatencyMS = ms; }
    void setMaximumLatencyMS(int ms) { m_maximumLatencyMS = ms; }

    // Takes the loudspeaker out of the selection, the layout, the system information and the
    // system model, and deletes it when control returns to the event loop.
    void remove();

public slots:
    QUuid getKey() const { return m_key; }
    QString idString() const { return m_id.toString(); }
    bool isSub() const { return m_type == Tarn_S1 || m_type == Tarn_S2; }
    bool isFullRange1() const { return m_type == TarnF3 || m_type == TarnF4; }
    bool isFullRange2() const { return m_type == TarnF1 || m_type == TarnF2; }
    bool isMonitor() const;
    bool allowedInGroup(int idGroup) const;
    void setWasMatched(bool matched);
    // Asks the loudspeaker for its whole state; gainChanged in any case.
    void refreshSpeakerGain();
    // Tells the selected group model its mute changed when this loudspeaker is part of it.
    void updateGroupMute();
    // The loudspeaker's locate indication; with audible locate, the locate sweep too.
    void setLocateOn(bool on);
    void adaptGroupBand(int band, Nestra::DeviceSV* source) const;
    // Empties the three I/O-device input texts.
    void clearIoNexaSVs();
    // Every sendable non-equaliser setting to its default and the equaliser cleared.
    void reset();
    void setDeviceStatus(bool status);
    void setSpkFirmStatus(int status);
    void setupdateChecked(bool checked);
    void setprogressPCT(double percent);
    void setFrmUpdateOfflineSpkStatus(bool status);
    // progressPCT to 0 without a signal.
    void clear();

signals:
    void nameChanged();
    void imageChanged(const QString& image);
    void heightChanged();
    void widthChanged();
    void addressChanged();
    void sizeChanged();
    void keyChanged();
    void SpeakerModelChanged();

    void gainChanged();
    void muteChanged();
    void delayBypassChanged();
    void delayAmountChanged();
    void crossoverBypassChanged();
    void in1MeterChanged();
    void in2MeterChanged();
    void rcaMeterChanged();
    void ampOutChanged();
    void in1ClipChanged();
    void in2ClipChanged();
    void rcaMeterClipChanged();
    void ampOutClipChanged();
    void clipChanged();
    void frontLedOnChanged();
    void tuningChanged();
    void micLineInput1Changed();
    void micLineInput2Changed();
    void lineMode1Changed();
    void lineMode2Changed();
    void mixChanged();
    void in1GainChanged();
    void in1GainChangedDB();
    void in2GainChanged();
    void xlrInputGainsChanged();
    void polarityChanged();
    void thruHighpassChanged();
    void wifiProvisioningChanged();
    void locateSweepOnChanged();
    void locateOnChanged();
    void ioNexaEnableChanged();
    void ioNexaXLR1Changed();
    void ioNexaXLR2Changed();
    void ioNexaRCAChanged();

    void inGroupChanged();
    void wasMatchedChanged();

    void isNodeOnlineChanged();
    void deviceStatusChanged(bool deviceStatus);
    void ipChanged();
    void macChanged();
    void fwVersionChanged();
    void cldVersionChanged(const QString& cldVersion);
    void spkFirmStatusChanged(Nestra::SpeakerModel* sender);
    void updateCheckedChanged(bool updateChecked);
    void progressPCTChanged(Nestra::SpeakerModel* sender);
    void frmUpdateOfflineSpkStatusChanged(bool frmUpdateOfflineSpkStatus);
    void fakeChanged();
    void medianLatencyMSChanged();
    void maximumLatencyMSChanged();
    void deletingModel(Nestra::SpeakerModel* devModel);
    // Sent first thing in the destructor, while the loudspeaker is still whole: lists that hold it
    // let go of it here, and what they announce may still reach the loudspeaker's own slots.
    void destroying(Nestra::SpeakerModel* speaker);

private:
    using Notify = void (SpeakerModel::*)();

    void construct();
    bool switchOn(Parameter parameter) const;
    double level(Parameter parameter) const;
    QString text(Parameter parameter) const;
    // Runs write on the parameter's proxy and announces notify when the value stayed here (the
    // loudspeaker is offline or the show is being edited), since no report will announce it.
    void writeAnnounced(Parameter parameter, Notify notify, const std::function<void()>& write);
    void writeSwitch(Parameter parameter, bool on, Notify notify);
    void writeLevel(Parameter parameter, double value, Notify notify);
    void writeText(Parameter parameter, const QString& value, Notify notify);
    // The record's property names without those never persisted (and, for subwoofers, the
    // input names); firstPass also keeps gain and mute out.
    QStringList persistedProperties(bool firstPass) const;
    // The sweep switch on, then a fresh sweep period.
    void restartSweep();
    bool applicationOnline() const;
    // The system's outbound link while a device is bound; null otherwise or without a link.
    ISpeakerLink* link() const;
    // Subscribes to the I/O-device values, or ends the subscriptions.
    void subscribeIoNexa(bool on);
    // Takes the owned offline device out of the system information and destroys it.
    void releaseOfflineDevice();

    DeviceType m_type = UnknownDeviceType;
    EqModel* m_eqModel = nullptr;
    Sarn::Device* m_device = nullptr;
    QString m_name;
    QString m_modelName;
    QString m_image;
    qint16 m_imgHeight = 0;
    qint16 m_imgWidth = 0;
    bool m_deviceStatus = false;
    float m_spkWidth = 0.0f;
    float m_spkHeight = 0.0f;
    QmlEnums::GroupTypes m_group = QmlEnums::DevicePool;
    QUuid m_key;
    QUuid m_id;
    QString m_ipString;
    QString m_macString;
    QString m_fwVersion;
    int m_auxPort = 0;
    bool m_wasMatched = false;
    bool m_isNodeOnline = false;
    std::unique_ptr<Sarn::Device> m_offlineDevice;
    // The system information that knows the offline device (the system model may be gone when
    // the loudspeaker, its child, is destroyed).
    QPointer<TraveskInformation> m_information;
    std::array<DeviceSV*, ParameterCount> m_sv{};
    bool m_fake = false;
    bool m_locateOn = false;
    QTimer m_sweepTimer;
    int m_medianLatencyMS = 0;
    int m_maximumLatencyMS = 0;
    Subscriptions m_subscriptions;
    SVLookup m_svLookup;
    ISpeakerSystem* m_system;
    // The application state may go before the loudspeakers (they live as long as the system model).
    QPointer<ApplicationContext> m_appState;
    QStringList m_ioNexaPaths;
    QString m_ioNexaId;
    QStringList m_ioNexaSources;
    QList<int> m_ioNexaOutputs;
    int m_spkFirmStatus = 1;
    bool m_updateChecked = false;
    double m_progressPCT = 0.0;
    bool m_frmUpdateOfflineSpkStatus = false;
    mutable QList<QMetaObject::Connection> m_eqLinks;

    static QString s_cldVersion;
};

} // namespace Nestra

Q_DECLARE_OPERATORS_FOR_FLAGS(Nestra::SpeakerModel::Subscriptions)
