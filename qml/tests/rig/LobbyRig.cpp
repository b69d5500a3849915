/*
 * Sets up the lobby's models against fake mixers on loopback, once the component is complete and a
 * mixer model is set, whichever comes last. The network targets are pointed at the fakes before
 * the saved-systems list is made, so that connections and probes find them. Discovery is then run
 * on request, counting the answers the fakes give. Disk failures are imitated by a fault set in
 * the file writer. That fault and the target overrides are not held by the rig itself, so its
 * destructor has to clear them.
 */
#include "LobbyRig.h"

#include "FakeMixer.h"
#include "Model/lobby/LobbyDeviceListModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/DiscoveredDeviceListModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/Network.h"
#include "PipeWatch.h"
#include "QtTestHelpers.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cerrno>

namespace {

// Must stay equal to mixerAt(0): the fake that takes the connection and the first discovery answer
// share this address.
const char* const FirstMixer = "127.0.143.2";

QString mixerAt(int n)
{
    return QStringLiteral("127.0.143.%1").arg(2 + n);
}

} // namespace

LobbyRig::LobbyRig(QObject* parent)
    : QObject(parent)
{}

LobbyRig::~LobbyRig()
{
    // The fault goes before the list, which stores its index as it ends. The overrides go last,
    // when the list and the fakes are gone.
    Ombrel::AtomicFileWriter::clearFault();
    m_systems.reset();
    m_responders.clear();
    m_fake.reset();
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::MixerPort);
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::MixerDiscoveryAddresses);
    Ombrel::NetworkTargets::clearOverride(Ombrel::NetworkTarget::MixerDiscoveryPorts);
}

QObject* LobbyRig::mixerModel() const
{
    return m_mixerModel;
}

void LobbyRig::setMixerModel(QObject* model)
{
    auto* mixer = qobject_cast<Nestra::MixerModel*>(model);
    // The list is built with the mixer model it is given, so the model is fixed once the list
    // exists. An object of another type casts to null and counts as no model.
    if (m_systems || mixer == m_mixerModel) {
        return;
    }
    m_mixerModel = mixer;
    emit mixerModelChanged();
    // Before completion the other properties may still be unset, so creation is left to
    // componentComplete().
    if (m_complete) {
        create();
    }
}

QObject* LobbyRig::lobbySystemListModel() const
{
    return m_systems.get();
}

QObject* LobbyRig::lobbyDeviceListModel() const
{
    // Null until create() has run, so that a binding read early does not ask for the shared
    // instance before the overrides are in place.
    return m_systems ? Nestra::LobbyDeviceListModel::instance(nullptr) : nullptr;
}

QObject* LobbyRig::discoveredDeviceListModel() const
{
    return m_systems ? Nestra::DiscoveredDeviceListModel::instance(nullptr) : nullptr;
}

QString LobbyRig::mixerAddress() const
{
    return QString::fromLatin1(FirstMixer);
}

QString LobbyRig::systemsFolder() const
{
    return m_systems ? m_systems->systemsFolder() : QString();
}

void LobbyRig::componentComplete()
{
    m_complete = true;
    if (m_mixerModel) {
        create();
    }
}

void LobbyRig::create()
{
    // The mixer's connection and every discovery probe stay on this rig's loopback addresses.
    m_fake = std::make_unique<FakeMixer>("SETS^model^" + m_mixerType.toLatin1() + "\n",
                                         QHostAddress(QString::fromLatin1(FirstMixer)), 0);
    m_fake->answerKeepAlive = true;
    // The fake was given port 0, so its actual port has to be read back before the models can be
    // pointed at it.
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(m_fake->port()));

    const QStringList models = QStringList{m_mixerType} + m_moreMixers;
    QStringList addresses;
    // Zero lets the system pick a port for the first socket. The following ones bind that same
    // number on their own addresses, because the ports are published once for the whole address
    // list.
    quint16 port = 0;
    for (int n = 0; n < models.size(); ++n) {
        auto socket = std::make_unique<QUdpSocket>();
        if (!socket->bind(QHostAddress(mixerAt(n)), port)) {
            qWarning("LobbyRig: cannot answer the discovery on %s: %s", qPrintable(mixerAt(n)),
                     qPrintable(socket->errorString()));
            // A mixer that cannot bind is missing from both the addresses and the responders, so
            // discover() does not wait for it.
            continue;
        }
        port = socket->localPort();
        // For "rivoa" at n = 0 this gives the model "rivoa" and the serial "FAKE-430"; n keeps the
        // serials of equal models apart.
        const QByteArray answer =
            QStringLiteral("{\"model\":\"%1\",\"serial\":\"FAKE-43%2\"}").arg(models.at(n)).arg(n).toUtf8();
        QUdpSocket* raw = socket.get();
        connect(raw, &QUdpSocket::readyRead, this, [this, raw, answer] {
            // One readyRead can stand for several datagrams, so the queue is emptied. Silenced
            // mixers still read their probes but neither answer nor count them.
            while (raw->hasPendingDatagrams()) {
                const QNetworkDatagram probe = raw->receiveDatagram();
                if (!m_silent && probe.data() == "hellorivo-v1!") {
                    raw->writeDatagram(answer, probe.senderAddress(), probe.senderPort());
                    ++m_answers;
                }
            }
        });
        addresses << mixerAt(n);
        // Moving the pointer leaves the socket where it is, so the raw pointer in the lambda stays
        // valid.
        m_responders.push_back(std::move(socket));
    }
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerDiscoveryAddresses,
                                        addresses.join(QLatin1Char(',')).toStdString());
    const std::string ports = std::to_string(port) + "," + std::to_string(port);
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerDiscoveryPorts, ports);

    // As the entry point makes them: the discovered list before the lobby device list.
    Nestra::DiscoveredDeviceListModel::instance(nullptr);
    Nestra::LobbyDeviceListModel::instance(nullptr);
    // The list works in the rig's temporary folder. That member is declared before the list and is
    // therefore removed after it.
    m_systems = std::make_unique<Nestra::LobbySystemListModel>(m_mixerModel, nullptr, m_data.path());
    emit modelsChanged();
}

int LobbyRig::discover()
{
    auto* discovered = Nestra::DiscoveredDeviceListModel::instance(nullptr);
    Nestra::Network* network = discovered->network();
    // The counter runs on through the rig's life, so the wait compares with its value now: with 6
    // answers before and 3 responders it ends at 9.
    const int before = m_answers;
    const int expected = m_silent ? 0 : int(m_responders.size());
    network->startDiscovery();
    // The answers come back over loopback within moments; the deadline only bounds a failure.
    OmbrelTest::waitFor([&] { return m_answers - before >= expected; });
    // The network reads the answers in its own turn of the event loop.
    OmbrelTest::runEventsFor(100);
    // The second cycle lets the rows follow what answered the first; its own answers are not
    // waited for.
    network->startDiscovery();
    return discovered->rowCount();
}

void LobbyRig::silenceMixers()
{
    m_silent = true;
}

QString LobbyRig::indexText() const
{
    // Without a list the name is empty and the open fails, which gives the same empty text as a
    // missing file.
    QFile file(m_systems ? m_systems->indexFilePath() : QString());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool LobbyRig::folderExists(const QString& name) const
{
    return QDir(systemsFolder() + QLatin1Char('/') + name).exists();
}

bool LobbyRig::removeFolder(const QString& name) const
{
    // A folder that does not exist counts as removed; removeFile() returns false for a missing
    // file.
    return QDir(systemsFolder() + QLatin1Char('/') + name).removeRecursively();
}

void LobbyRig::writeFile(const QString& relativePath, const QString& text) const
{
    const QString path = systemsFolder() + QLatin1Char('/') + relativePath;
    // QFile does not create folders, so the missing parents are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
    }
}

bool LobbyRig::removeFile(const QString& relativePath) const
{
    return QFile::remove(systemsFolder() + QLatin1Char('/') + relativePath);
}

bool LobbyRig::makePipe(const QString& relativePath)
{
    m_pipe = std::make_unique<OmbrelTest::PipeWatch>(
        QFile::encodeName(systemsFolder() + QLatin1Char('/') + relativePath).toStdString());
    return m_pipe->made();
}

bool LobbyRig::pipeWasOpened()
{
    return m_pipe && m_pipe->end();
}

void LobbyRig::restart()
{
    if (!m_systems) {
        return;
    }
    // The screens move to the new list before the old one goes: they never see none.
    std::unique_ptr<Nestra::LobbySystemListModel> ending = std::move(m_systems);
    // Built while the old list still lives, so it reads the index as the case left it on disk.
    m_systems = std::make_unique<Nestra::LobbySystemListModel>(m_mixerModel, nullptr, m_data.path());
    emit modelsChanged();
    // The refusal must start after the new list has been made and before the old one ends, or the
    // old index would overwrite the one on disk.
    refuseWrites("mySystems.json");
    ending.reset();
    // This also lifts a refusal set earlier by setIndexWritable() or setFilesWritable().
    refuseWrites(nullptr);
}

QString LobbyRig::readFile(const QString& relativePath) const
{
    QFile file(systemsFolder() + QLatin1Char('/') + relativePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList LobbyRig::mixerLines() const
{
    QStringList lines;
    if (m_fake) {
        for (const FakeMixer::Line& line : m_fake->lines()) {
            lines << QString::fromUtf8(line.text);
        }
    }
    return lines;
}

QString LobbyRig::mixerOpening() const
{
    return m_fake ? QString::fromUtf8(m_fake->opening()) : QString();
}

bool LobbyRig::mixerConnected() const
{
    return m_fake && m_fake->clientConnected();
}

void LobbyRig::mixerSays(const QString& line)
{
    if (m_fake) {
        m_fake->send(line.toUtf8() + '\n');
    }
}

void LobbyRig::setIndexWritable(bool writable)
{
    refuseWrites(writable ? nullptr : "mySystems.json");
}

void LobbyRig::setFilesWritable(bool writable)
{
    // Null and the empty name are opposites here: null lets writes work, the empty name refuses
    // them for any file.
    refuseWrites(writable ? nullptr : "");
}

void LobbyRig::refuseWrites(const char* fileName)
{
    if (!fileName) {
        Ombrel::AtomicFileWriter::clearFault();
        return;
    }
    Ombrel::AtomicFileWriter::Fault fault;
    fault.fileName = fileName;
    fault.step = Ombrel::AtomicFileWriter::Step::Any;
    // EROFS is the system's error for a read-only file system.
    fault.error = EROFS;
    Ombrel::AtomicFileWriter::injectFault(fault);
}
