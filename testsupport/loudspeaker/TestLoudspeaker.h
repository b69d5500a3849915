#pragma once

#include "FirmwareReceiver.h"
#include "LoudspeakerModel.h"
#include "SettingsKeeper.h"
#include "WifiNetwork.h"

#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel3 {
class DiscoResponder;
}

namespace OmbrelTest {

// A loudspeaker for tests and for trying the application by hand, built from the framework and
// the text protocol library: it serves one shipped design on an address and port.
//
//  - Disco queries are answered with the loudspeaker's identity: over TCP on the connection,
//    by UDP at once to the sender (a loopback socket bound to one address receives no
//    broadcasts, so the application's datagrams reach a test loudspeaker only when its
//    discovery targets name the loudspeaker's address).
//  - "Get" and "Set" read and write the design's state variables by protocol path
//    ("Node/Output Gain/Channel_1_Gain"); the reply carries the value the model then holds, a
//    path that names nothing is answered with "Error". Lines are taken with their UTF-8 bytes
//    as sent, so that a Wi-Fi network's name and pass phrase ("Node/Back Panel/WiFiProvisioning")
//    are kept letter for letter.
//  - "Sync" answers with every value as one JSON document; one that carries a document applies
//    its values first. Its answers can be held back (HoldReports) or lost (LoseReports).
//  - "Meters" answers with the eight meter values the application reads, or with a line the
//    test scripted.
//  - "Subscribe"/"Unsubscribe" are acknowledged; a subscribed path's changes are published
//    ("Publish^Modify^path^value") to the connections that subscribed to it.
//  - "EnterFirmwareUpdateMode" is acknowledged and remembered; images are taken on the upload
//    port (FirmwareReceiver). Once it has taken an image that carries a version (FirmwareImage)
//    it starts again as a loudspeaker does: it closes its connections, answers nothing for the
//    restart time and then announces the new version.
//  - "Goodbye" closes the connection.
// It can go silent (it reads and drops everything, answers nothing, sends nothing) and come
// back. With an identity file it keeps its UUID and firmware version from one start to the next
// (LoudspeakerIdentity); with a settings file, the values it keeps across a power cycle
// (LoudspeakerSettings), written a short delay after they change (SettingsKeeper) and at Stop.
//
// The model is built on the constructing thread; the protocol runs on the library's I/O thread
// (and the upload port's). The observers below are that thread's; the rest may be called from
// any thread. Stop (also by the destructor) ends both threads.
class TestLoudspeaker : private Ostrel3::StringProtocol,
                        private Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::Packet>,
                        private Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::ConnectionResult>,
                        private Ostrel3::ISignalObserver<Ostrel3::MessageSignalData>,
                        private Ostrel3::IReportInterface,
                        private Ostrel3::IAppDiscoInfoProvider
{
public:
    struct Options
    {
        // The loopback address the loudspeaker binds (127.0.0.2, 127.0.0.3, ... work on lo).
        std::string address = "127.0.0.2";
        // The TCP and UDP port; 0 lets the system choose (for each transport on its own).
        std::uint16_t port = 0;
        // The firmware upload port; 0 lets the system choose.
        std::uint16_t firmwarePort = 0;
        // A design of the definitions folder: its name or the model name it ends with.
        std::string design = "TarnF1";
        // The class name announced; empty: the design's ("VelkTarnF1").
        std::string className;
        // The instance name announced; empty: the design's device name.
        std::string name;
        std::string firmwareVersion = "1.0.0";
        // The node's UUID; nil: a random one.
        boost::uuids::uuid guid{};
        // The file that keeps the UUID and the firmware version; empty: none. When it exists it
        // gives both (guid and firmwareVersion above are not used); otherwise it is written with
        // them.
        std::string identityFile;
        // The file that keeps its settings; empty: none. When it exists its values are set at the
        // start; it is written once the delay after a change has passed, and at Stop.
        std::string settingsFile;
        std::chrono::milliseconds settingsDelay{250};
        // How long a start after a firmware update keeps it away.
        std::chrono::milliseconds restartTime{1500};
        // The definitions folder; empty: the shipped definitions of the source tree.
        std::string definitions;
    };

    // The folder of the shipped definitions in the source tree.
    static std::string ShippedDefinitions();

    // Builds the model; throws std::runtime_error for an unknown design, for an identity file
    // that cannot be read or written or is no identity, and for a settings file that cannot be
    // read, holds no settings or names a value the design does not have or take (naming the file
    // and the reason). Needs the framework started (Sarn::startup).
    explicit TestLoudspeaker(Options options);
    ~TestLoudspeaker() override;

    TestLoudspeaker(const TestLoudspeaker&) = delete;
    TestLoudspeaker& operator=(const TestLoudspeaker&) = delete;

    // Binds the address and starts the protocol and upload ports; false (nothing left running)
    // when a port cannot be bound.
    bool Start();
    void Stop();

    const std::string& Address() const { return m_options.address; }
    std::uint16_t Port() const;
    std::uint16_t DatagramPort() const;
    std::uint16_t FirmwarePort() const { return m_firmware.Port(); }
    const std::string& ClassName() const { return m_className; }
    const std::string& Name() const { return m_name; }
    const boost::uuids::uuid& Guid() const { return m_guid; }
    std::string GuidText() const;
    // The firmware version it announces.
    std::string FirmwareVersion() const;
    // The starts after a firmware update so far, and whether one is under way (it is away).
    int Restarts() const;
    bool IsRestarting() const;

    LoudspeakerModel& Model() { return *m_model; }
    FirmwareReceiver& Firmware() { return m_firmware; }

    // Silent: everything received is dropped unanswered and nothing is sent; connections stay
    // open. Back: answers again.
    void SetSilent(bool silent);
    bool IsSilent() const;
    // Held: the answers to "Sync" wait, each with the values the loudspeaker held when it was
    // asked, as from a loudspeaker slow to answer; everything else is answered as before. Released:
    // the waiting ones go out in the order asked, ahead of any later one. Tests use it to let
    // a report arrive after what the application did meanwhile.
    void HoldReports(bool hold);
    // The answers to "Sync" waiting now.
    int HeldReports() const;
    // The next count requests "Sync" are taken and never answered, as by a loudspeaker that lost
    // them (a negative count: every one from now on; 0: each is answered again). Everything
    // else is answered as before.
    void LoseReports(int count);
    // The requests "Sync" left unanswered so far.
    int LostReports() const;
    // The reply to "Meters" requests, as a whole line ("@Meters^-20^0^-18^0^-60^0^-6^1");
    // empty: the model's meter values.
    void SetMeterReply(const std::string& line);
    // Sends the line (a line feed is added) to every open connection; the number reached.
    int SendToAll(const std::string& line);
    // Changes a value as the loudspeaker's own controls would: the model, then the publishes.
    bool ChangeValue(const std::string& path, const std::string& value);
    // The writes of the settings file so far (0 without one).
    int SettingsWrites() const;

    int OpenConnections() const;
    // Connections accepted since the start.
    int AcceptedConnections() const;
    // Every received line that is not a reply, in arrival order (datagrams included).
    std::vector<std::string> ReceivedCommands() const;
    bool InFirmwareUpdateMode() const;
    // The connections subscribed to exactly this path (case and surrounding slashes ignored).
    int Subscribers(const std::string& path) const;
    // The Wi-Fi network it was last told to join ("Node/Back Panel/WiFiProvisioning"), read as a
    // loudspeaker reads it; none while that value names no network it would join (a WPA2 pass
    // phrase its network client refuses included).
    std::optional<WifiNetwork> ProvisionedNetwork() const;

private:
    // Packet, connection and message observers (I/O thread).
    void SignalRaised(Ostrel3::IOstrelSignals::Packet& packet) override;
    void SignalRaised(Ostrel3::IOstrelSignals::ConnectionResult& result) override;
    void SignalRaised(Ostrel3::MessageSignalData& data) override;
    void MessageReceived(Ostrel3::ConnectionHandle connection, bool reliable,
                         const std::string& text) override;
    void BinaryReceived(Ostrel3::ConnectionHandle, const Ostrel3::ByteVector&) override {}
    void* Implements(const char*) const override { return nullptr; }

    const std::string& DiscoInfoClassName() const override { return m_className; }
    const std::string& DiscoInfoInstanceName() const override { return m_name; }
    const std::string& DiscoInfoNode() const override { return m_node; }
    const std::string& DiscoInfoDeviceState() const override { return m_state; }
    const boost::uuids::uuid& DiscoInfoGUID() const override { return m_guid; }
    // Read and changed on the I/O thread only (other threads read it under the lock).
    const std::string& DiscoInfoFirmwareVersion() const override { return m_firmwareVersion; }

    void HandleDisco(Ostrel3::MessageSignalData& data);
    void HandleValue(Ostrel3::MessageSignalData& data, bool set);
    void HandleSync(Ostrel3::MessageSignalData& data);
    void HandleMeters(Ostrel3::MessageSignalData& data);
    void HandleSubscription(Ostrel3::MessageSignalData& data, bool subscribe);
    void Reply(Ostrel3::ConnectionHandle connection, const Ostrel3::Message& reply);
    void ReplyError(Ostrel3::MessageSignalData& data, const std::string& error);
    void Publish(const std::string& path);
    bool Send(Ostrel3::ConnectionHandle connection, const std::string& line);
    std::string MeterLine() const;
    // Upload port's thread: an image was taken whole.
    void Installed(const std::string& image);
    // I/O thread: the start after an update to the version.
    void Restart(const std::string& version);
    // The values of the settings file, when there is one, set in the model.
    void LoadSettings();
    // A value the loudspeaker keeps changed.
    void SettingsChanged();

    Options m_options;
    std::unique_ptr<LoudspeakerModel> m_model;
    // Reads the model: made after it, gone before it.
    std::unique_ptr<SettingsKeeper> m_settings;
    std::string m_className;
    std::string m_name;
    std::string m_node = "1";
    std::string m_state = "Running";
    boost::uuids::uuid m_guid;
    std::string m_firmwareVersion;

    Ostrel3::CommandLineParser m_parser;
    Ostrel3::MessageSignalMap m_map;
    std::vector<std::unique_ptr<Ostrel3::Signal<Ostrel3::MessageSignalData>>> m_signals;
    Ostrel3::Signal<Ostrel3::MessageSignalData> m_tcpDisco;
    Ostrel3::SignalAttachments m_commandAttachments;
    Ostrel3::IOstrelLibrary* m_library = nullptr;
    Ostrel3::SignalAttachments m_transportAttachments;
    // Ends a restart; on the library's I/O service while it runs.
    std::unique_ptr<boost::asio::steady_timer> m_restartTimer;
    FirmwareReceiver m_firmware;

    mutable std::mutex m_mutex;
    // Made once the port is known; used on the I/O thread.
    std::unique_ptr<Ostrel3::DiscoResponder> m_responder;
    bool m_silent = false;
    bool m_restarting = false;
    int m_restarts = 0;
    bool m_firmwareMode = false;
    std::string m_meterReply;
    // Taken around the decision to hold an answer to "Sync" or send it, so that the held ones
    // keep their order when released.
    mutable std::mutex m_reportsMutex;
    bool m_holdReports = false;
    int m_reportsToLose = 0;
    int m_lostReports = 0;
    std::vector<std::pair<Ostrel3::ConnectionHandle, std::string>> m_heldReports;
    std::set<Ostrel3::ConnectionHandle> m_connections;
    int m_accepted = 0;
    std::vector<std::string> m_received;
    // Subscription key (subscriptionKey in the source) to the connections subscribed to it.
    std::map<std::string, std::set<Ostrel3::ConnectionHandle>> m_subscriptions;
};

} // namespace OmbrelTest
