#pragma once

#include "LoopbackPeer.h"
#include "TestEnvironment.h"
#include "TestLoudspeakerProgram.h"
#include "common/NetworkTargets.h"

#include <QSettings>
#include <QString>

#include <string>

// What a whole-application run with two test loudspeaker programs on loopback sets before the
// application starts: the loudspeaker discovery every second, the application's control port
// (returned) and console on the loopback adapter, and the discovery aimed at the two loudspeakers'
// addresses and at `nowhere` for everything else the loudspeaker side reaches; usage statistics
// go to a closed loopback port.
inline quint16 aimAtTestLoudspeakers(const OmbrelTest::TestEnvironment& environment, const char* first,
                                     const char* second, const char* nowhere)
{
    {
        QSettings settings(QString::fromStdString(environment.root()) +
                               QStringLiteral("/config/DorvicPro/TarnConnect.conf"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("System/DiscoUpdateInterval"), QStringLiteral("1"));
    }
    using namespace Ombrel;
    const quint16 port = Ostrel3Test::LoopbackPeer::UnusedPort();
    NetworkTargets::setOverride(NetworkTarget::Adapter, "127.0.0.1");
    NetworkTargets::setOverride(NetworkTarget::ControlPort, std::to_string(port));
    NetworkTargets::setOverride(NetworkTarget::ConsolePort,
                                std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
    NetworkTargets::setOverride(NetworkTarget::BroadcastAddress, first);
    NetworkTargets::setOverride(NetworkTarget::AllHostsAddress, second);
    NetworkTargets::setOverride(NetworkTarget::AccessPointAddress, nowhere);
    NetworkTargets::setOverride(NetworkTarget::BinaryBroadcastAddress, nowhere);
    NetworkTargets::setOverride(NetworkTarget::AnalyticsUrl, "http://127.0.0.1:9/collect");
    return port;
}

// The same for a run with no mixer: the mixer discovery goes to `nowhere` on an unused port, and
// the mixer link to an unused port.
inline quint16 aimAtTestLoudspeakersAlone(const OmbrelTest::TestEnvironment& environment, const char* first,
                                          const char* second, const char* nowhere)
{
    const quint16 port = aimAtTestLoudspeakers(environment, first, second, nowhere);
    using namespace Ombrel;
    NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryAddresses, nowhere);
    NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryPorts,
                                std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
    NetworkTargets::setOverride(NetworkTarget::MixerPort,
                                std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
    return port;
}

// Starts a test loudspeaker program on its address; false when it did not name itself there.
inline bool startLoudspeaker(OmbrelTest::TestLoudspeakerProgram& loudspeaker, const char* address,
                             quint16 port, const QString& design)
{
    return loudspeaker.start(QString::fromLatin1(address), port, 0, design).contains(QLatin1String(address));
}
