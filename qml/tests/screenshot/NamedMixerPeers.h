#pragma once

#include "FakeMixerThread.h"
#include "TestLoudspeakerPair.h"
#include "common/NetworkTargets.h"

#include <QHostAddress>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

// The peers of a whole-application run in which the application takes the mixer the network
// targets name at start, and finds two test loudspeakers: that mixer, a RivoC on its loopback
// address and port answering keep-alives from a thread of its own, the mixer discovery aimed at
// the port where the run's own discovery answers listen (on each of the discovery's two
// addresses), and the loudspeakers (TestLoudspeakerPair). They live as long as the object.
class NamedMixerPeers
{
public:
    NamedMixerPeers(const char* mixerAddress, quint16 mixerPort, quint16 discoveryPort,
                    const char* fullRangeAddress, const char* subwooferAddress, quint16 controlPort)
        : m_mixer("SETS^model^rivoc\n", QHostAddress(QString::fromLatin1(mixerAddress)), mixerPort,
                  [](FakeMixer& fake) { fake.answerKeepAlive = true; })
    {
        // Aimed before the loudspeakers take their time to start.
        const std::string port = std::to_string(discoveryPort);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerDiscoveryPorts, port + "," + port);
        m_loudspeakers.emplace(fullRangeAddress, subwooferAddress, controlPort);
    }

    NamedMixerPeers(const NamedMixerPeers&) = delete;
    NamedMixerPeers& operator=(const NamedMixerPeers&) = delete;

    // The mixer listens and both loudspeakers named themselves.
    bool started() const { return m_mixer.fake().listening() && m_loudspeakers->started(); }
    FakeMixer& fake() { return m_mixer.fake(); }

private:
    FakeMixerThread m_mixer;
    std::optional<TestLoudspeakerPair> m_loudspeakers;
};
