#pragma once

#include "Model/mixer/DeviceInfo.h"
#include "Model/mixer/IMixerProbeTargets.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>

#include <memory>

class QTimer;
class QUdpSocket;

namespace Nestra {

// Finds the mixers on the local IPv4 networks. Every cycle it reports the mixers that
// answered since the last cycle (deviceList), then sends two probes to every broadcast
// address: "hellorivo-v1!" to UDP port 8088 and "disco^IP^classname" to UDP port 3804.
// Mixers answer with a JSON object naming their "model" and "serial". A cycle runs when
// the probe timer fires: one interval after the last answer was read, or after the
// previous cycle when nothing answered.
class Network : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultProbeIntervalMs = 5000;

    explicit Network(QObject* parent = nullptr);
    // With other probe targets and interval (tests).
    Network(std::unique_ptr<IMixerProbeTargets> targets, int probeIntervalMs, QObject* parent = nullptr);
    ~Network() override;

    // Fills modelName and serialNumber from one reply; true when it names a mixer model.
    static bool parseDatagram(const QString& datagram, DeviceInfo& deviceInfo);

public slots:
    void startDiscovery();
    void processPendingDatagrams(QObject* sender);

signals:
    void deviceList(const QMap<QString, Nestra::DeviceInfo>& devices);

private:
    void dropSockets();

    std::unique_ptr<IMixerProbeTargets> m_targets;
    QTimer* m_probeTimer;
    QList<QPair<QUdpSocket*, QHostAddress>> m_sockets;
    QMap<QString, DeviceInfo> m_devices;
};

} // namespace Nestra
