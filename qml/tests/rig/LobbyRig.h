#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class FakeMixer;
class QUdpSocket;

namespace OmbrelTest {
class PipeWatch;
}

namespace Nestra {
class DiscoveredDeviceListModel;
class LobbyDeviceListModel;
class LobbySystemListModel;
class MixerModel;
} // namespace Nestra

// The lobby's real models for the Qt Quick cases of the lobby screens: the saved-systems list
// over a data folder of its own (given the rig's mixer model), the application's discovered-
// device list and lobby device list, and fake mixers on 127.0.143.x that answer the mixer
// discovery there. The first fake (127.0.143.2, the model `mixerType`) also takes the mixer
// model's connection; the others (`moreMixers`, one model token each, from 127.0.143.3 on) only
// answer the discovery.
//
//   LobbyRig {
//       id: lobby
//       mixerModel: host.mixerModel  // a MixerRig's, offline
//       mixerType: "rivoa"
//   }
//
// The models appear (modelsChanged) once the rig is complete and has its mixer model.
// discover() runs two discovery cycles at once, so that the rows follow what answered, and
// returns the number of rows. Only one rig may live at a time.
class LobbyRig : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* mixerModel READ mixerModel WRITE setMixerModel NOTIFY mixerModelChanged)
    Q_PROPERTY(QString mixerType MEMBER m_mixerType NOTIFY mixerTypeChanged)
    Q_PROPERTY(QStringList moreMixers MEMBER m_moreMixers NOTIFY mixerTypeChanged)
    Q_PROPERTY(QObject* lobbySystemListModel READ lobbySystemListModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* lobbyDeviceListModel READ lobbyDeviceListModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* discoveredDeviceListModel READ discoveredDeviceListModel NOTIFY modelsChanged)
    Q_PROPERTY(QString mixerAddress READ mixerAddress CONSTANT)
    Q_PROPERTY(QString systemsFolder READ systemsFolder NOTIFY modelsChanged)

public:
    explicit LobbyRig(QObject* parent = nullptr);
    ~LobbyRig() override;

    QObject* mixerModel() const;
    void setMixerModel(QObject* model);
    QObject* lobbySystemListModel() const;
    QObject* lobbyDeviceListModel() const;
    QObject* discoveredDeviceListModel() const;
    QString mixerAddress() const;
    QString systemsFolder() const;

    // Two discovery cycles now; the number of discovered rows afterwards.
    Q_INVOKABLE int discover();
    // No mixer answers the discovery any more.
    Q_INVOKABLE void silenceMixers();
    // The index file as JSON text ("" when there is none).
    Q_INVOKABLE QString indexText() const;
    Q_INVOKABLE bool folderExists(const QString& name) const;
    // Removes a system's folder behind the list's back, as a user might by hand.
    Q_INVOKABLE bool removeFolder(const QString& name) const;
    Q_INVOKABLE void writeFile(const QString& relativePath, const QString& text) const;
    Q_INVOKABLE bool removeFile(const QString& relativePath) const;
    Q_INVOKABLE QString readFile(const QString& relativePath) const;
    // Puts a named pipe in a file's place and watches it (testsupport/PipeWatch.h): whatever
    // opens it to read is let go at once instead of waiting there without end, and
    // pipeWasOpened() ends the watch and says whether anything did.
    Q_INVOKABLE bool makePipe(const QString& relativePath);
    Q_INVOKABLE bool pipeWasOpened();
    // Lines the first fake mixer received since it was made, without line ends.
    Q_INVOKABLE QStringList mixerLines() const;
    Q_INVOKABLE bool mixerConnected() const;
    // The first bytes of the mixer model's connection to the first fake.
    Q_INVOKABLE QString mixerOpening() const;
    // Lets the fake mixer say a line to the application.
    Q_INVOKABLE void mixerSays(const QString& line);
    // Starts a new saved-systems list over the data folder as it is now, as the next start of
    // the application reads it, and ends the one in use without letting it store its index
    // (a case changes the index on disk first). Writes of the index work again afterwards.
    Q_INVOKABLE void restart();
    // Whether the index file can be written; not: every write of it fails as on a read-only disk.
    Q_INVOKABLE void setIndexWritable(bool writable);
    // Whether files can be written; not: every write of any file fails as on a read-only disk.
    Q_INVOKABLE void setFilesWritable(bool writable);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void mixerModelChanged();
    void mixerTypeChanged();
    void modelsChanged();

private:
    void create();
    // Every write of the file of this name (empty: of any file) fails as on a read-only disk;
    // null: writes work.
    static void refuseWrites(const char* fileName);

    bool m_complete = false;
    Nestra::MixerModel* m_mixerModel = nullptr;
    QString m_mixerType = QStringLiteral("rivoa");
    QStringList m_moreMixers;
    QTemporaryDir m_data;
    std::unique_ptr<FakeMixer> m_fake;
    std::vector<std::unique_ptr<QUdpSocket>> m_responders;
    std::unique_ptr<Nestra::LobbySystemListModel> m_systems;
    std::unique_ptr<OmbrelTest::PipeWatch> m_pipe;
    bool m_silent = false;
    int m_answers = 0;
};
