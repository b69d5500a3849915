#pragma once

#include "FakeMixerThread.h"
#include "common/NetworkTargets.h"

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtGlobal>

#include <functional>
#include <string>

// The fake mixer and its discovery answer, both on one loopback address of its own, with the
// network targets pointed at them: the discovery reads its targets at every cycle and the link
// its port at every connection. The fake answers keep-alives, from a thread of its own. It listens
// on the port given, or on any free one.
class AnsweringMixer
{
public:
    // setUp, where given, sets the fake up further on its thread.
    AnsweringMixer(const char* address, const QByteArray& model, const QByteArray& serial,
                   quint16 mixerPort = 0, std::function<void(FakeMixer&)> setUp = {})
        : m_mixer("SETS^model^" + model + '\n', QHostAddress(QString::fromLatin1(address)), mixerPort,
                  [setUp = std::move(setUp)](FakeMixer& fake) {
                      fake.answerKeepAlive = true;
                      if (setUp) {
                          setUp(fake);
                      }
                  })
    {
        m_discovery.bind(QHostAddress(QString::fromLatin1(address)), 0);
        const QByteArray answer = "{\"model\":\"" + model + "\",\"serial\":\"" + serial + "\"}";
        QObject::connect(&m_discovery, &QUdpSocket::readyRead, &m_discovery, [this, answer] {
            while (m_discovery.hasPendingDatagrams()) {
                const QNetworkDatagram probe = m_discovery.receiveDatagram();
                if (probe.data() == "hellorivo-v1!") {
                    m_discovery.writeDatagram(answer, probe.senderAddress(), probe.senderPort());
                }
            }
        });
        const std::string port = std::to_string(m_discovery.localPort());
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort,
                                            std::to_string(m_mixer.fake().port()));
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerDiscoveryAddresses, address);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerDiscoveryPorts, port + "," + port);
    }

    AnsweringMixer(const AnsweringMixer&) = delete;
    AnsweringMixer& operator=(const AnsweringMixer&) = delete;

    bool started() const { return m_mixer.fake().listening() && m_discovery.localPort() != 0; }
    FakeMixer& fake() { return m_mixer.fake(); }

private:
    FakeMixerThread m_mixer;
    QUdpSocket m_discovery;
};

// A start of a whole-application run against an answering mixer on address: the mixer made (on
// the port given, or any free one; set up further by setUp, where given), its port handed on in
// OMBREL_MIXER_PORT to a start again, then drive(fake) for the start's status; 1, saying so under
// the run's name, when the mixer or its discovery answer does not start.
template <typename Drive>
int withAnsweringMixer(const char* run, const char* address, const QByteArray& model,
                       const QByteArray& serial, quint16 mixerPort, Drive drive,
                       std::function<void(FakeMixer&)> setUp = {})
{
    AnsweringMixer mixer(address, model, serial, mixerPort, std::move(setUp));
    if (!mixer.started()) {
        qInfo("%s: FAIL the fake mixer and its discovery answer start", run);
        return 1;
    }
    qputenv("OMBREL_MIXER_PORT", QByteArray::number(mixer.fake().port()));
    return drive(mixer.fake());
}
