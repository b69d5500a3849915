/*
 * Finds mixers on the local network by sending probe datagrams at a fixed interval and gathering
 * the replies by sender address. A timer drives it in rounds: each timeout first emits what the
 * previous round gathered, then clears it, replaces the sockets and probes again. Results
 * therefore arrive one round late, and the first list emitted by the timer is empty.
 */
#include "Model/mixer/Network.h"

#include "Model/JsonDocumentReader.h"
#include "Model/mixer/InterfaceProbeTargets.h"
#include "common/NetworkTargets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace Nestra {

namespace {

struct Probe
{
    const char* text;
    quint16 defaultPort;
};

constexpr Probe Probes[] = {
    {"hellorivo-v1!", 8088},
    {"disco^IP^classname", 3804},
};

// The port of each probe; the network target lists them in probe order.
quint16 probePort(int probe)
{
    // Each entry replaces the default of the probe at the same index, and a missing or unusable
    // one falls back alone. With the single entry "9000", probe 0 goes to 9000 and probe 1 still
    // to 3804; "0" or "70000" gives the default.
    const std::vector<std::string> ports =
        Ombrel::NetworkTargets::list(Ombrel::NetworkTarget::MixerDiscoveryPorts, {});
    if (std::size_t(probe) < ports.size()) {
        bool ok = false;
        const uint port = QString::fromStdString(ports[std::size_t(probe)]).toUInt(&ok);
        if (ok && port >= 1 && port <= 65535) {
            return quint16(port);
        }
    }
    return Probes[probe].defaultPort;
}

} // namespace

Network::Network(QObject* parent)
    : Network(std::make_unique<InterfaceProbeTargets>(), DefaultProbeIntervalMs, parent)
{}

Network::Network(std::unique_ptr<IMixerProbeTargets> targets, int probeIntervalMs, QObject* parent)
    : QObject(parent)
    , m_targets(std::move(targets))
    , m_probeTimer(new QTimer(this))
{
    // Queued connections can carry these types in signals only once they are registered.
    qRegisterMetaType<DeviceInfo>();
    qRegisterMetaType<QMap<QString, DeviceInfo>>("QMap<QString,Nestra::DeviceInfo>");
    m_probeTimer->setInterval(probeIntervalMs);
    connect(m_probeTimer, &QTimer::timeout, this, &Network::startDiscovery, Qt::UniqueConnection);
    m_probeTimer->start();
}

Network::~Network()
{
    m_probeTimer->disconnect();
    m_probeTimer->stop();
}

// Deletes the sockets at once, not deferred, so it must not run inside a socket's own readyRead
// handler.
void Network::dropSockets()
{
    for (const auto& pair : qAsConst(m_sockets)) {
        pair.first->disconnect();
        pair.first->close();
        delete pair.first;
    }
    m_sockets.clear();
}

void Network::startDiscovery()
{
    emit deviceList(m_devices);
    m_devices.clear();
    dropSockets();

    for (const IMixerProbeTargets::Target& target : m_targets->targets()) {
        auto* socket = new QUdpSocket(this);
        // Port 0 lets the system pick a free port, to which the replies come back.
        socket->bind(target.localAddress, 0);
        if (!target.interfaceName.isEmpty()) {
            const QNetworkInterface interface = QNetworkInterface::interfaceFromName(target.interfaceName);
            if (interface.isValid()) {
                socket->setMulticastInterface(interface);
            }
        }
        connect(socket, &QUdpSocket::readyRead, this, [this, socket] { processPendingDatagrams(socket); });
        m_sockets.append({socket, target.broadcastAddress});
    }

    for (const auto& [socket, broadcast] : qAsConst(m_sockets)) {
        for (int probe = 0; probe < int(std::size(Probes)); ++probe) {
            socket->writeDatagram(QByteArray(Probes[probe].text), broadcast, probePort(probe));
        }
    }
}

void Network::processPendingDatagrams(QObject* sender)
{
    auto* socket = qobject_cast<QUdpSocket*>(sender);
    if (!socket) {
        return;
    }
    // Restarting the timer after the batch gives late replies a full interval before the next
    // round closes their socket.
    m_probeTimer->stop();
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram(socket->pendingDatagramSize());
        const QHostAddress from = datagram.senderAddress();
        if (from.isNull() || from.protocol() != QAbstractSocket::IPv4Protocol) {
            continue;
        }
        DeviceInfo info;
        info.ipAddress = from.toString();
        // A mixer that answers both probes, or on several interfaces, is kept once, with its first
        // accepted reply. A rejected reply is not recorded, so a later one from that address is
        // still parsed.
        if (m_devices.contains(info.ipAddress)) {
            continue;
        }
        QByteArray text = datagram.data();
        const int nul = text.indexOf('\0');
        if (nul >= 0) {
            text.truncate(nul);
        }
        if (parseDatagram(QString::fromUtf8(text), info)) {
            m_devices.insert(info.ipAddress, info);
        }
    }
    m_probeTimer->start();
}

// Accepts only an exact, case-sensitive model name; a missing serial just stays empty. deviceInfo
// is written even when the result is false, so the caller must check it.
bool Network::parseDatagram(const QString& datagram, DeviceInfo& deviceInfo)
{
    const QJsonObject reply = JsonDocumentReader::read(datagram.toUtf8()).object();
    const QJsonValue model = reply.value(QStringLiteral("model"));
    const QJsonValue serial = reply.value(QStringLiteral("serial"));
    deviceInfo.modelName = model.isString() ? model.toString() : QString();
    deviceInfo.serialNumber = serial.isString() ? serial.toString() : QString();
    return deviceInfo.modelName == QLatin1String("rivoa") || deviceInfo.modelName == QLatin1String("rivob") ||
           deviceInfo.modelName == QLatin1String("rivoc");
}

} // namespace Nestra
