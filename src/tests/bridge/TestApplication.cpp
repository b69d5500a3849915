/*
 * Builds the application and its models for the bridge tests, drives the event loop from the
 * test's thread, and imitates a loudspeaker over loopback sockets. The constructor only prepares
 * the networking options; the driver and its ports exist once StartNetworking has returned true.
 * Waiting goes through ProcessEvents, which takes the framework lock for each pass, so no caller
 * may hold that lock while it waits. A fake loudspeaker is used in the order Announce, Accept,
 * ReadUntil.
 */
#include "TestApplication.h"

#include "LoudspeakerModel.h"

#include "App/ServiceLocator.h"
#include "ApplicationState.h"
#include "GuiApplicationLink.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/DeviceBuilder.h"
#include "common/NetworkTargets.h"
#include "ostrel3/transport/OstrelLibraryImpl.h"
#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/SvPathElement.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/runtime/OstInterface.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

#include <boost/uuid/string_generator.hpp>

#include <cmath>
#include <limits>

namespace BridgeTest {

Ostrel3::ProtocolTimings TestApplication::DefaultTimings()
{
    Ostrel3::ProtocolTimings timings;
    timings.tick = std::chrono::milliseconds(5);
    timings.second = std::chrono::milliseconds(1000);
    return timings;
}

Ostrel3::ProtocolTimings TestApplication::FastTimings()
{
    Ostrel3::ProtocolTimings timings = DefaultTimings();
    // One protocol second shrinks to a fiftieth of the default 1000 ms, so a gap of 19 seconds
    // lasts 380 ms; the 5 ms tick stays as it is.
    timings.second = std::chrono::milliseconds(20);
    // The keep-alive counts in seconds of its own: a loudspeaker that answers late on a loaded
    // machine (or under the sanitizers) still answers in time.
    timings.keepAliveSecond = std::chrono::milliseconds(80);
    return timings;
}

void TestApplication::AimDiscoveryAt(const std::string& first, const std::string& second)
{
    using namespace Ombrel;
    NetworkTargets::setOverride(NetworkTarget::BroadcastAddress, first);
    NetworkTargets::setOverride(NetworkTarget::AllHostsAddress, second);
    NetworkTargets::setOverride(NetworkTarget::AccessPointAddress, first);
}

// The models receive raw pointers to objects built before them, so the member order in the class
// is the order of construction and must keep each object after those it points to. The argument
// count and vector come first because the application object is given them.
TestApplication::TestApplication(const Ostrel3::ProtocolTimings& timings)
    : m_app(std::make_unique<Ostrel3::Ostrel3GuiApplication>(m_argc, m_argv, nullptr))
    , m_builder(std::make_unique<Nestra::DeviceBuilder>())
    , m_information(std::make_unique<Nestra::TraveskInformation>(m_builder.get()))
    , m_speakers(std::make_unique<Nestra::SpeakersModeModel>(m_information.get()))
    , m_state(std::make_unique<Nestra::ApplicationState>(m_speakers.get()))
    , m_locator(std::make_unique<Nestra::ServiceLocator>(nullptr, m_app.get(), m_speakers.get(),
                                                         m_state.get(), nullptr))
{
    m_state->setApplicationLink(std::make_unique<Nestra::GuiApplicationLink>());
    m_information->initDevices();
    Ostrel3::Ostrel3GuiApplication::NetworkingOptions options;
    options.adapter = "127.0.0.1";
    options.port = 0;
    options.timings = timings;
    // The library does not exist yet here, so its console port can only be set inside the factory,
    // when the library is made.
    options.libraryFactory = [] {
        auto* library = new Ostrel3::OstrelLibraryImpl();
        library->SetConsolePort(0);
        return library;
    };
    m_app->SetNetworkingOptions(options);
}

TestApplication::~TestApplication()
{
    // Stopping only begins here and finishes in the event loop, so every object must still be
    // alive during the wait that follows. The resets then run in reverse order of construction, so
    // no model outlives one it holds a pointer to.
    StopNetworking();
    WaitFor([this] { return m_app->IsStopped(); });
    m_locator.reset();
    m_state.reset();
    m_speakers.reset();
    m_information.reset();
    m_builder.reset();
    m_app.reset();
}

bool TestApplication::StartNetworking()
{
    {
        // The inner block releases the lock before WaitFor: ProcessEvents locks the same mutex,
        // which is not recursive, and would hang.
        const std::lock_guard<std::mutex> lock(OmbrelTest::LoudspeakerModel::FrameworkLock());
        m_app->StartNetworking(0);
    }
    return WaitFor([this] { return m_app->GetProtocolDriver() != nullptr; }, std::chrono::milliseconds(3000));
}

void TestApplication::StopNetworking()
{
    const std::lock_guard<std::mutex> lock(OmbrelTest::LoudspeakerModel::FrameworkLock());
    m_app->StopNetworking();
}

std::uint16_t TestApplication::DatagramPort() const
{
    // The options ask for port 0, so the number actually bound has to be read back from the
    // running library.
    return m_app->GetProtocolDriver()->GetLibrary()->GetListeningPort(Ostrel3::TRANSPORT_UDP);
}

std::uint16_t TestApplication::ControlPort() const
{
    return m_app->GetProtocolDriver()->GetLibrary()->GetListeningPort(Ostrel3::TRANSPORT_TCP);
}

void TestApplication::ProcessEvents()
{
    {
        // What the application does with its devices runs here, beside the test loudspeakers'
        // own threads: one framework (and script engine) serves both.
        const std::lock_guard<std::mutex> lock(OmbrelTest::LoudspeakerModel::FrameworkLock());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Sleeping after the lock is released gives the loudspeaker threads a chance to take it; a
    // tight loop could starve them.
    QThread::msleep(1);
}

double TestApplication::Units(Sarn::Console& console, const std::string& path)
{
    try {
        Sarn::ConsolePath target;
        console.parsePath(path, target);
        // The cast gives null when the path ends at something other than a state variable. The NaN
        // returned then equals nothing, so a mistyped path cannot pass a comparison of values.
        auto* sv = dynamic_cast<Sarn::SvPathElement*>(target.top());
        if (!sv) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return console.getDeviceInterface(console.getOwnDeviceId())
            ->getSVValueAsUnits(sv->getAddress(), Sarn::InternalAddress());
    } catch (const std::exception&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// The UUID is parsed from the member, since the parameter has already been moved from; m_guid must
// therefore stay declared before m_uuid. Malformed text makes the generator throw.
FakeLoudspeaker::FakeLoudspeaker(std::string className, std::string guid, std::string name)
    : m_className(std::move(className))
    , m_guid(std::move(guid))
    , m_name(std::move(name))
    , m_uuid(boost::uuids::string_generator()(m_guid))
{}

bool FakeLoudspeaker::Announce(std::uint16_t datagramPort)
{
    std::string reply = "@Disco^classname^" + m_className + "^ip^127.0.0.1^port^" +
                        std::to_string(m_peer.Port()) + "^guid^" + m_guid +
                        "^mac^00:50:c2:00:00:01^firmwareversion^2.0.1";
    // An unnamed loudspeaker leaves the field out entirely instead of sending an empty name.
    if (!m_name.empty()) {
        reply += "^name^" + m_name;
    }
    return Ostrel3Test::LoopbackPeer::Datagram("127.0.0.1", 0)
        .SendTo(reply + "\n", "127.0.0.1", datagramPort);
}

bool FakeLoudspeaker::Accept(std::chrono::milliseconds wait)
{
    return m_peer.Accept(wait);
}

bool FakeLoudspeaker::ReadUntil(const std::string& line, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        // The application runs on this same thread, so it can send the awaited command only while
        // its events are processed. Reads are kept to 20 ms slices for that reason.
        TestApplication::ProcessEvents();
        const std::string read = m_peer.ReadLines(1, std::chrono::milliseconds(20));
        // The awaited line is returned on without an answer; a test that needs one sends it
        // through Peer().
        if (read == line + "\n") {
            return true;
        }
        if (!read.empty() && read.front() != '@') {
            m_peer.Send("@" + read);
        } else if (read.rfind("Get^", 0) == 0) {
            // A found loudspeaker is asked for its I/O-device inputs: they read as off.
            m_peer.Send("@" + read.substr(0, read.size() - 1) + "^^0\n");
        }
    }
    return false;
}

} // namespace BridgeTest
