#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <vector>

class PrivateDataFolder;

namespace Nestra {
class ApplicationState;
class DeviceBuilder;
class FileService;
class GroupModel;
class MixerModel;
class ServiceLocator;
class SpeakerListModel;
class SpeakerModel;
class SpeakersModeModel;
class TraveskInformation;
} // namespace Nestra

// The real loudspeaker system for the Qt Quick cases of the loudspeaker screens, in a data
// folder of its own: the system model with the shipped designs and its six products, the
// application state, the file service and an offline mixer model, wired as the entry point
// wires them. host/SpeakerHost.qml declares one and publishes its members under the names
// the screens read (speakersModel, speakersModeModel, appState, foundSpeakers, ...):
//
//   SpeakerHost {
//       id: host
//       loudspeakers: 2                      // read where the host is declared
//       TestCase {
//           function test_aDropPlacesTheLoudspeaker() {
//               verify(host.rig.waitForFound(2))
//               var found = host.rig.speakerByName("TarnF1")
//               ... drag it with the mouse functions ...
//               compare(mainsLeftGroupModel.count, 1)
//               verify(host.rig.waitForDeviceValue(found, "Node/Output Gain/Channel_1_Gain", "-6"))
//           }
//       }
//   }
//
// With `loudspeakers: N` (at most two) the rig starts the application's networking on
// 127.0.0.1 and N test loudspeaker programs (ombrel-test-loudspeaker), each on a fresh
// address 127.0.30.x that the application's discovery names; they are found through the real
// protocol bridge. `designs` names their designs (default: "TarnF1", then "TarnS1"). Without
// loudspeakers nothing touches the network; addProduct() then puts offline loudspeakers into
// the found list. Only one rig may live at a time (the system model is the process's one).
class SpeakerRig : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int loudspeakers READ loudspeakers WRITE setLoudspeakers NOTIFY loudspeakersChanged)
    Q_PROPERTY(QStringList designs READ designs WRITE setDesigns NOTIFY designsChanged)
    Q_PROPERTY(int addressBlock READ addressBlock WRITE setAddressBlock NOTIFY addressBlockChanged)
    Q_PROPERTY(int firstHost READ firstHost WRITE setFirstHost NOTIFY firstHostChanged)
    Q_PROPERTY(Nestra::ApplicationState* appState READ appState CONSTANT)
    Q_PROPERTY(Nestra::SpeakersModeModel* speakersModel READ speakersModel CONSTANT)
    Q_PROPERTY(Nestra::SpeakerListModel* speakerProducts READ speakerProducts CONSTANT)
    Q_PROPERTY(Nestra::SpeakerListModel* foundSpeakers READ foundSpeakers CONSTANT)
    Q_PROPERTY(Nestra::SpeakerListModel* venueDevices READ venueDevices CONSTANT)
    Q_PROPERTY(Nestra::GroupModel* mainsLeftGroupModel READ mainsLeftGroupModel CONSTANT)
    Q_PROPERTY(Nestra::GroupModel* mainsRightGroupModel READ mainsRightGroupModel CONSTANT)
    Q_PROPERTY(Nestra::GroupModel* subsLeftGroupModel READ subsLeftGroupModel CONSTANT)
    Q_PROPERTY(Nestra::GroupModel* subsRightGroupModel READ subsRightGroupModel CONSTANT)
    Q_PROPERTY(QObject* fileService READ fileService CONSTANT)
    Q_PROPERTY(Nestra::MixerModel* mixerModel READ mixerModel CONSTANT)
    Q_PROPERTY(Nestra::TraveskInformation* traveskInfo READ traveskInfo CONSTANT)

public:
    explicit SpeakerRig(QObject* parent = nullptr);
    ~SpeakerRig() override;

    int loudspeakers() const { return m_loudspeakers; }
    // Both take effect only where the rig is declared.
    void setLoudspeakers(int count);
    QStringList designs() const { return m_designs; }
    void setDesigns(const QStringList& designs);
    // The third part of the loopback addresses of the test loudspeakers (127.0.<block>.x; 30
    // unless set where the rig is declared).
    int addressBlock() const { return m_addressBlock; }
    void setAddressBlock(int block);
    // The fourth part of the first test loudspeaker's address (2 unless set where the rig is
    // declared): branches that share an address block keep to their own range of it.
    int firstHost() const { return m_firstHost; }
    void setFirstHost(int host);

    Nestra::ApplicationState* appState() const { return m_appState.get(); }
    Nestra::SpeakersModeModel* speakersModel() const { return m_speakers.get(); }
    Nestra::SpeakerListModel* speakerProducts() const;
    Nestra::SpeakerListModel* foundSpeakers() const;
    Nestra::SpeakerListModel* venueDevices() const;
    Nestra::GroupModel* mainsLeftGroupModel() const;
    Nestra::GroupModel* mainsRightGroupModel() const;
    Nestra::GroupModel* subsLeftGroupModel() const;
    Nestra::GroupModel* subsRightGroupModel() const;
    QObject* fileService() const;
    Nestra::MixerModel* mixerModel() const { return m_mixer.get(); }
    // The system information of the rig's device builder (one device per known loudspeaker).
    Nestra::TraveskInformation* traveskInfo() const { return m_information.get(); }

    // Runs the event loop until at least n loudspeakers are found, at most ms; whether they are.
    Q_INVOKABLE bool waitForFound(int n, int ms = 10000);
    // The first found, placed or product loudspeaker of that name (found ones first), or null.
    Q_INVOKABLE Nestra::SpeakerModel* speakerByName(const QString& name) const;
    // The first found, placed or product loudspeaker of that model ("TarnF1" ... "TarnS2"),
    // found ones first, or null. The test loudspeakers carry their design's device name
    // ("My Velk TarnF1").
    Q_INVOKABLE Nestra::SpeakerModel* speakerByModel(const QString& modelName) const;
    // Places a found loudspeaker (as a drop does) or a product (a new offline loudspeaker of
    // it) into the group of the type at the slot (-1: the end). Returns the placed loudspeaker,
    // or null when the group is full or the type names no drop group.
    Q_INVOKABLE Nestra::SpeakerModel* placeInGroup(Nestra::SpeakerModel* speaker, int groupType,
                                                   int slot = -1);
    // An offline loudspeaker of the product's model ("TarnF1" ... "TarnS2") entered in the
    // found list, for cases that need no network. Null for an unknown model. It has no
    // connection: what needs a connected loudspeaker (matching it to a saved slot, values on the
    // loudspeaker) takes a test loudspeaker instead.
    Q_INVOKABLE Nestra::SpeakerModel* addProduct(const QString& modelName);
    // The value that the test loudspeaker behind a found loudspeaker holds at the protocol path
    // ("Node/Output Gain/Channel_1_Gain"), as it reports it; "" when the loudspeaker is none
    // of the rig's or does not answer.
    Q_INVOKABLE QString deviceValue(Nestra::SpeakerModel* speaker, const QString& path);
    // The value that the rig's index-th test loudspeaker (in the order of `designs`) holds at
    // the protocol path, as deviceValue reports it; it needs no found loudspeaker, so it reads
    // also a loudspeaker the application has let go (networking stopped); "" for no such one.
    Q_INVOKABLE QString loudspeakerValue(int index, const QString& path);
    // The rig's index-th test loudspeaker goes silent (it answers nothing, and the application
    // drops it after its keep-alive time-out) or answers again; false for no such one.
    Q_INVOKABLE bool setLoudspeakerSilent(int index, bool silent);
    // Changes a value on the rig's index-th test loudspeaker itself, as its own controls would,
    // also while it is silent; false for no such one or a value it refuses.
    Q_INVOKABLE bool setLoudspeakerValue(int index, const QString& path, const QString& value);
    // The Wi-Fi network the rig's index-th test loudspeaker was told to join, as it read it
    // (name, passPhrase, security, lead); empty when it names none or there is no such one.
    Q_INVOKABLE QVariantMap loudspeakerNetwork(int index);
    // Runs the event loop until deviceValue equals value, at most ms; whether it does.
    Q_INVOKABLE bool waitForDeviceValue(Nestra::SpeakerModel* speaker, const QString& path,
                                        const QString& value, int ms = 5000);
    // Changes a value on the test loudspeaker itself, as its own controls would.
    Q_INVOKABLE bool setDeviceValue(Nestra::SpeakerModel* speaker, const QString& path, const QString& value);
    // The test loudspeaker's own account: connections, firmware bytes and whole uploads taken
    // ("1 connection(s), 3000 firmware byte(s), 1 upload(s)"); "" when it is none of the rig's.
    Q_INVOKABLE QString deviceStatus(Nestra::SpeakerModel* speaker);
    // Every test loudspeaker keeps back its answer to the firmware chunk that brings an upload
    // to `bytes` image bytes, until releaseFirmwareUploads(): an upload stands part-way, on a
    // quick machine as on a slow one.
    Q_INVOKABLE void holdFirmwareUploads(int bytes);
    Q_INVOKABLE void releaseFirmwareUploads();
    // The loopback address of the test loudspeaker behind a found loudspeaker, or "".
    Q_INVOKABLE QString deviceAddress(Nestra::SpeakerModel* speaker) const;
    // Back to the start of a case: nothing selected or placed, the offline loudspeakers of
    // addProduct gone, set-up mode with editing on, no processing page, no match mode. The test
    // loudspeakers stay found.
    Q_INVOKABLE void reset();
    // Runs the event loop for ms.
    Q_INVOKABLE void run(int ms);
    // How long after a Wi-Fi provisioning the application state stops networking (it then starts
    // it again 20 s later): a case that sends several networks keeps its loudspeakers found.
    Q_INVOKABLE void setProvisioningStopDelayMs(int ms);
    // The value the loudspeaker settings store holds under "<group>/<key>", read afresh from
    // the store; invalid when it holds none.
    Q_INVOKABLE QVariant storedSpeakerSetting(const QString& key) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void loudspeakersChanged();
    void designsChanged();
    void addressBlockChanged();
    void firstHostChanged();

private:
    struct Loudspeaker;

    bool startNetworking();
    bool startLoudspeaker(const QString& address, const QString& design);
    Loudspeaker* loudspeakerOf(Nestra::SpeakerModel* speaker) const;

    int m_loudspeakers = 0;
    int m_addressBlock = 30;
    int m_firstHost = 2;
    // The firmware upload port all test loudspeakers share (each on its own address).
    quint16 m_firmwarePort = 0;
    QStringList m_designs;
    bool m_complete = false;
    bool m_networking = false;
    std::unique_ptr<PrivateDataFolder> m_dataFolder;
    std::unique_ptr<Nestra::DeviceBuilder> m_builder;
    std::unique_ptr<Nestra::TraveskInformation> m_information;
    std::unique_ptr<Nestra::MixerModel> m_mixer;
    std::unique_ptr<Nestra::SpeakersModeModel> m_speakers;
    std::unique_ptr<Nestra::FileService> m_fileService;
    std::unique_ptr<Nestra::ApplicationState> m_appState;
    std::unique_ptr<Nestra::ServiceLocator> m_locator;
    std::vector<std::unique_ptr<Loudspeaker>> m_programs;
    QList<QPointer<Nestra::SpeakerModel>> m_offline;
};
