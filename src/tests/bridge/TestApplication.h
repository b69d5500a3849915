#pragma once

#include "App/Ostrel3GuiApplication.h"
#include "DriverFixture.h"
#include "LoopbackPeer.h"
#include "Patience.h"

#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace Nestra {
class ApplicationState;
class DeviceBuilder;
class ServiceLocator;
class SpeakersModeModel;
class TraveskInformation;
} // namespace Nestra

namespace BridgeTest {

// The application object as the product builds it, with the loudspeaker system model it binds
// found loudspeakers to and the shipped designs loaded, networking on 127.0.0.1 (ports the
// system chooses, the given protocol timings). The creating thread is the GUI thread: what the
// protocol side hands over is applied only while a test runs the event loop (WaitFor).
class TestApplication
{
public:
    explicit TestApplication(const Ostrel3::ProtocolTimings& timings = DefaultTimings());
    ~TestApplication();

    TestApplication(const TestApplication&) = delete;
    TestApplication& operator=(const TestApplication&) = delete;

    // A 5 ms tick and a one-second "second": keep-alive checks every 10 s.
    static Ostrel3::ProtocolTimings DefaultTimings();
    // The default timings with a 20 ms second for the discovery bursts (40 ms apart, later 380 ms
    // apart) and an 80 ms one for the keep-alive: a silent loudspeaker is asked again after
    // 800 ms and dropped after 2 s, well within a test's wait yet patient with a loaded machine.
    static Ostrel3::ProtocolTimings FastTimings();
    // Aims the application's discovery at two loopback addresses of a test's own, where its
    // loudspeakers answer (broadcast and access point at the first, all hosts at the second);
    // every test has its own, so tests running at once never meet.
    static void AimDiscoveryAt(const std::string& first, const std::string& second);

    // Starts networking now; true once it runs.
    bool StartNetworking();
    // Stops networking now (the application makes its offline devices); it ends in the event loop.
    // Both hold the framework's lock, as ProcessEvents does: test loudspeakers of the process may
    // be running the same framework on their threads meanwhile.
    void StopNetworking();
    std::uint16_t DatagramPort() const;
    std::uint16_t ControlPort() const;

    // Runs the event loop until the predicate holds or the time runs out (longer in the sanitizer
    // builds).
    template <typename Predicate>
    static bool WaitFor(Predicate predicate, std::chrono::milliseconds wait = std::chrono::milliseconds(5000))
    {
        const auto deadline = std::chrono::steady_clock::now() + OmbrelTest::patient(wait);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return predicate();
            }
            ProcessEvents();
        }
        return true;
    }
    // Runs the event loop for the time given, in every build (a pause, not a wait that gives up).
    static void RunEventsFor(std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            ProcessEvents();
        }
    }
    static void ProcessEvents();

    Ostrel3::Ostrel3GuiApplication& app() { return *m_app; }
    Nestra::SpeakersModeModel& speakers() { return *m_speakers; }
    // The settings the application passes to the protocol stack.
    Nestra::ApplicationState& state() { return *m_state; }

    // The state variable's value at a console path of a device, as a number; NaN when the path
    // names none.
    static double Units(Sarn::Console& console, const std::string& path);

private:
    int m_argc = 1;
    char m_name[16] = "bridge_tests";
    char* m_argv[2] = {m_name, nullptr};
    Ostrel3Test::LoopbackTargets m_targets;
    std::unique_ptr<Ostrel3::Ostrel3GuiApplication> m_app;
    std::unique_ptr<Nestra::DeviceBuilder> m_builder;
    std::unique_ptr<Nestra::TraveskInformation> m_information;
    std::unique_ptr<Nestra::SpeakersModeModel> m_speakers;
    std::unique_ptr<Nestra::ApplicationState> m_state;
    std::unique_ptr<Nestra::ServiceLocator> m_locator;
};

// A loudspeaker stand-in on loopback: it announces itself to the application by datagram and
// takes the connection the application opens.
class FakeLoudspeaker
{
public:
    FakeLoudspeaker(std::string className, std::string guid, std::string name = std::string());

    // Sends the Disco reply to the application's protocol port.
    bool Announce(std::uint16_t datagramPort);
    // Takes the application's connection.
    bool Accept(std::chrono::milliseconds wait = Ostrel3Test::LoopbackPeer::DefaultWait);
    // Reads lines, running the event loop meanwhile, until one equals line (without its line
    // end); false when none comes. The other requests read on the way are answered (by their
    // echo), so the application's next command follows.
    bool ReadUntil(const std::string& line, std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

    const boost::uuids::uuid& Uuid() const { return m_uuid; }
    Ostrel3Test::LoopbackPeer& Peer() { return m_peer; }

private:
    std::string m_className;
    std::string m_guid;
    std::string m_name;
    boost::uuids::uuid m_uuid;
    Ostrel3Test::LoopbackPeer m_peer = Ostrel3Test::LoopbackPeer::Listen();
};

} // namespace BridgeTest
