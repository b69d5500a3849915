#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class FakeMixer;
class PrivateDataFolder;

namespace Nestra {
class ApplicationState;
class AuxSendsModel;
class DeviceViewModel;
class InstrumentCluster;
class IoNexaDiscoveryThread;
class MasterAux;
class MediaPlayer;
class MixOutsModel;
class MixerModel;
class SpeakersModeModel;
} // namespace Nestra

// A real mixer model for the Qt Quick cases of the mixer strips, in a data folder of its
// own. A case declares one in its host; host/MixerHost.qml does and publishes the rig's
// model, media player, aux-send list and application state as `mixerModel`, `mediaPlayer`,
// `auxSendModel` and `appState`, so every strip the case creates works on the real models:
//
//   MixerHost {
//       id: host
//       TestCase {
//           function test_aFaderMoveReachesTheMixer() {
//               var strip = createTemporaryObject(stripComponent, host)
//               ... move the strip's fader ...
//               compare(host.rig.takeLines(), ["SETD^i.0.mix^0.75"])
//               host.rig.mixerSays("SETD^i.0.mix^0.25")  // the mixer moves it back
//               ...
//           }
//       }
//   }
//
// The model holds a stored system of the mixer type `mixerType` ("rivob", four aux buses,
// unless the host says otherwise) and the eight aux master strips that the application's aux
// master list hands it (mixerModel.auxMaster(n)). Offline (the default) the rig records the lines the
// models hand to the link, and mixerSays/echo hand a line to the link's parser at once, as
// the link does with the mixer's lines; echoSentLines feeds back the sent lines the link
// would. With `linked: true` the model connects to a fake mixer on 127.0.0.1 that says it
// is a mixer of that type; the case calls waitForConnection() first, then reads the lines
// the fake received and lets it speak with mixerSays (which then arrives asynchronously:
// use tryCompare). The fake answers the link's keep-alive requests as a mixer does, and speaks
// once it has shown that it read every line of the application's written before: a report of
// a mixer that had not read them yet would cross them on the network and be overtaken by them. `linked` and
// `mixerType` are read where the rig is declared. Only one rig may live at a time.
class MixerRig : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool linked READ linked WRITE setLinked NOTIFY linkedChanged)
    Q_PROPERTY(QString mixerType READ mixerType WRITE setMixerType NOTIFY mixerTypeChanged)
    // Linked: the loopback address the fake mixer listens on ("127.0.0.1" unless a case
    // takes addresses of its own); read where the rig is declared.
    Q_PROPERTY(QString mixerAddress READ mixerAddress WRITE setMixerAddress NOTIFY mixerAddressChanged)
    Q_PROPERTY(Nestra::MixerModel* mixerModel READ mixerModel NOTIFY mixerModelChanged)
    Q_PROPERTY(Nestra::MediaPlayer* mediaPlayer READ mediaPlayer NOTIFY mediaPlayerChanged)
    Q_PROPERTY(QObject* auxSendModel READ auxSendModel NOTIFY mediaPlayerChanged)
    Q_PROPERTY(Nestra::ApplicationState* appState READ appState CONSTANT)
    // The master section's and the device view's models, made as the entry point makes them.
    // The discovery thread's loop is not started: its switch is the screens' to turn.
    Q_PROPERTY(QObject* masterAux READ masterAux NOTIFY mediaPlayerChanged)
    Q_PROPERTY(QObject* deviceViewModel READ deviceViewModel NOTIFY mediaPlayerChanged)
    Q_PROPERTY(QObject* mixOutModel READ mixOutModel NOTIFY mediaPlayerChanged)
    Q_PROPERTY(QObject* instrumentCluster READ instrumentCluster NOTIFY mediaPlayerChanged)
    Q_PROPERTY(QObject* ioNexaDiscoveryThread READ ioNexaDiscoveryThread NOTIFY mediaPlayerChanged)
    Q_PROPERTY(QObject* speakersModel READ speakersModel NOTIFY mediaPlayerChanged)
    // The mixer model's one graphic equaliser, which the older graphic equaliser page edits.
    Q_PROPERTY(QObject* geqModel READ geqModel NOTIFY mixerModelChanged)

public:
    explicit MixerRig(QObject* parent = nullptr);
    ~MixerRig() override;

    bool linked() const { return m_linked; }
    // Both take effect only where the rig is declared.
    void setLinked(bool linked);
    // The mixer's model token: "rivoa", "rivob" (the default, four aux buses) or "rivoc".
    QString mixerType() const { return m_mixerType; }
    void setMixerType(const QString& token);
    QString mixerAddress() const { return m_mixerAddress; }
    void setMixerAddress(const QString& address);
    Nestra::MixerModel* mixerModel() const { return m_model.get(); }
    // The application's one player, made right after the model so that it listens to the
    // model's link.
    Nestra::MediaPlayer* mediaPlayer() const { return m_mediaPlayer.get(); }
    // The strips of aux-send mode, over the model.
    QObject* auxSendModel() const;
    Nestra::ApplicationState* appState() const { return m_appState.get(); }
    QObject* masterAux() const;
    QObject* deviceViewModel() const;
    QObject* mixOutModel() const;
    QObject* instrumentCluster() const;
    QObject* ioNexaDiscoveryThread() const;
    QObject* speakersModel() const;
    QObject* geqModel() const;

    // Linked: waits until the mixer has said what it is and the session's opening exchange
    // is over, then forgets the lines of the session's start. True at once offline.
    Q_INVOKABLE bool waitForConnection(int ms = 5000);
    // The lines the mixer received (linked; keep-alives left out) or the link was handed
    // (offline) since the last takeLines, without line ends.
    Q_INVOKABLE QStringList sentLines() const;
    Q_INVOKABLE QStringList takeLines();
    // Runs the event loop until a line equal to text is among sentLines(), at most ms.
    Q_INVOKABLE bool waitForLine(const QString& text, int ms = 2000);
    // A line from the mixer, applied as the link applies it; linked, sent once the mixer has
    // answered a keep-alive request written behind the lines handed to the link so far.
    Q_INVOKABLE void mixerSays(const QString& line);
    // Linked: the mixer is read again, as the session has it read when the link gave up waiting
    // for its answers or they came back (the link's readAgainDue: "INIT"); true once the mixer has read the
    // ask and what it reported in answer has been taken. False offline.
    Q_INVOKABLE bool readAgain();
    // Offline only: the line through the link's parser now, posted calls delivered.
    Q_INVOKABLE void echo(const QString& line);
    // Offline only: echo() for the lines in sentLines() that the link feeds back while
    // connected (every "SETD^" line but those of ".vca" and ".stereoIndex" paths).
    Q_INVOKABLE void echoSentLines();
    // The stored system saved as the application saves it, and the record of one input channel
    // read back from its file ("ch" and the channel index); empty when there is none.
    Q_INVOKABLE QVariantMap savedChannel(int channel);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void linkedChanged();
    void mixerTypeChanged();
    void mixerAddressChanged();
    // The player and the aux-send list are announced first: a strip made when the model
    // appears finds them.
    void mediaPlayerChanged();
    void mixerModelChanged();

private:
    void create();
    QList<QByteArray> allLines() const;
    // Linked: runs the event loop until the mixer has read what was handed to the link so far.
    bool waitUntilRead();

    bool m_linked = false;
    QString m_mixerType = QStringLiteral("rivob");
    QString m_mixerAddress = QStringLiteral("127.0.0.1");
    bool m_complete = false;
    bool m_settled = false;
    std::unique_ptr<PrivateDataFolder> m_dataFolder;
    std::unique_ptr<FakeMixer> m_fake;
    std::unique_ptr<Nestra::ApplicationState> m_appState;
    std::unique_ptr<Nestra::MixerModel> m_model;
    std::unique_ptr<Nestra::MediaPlayer> m_mediaPlayer;
    std::unique_ptr<Nestra::AuxSendsModel> m_auxSends;
    std::unique_ptr<Nestra::SpeakersModeModel> m_speakers;
    std::unique_ptr<Nestra::DeviceViewModel> m_deviceView;
    std::unique_ptr<Nestra::MasterAux> m_masterAux;
    std::unique_ptr<Nestra::MixOutsModel> m_mixOuts;
    std::unique_ptr<Nestra::InstrumentCluster> m_instrumentCluster;
    std::unique_ptr<Nestra::IoNexaDiscoveryThread> m_ioNexaDiscovery;
    mutable QMutex m_mutex;
    QList<QByteArray> m_offlineLines;
    int m_taken = 0;
};
