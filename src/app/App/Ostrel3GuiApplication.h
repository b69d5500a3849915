#pragma once

#include "Bridge/ApplicationIdentity.h"
#include "Bridge/IMarshalSink.h"
#include "Bridge/MarshalQueue.h"
#include "Bridge/MeterWriter.h"
#include "Bridge/SyncFence.h"
#include "Model/loudspeakers/ISpeakerLink.h"
#include "ostrel3/runtime/COstrel3DLL.h"
#include "ostrel3/services/HostSubscriptionSignals.h"
#include "ostrel3/services/IFWUPDTEventSink.h"
#include "ostrel3/services/IModifyStorage.h"
#include "ostrel3/services/Ostrel3ConsoleExtension.h"
#include "ostrel3/transport/ProtocolTimings.h"
#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrellibrary/adapters/EthernetAdaptor.h"
#include "ostrellibrary/adapters/InterfaceAddress.h"

#include <QApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Nestra {
class ApplicationState;
class NetworkLatencyReporter;
} // namespace Nestra

namespace Ostrel3 {

class GuiAppProducerConsumer;
class IOstrelCommandResponse;
class IOstrelMessageSignals;
class ISubscriptionService;

// The process's one GUI application object and the bridge between the text protocol library
// and the rest of the program. On construction it fixes the application's identity on the
// network, creates its own framework device and console and starts the device framework. It
// chooses the network adapter, starts and stops the protocol stack, and carries the stack's
// events to the GUI thread through the marshal queue, where each becomes a change of the
// device model or of the loudspeaker models.
//
// Threads: everything here runs on the GUI thread except Queue, Progress and Completed (any
// thread). The I/O thread hands over texts and bytes only; every framework device and console
// is made, changed and released on the GUI thread.
class Ostrel3GuiApplication : public QApplication,
                              public IMarshalSink,
                              public IModifyStorage,
                              public IFWUPDTEventSink,
                              public Nestra::ISpeakerLink
{
    Q_OBJECT

public:
    using ShutdownCallback = std::function<void()>;

    // How networking is set up; the defaults are the product's. Tests point it at loopback
    // with short intervals and transports on ports of their own.
    struct NetworkingOptions
    {
        // The adapter's name or IPv4 address; empty: the ADAPTER network target, else automatic.
        std::string adapter;
        // The protocol port (0: one the system chooses); none: the CONTROL_PORT target (3804).
        std::optional<std::uint16_t> port;
        ProtocolTimings timings;
        // How the protocol stack's transport is made; null: the product's.
        COstrel3DLL::LibraryFactory libraryFactory;
        // Where the adapter scan reads the host's interfaces; null: the operating system.
        ostrellibrary::InterfaceAddressSource interfaces;
        std::chrono::milliseconds meterInterval{150};
    };

    // The callback is called once, last, while the application quits.
    Ostrel3GuiApplication(int& argc, char** argv, ShutdownCallback shutdownCallback);
    ~Ostrel3GuiApplication() override;

    // Takes effect at the next start.
    void SetNetworkingOptions(const NetworkingOptions& options);
    // The application state whose settings the running stack follows (the service locator
    // hands its own over and takes it back); null: none. Read at each start of networking.
    void SetSettingsState(Nestra::ApplicationState* state) { m_settingsState = state; }
    const NetworkingOptions& GetNetworkingOptions() const { return m_options; }

    // Networking starts when the start timer fires, delayMs from now; the application's
    // suspension stops it and its return starts it again.
    void StartNetworking(int delayMs);
    // Stops networking at once. The protocol stack is taken down on a thread of its own, so the
    // GUI thread never waits for it; a start asked for meanwhile follows when it is down.
    void StopNetworking();
    // Whether the protocol stack runs (or is still being taken down).
    bool IsRunning() const { return m_running; }
    // Whether the last stop has finished taking the protocol stack down.
    bool IsStopped() const { return !m_retiring.joinable() && !m_driver; }

    // The name or address of the adapter to use from the next start (empty: automatic).
    void SetPreferredAdapter(const char* name);
    // Scans the adapters and chooses the named one, or without a name the first one that is
    // not loopback, not cellular ("pdp_ip...") and not "Home", then "Home"; false when none.
    bool ChooseAdapter(const std::string& name);
    const std::optional<ostrellibrary::EthernetAdaptor>& GetCurrentAdapter() const { return m_adapter; }

    // The command interface of the running protocol stack, or null while networking is stopped.
    IOstrelCommandResponse* GetCommandResponse() const;
    IOstrelMessageSignals* GetOstrelMessageSignals() const;
    // The protocol driver while networking runs, or null.
    COstrel3DLL* GetProtocolDriver() const { return m_driver.get(); }
    // The connection that carries the framework device, or null (no device, no console under
    // its id, or the console under its id holds another device). Device ids are chosen on two
    // sides: connections number their devices here, the system information draws those of
    // offline loudspeakers, so an id alone may name another loudspeaker's connection.
    ConnectionHandle connectionCarrying(const Sarn::Device* device) const;
    // Polled meters of the connection to a node; nothing while networking is stopped.
    void AddMeter(const boost::uuids::uuid& uuid, const char* path);
    void RemoveMeter(const boost::uuids::uuid& uuid, const char* path);

    // The loudspeakers' outbound link: each command goes to the connection that carries the
    // device, through the running stack's command interface.
    ConnectionHandle connectionOf(const Sarn::Device* device) const override;
    bool setValue(const Sarn::Device* device, const std::string& path, const std::string& text) override;
    bool getValue(const Sarn::Device* device, const std::string& path) override;
    bool subscribe(const Sarn::Device* device, const std::string& path, bool on) override;
    bool requestAll(const Sarn::Device* device) override;
    bool requestAllAgain(const Sarn::Device* device) override;
    bool locate(const Sarn::Device* device, bool on) override;
    void meters(const boost::uuids::uuid& key, bool on) override;

    void SetLatencyReporter(Nestra::NetworkLatencyReporter* reporter);
    Nestra::NetworkLatencyReporter* GetLatencyReporter() const { return m_latencyReporter; }

    // Identity.
    std::uint32_t GetDeviceID() const { return m_deviceID; }
    void SetDeviceID(std::uint32_t id) { m_deviceID = id; }
    // Drawn on first use: 60000 to 65533.
    std::uint16_t GetNodeID();
    void SetNodeID(std::uint16_t id) { m_nodeID = id; }
    // The next device id no console holds, counting on from the last one handed out (after
    // 0xFFFFFFFF comes 1); 0 when every id is taken.
    std::uint32_t GetNextDeviceID();
    const ApplicationIdentity& GetIdentity() const { return *m_identity; }
    Ostrel3ConsoleExtension& GetConsoleRegistry() { return m_registry; }
    HostSubscriptionSignals& GetSubscriptionSignals() { return m_subscriptionSignals; }

    // IMarshalSink: any thread. Meter replies wait for the meter tick; acknowledgements (see
    // ChangesGui) are dropped; everything else is signalled to the GUI thread at once. Dropped
    // while networking is stopped.
    void Queue(MarshalItem item) override;

    // IModifyStorage: loudspeakers' values reach the device model as marshal items instead.
    void ProcessGetSetValue(MessageSignalData&) override {}
    void ProcessAddAttribute(MessageSignalData&) override {}
    void ProcessRemoveAttribute(MessageSignalData&) override {}

    // IFWUPDTEventSink: emitted, and so queued to the GUI thread.
    void Progress(std::uint32_t deviceID, double fraction) override;
    void Completed(std::uint32_t deviceID, bool ok) override;

    // Binds a connected loudspeaker's device to its loudspeaker model: configures the device
    // from its model's design and finds or makes the model. GUI thread.
    void processDisco(const Disco& disco, const boost::uuids::uuid& uuid);

signals:
    void NodeStateChanged();
    void closingNetworking();
    void startingNetworking();
    void closingOstrel3();
    void stopFirmwareUpdate();
    void FWUPDTProgress(unsigned int deviceID, double pct);
    void FWUPDTCompleted(unsigned int deviceID, bool success);
    void gotFirmwareUpdateInfo(Ostrel3::ConnectionHandle source, bool isReply);
    // A loudspeaker's device and console were built and bound to a loudspeaker model.
    void loudspeakerConnected(unsigned int deviceID);

public slots:
    // Applies every waiting node-state item, oldest first. An item that fails is logged and
    // dropped; the next one is applied.
    void NodeStateSlot();
    // Moves the waiting meter replies behind the node-state items.
    void UpdateMetersHandler();
    void quitSlot();
    void StartStopNetworking(Qt::ApplicationState state);
    void StartNetworkingHandler();
    void StopNetworkingHandler();
    void ChangeIsSlowMeters();
    void ChangeMeterRate();
    void ChangeFaderRate();
    void ChangeDiscoRate();
    void ChangeKeepAliveTimeout();
    void FWUPDTProgressSlot(unsigned int deviceID, double pct);
    void FWUPDTCompletedSlot(unsigned int deviceID, bool success);

private:
    // Builds the driver and runs it on the current adapter; false, with nothing left, on failure.
    bool RunProtocolStack();
    // Runs send with the command interface and the connection that carries the device; false
    // when either is missing.
    template <typename Send>
    bool SendTo(const Sarn::Device* device, Send send);
    void PassSettings();
    // One setting of the application state to the running stack; nothing while it is stopped.
    template <typename Value>
    void PassSetting(Value (Nestra::ApplicationState::*read)() const,
                     void (ISubscriptionService::*write)(Value));
    // An interval setting, its text read as a whole number (0 when it is none).
    void PassInterval(QString (Nestra::ApplicationState::*read)() const,
                      void (ISubscriptionService::*write)(int));
    void ConnectSettings();
    void DisconnectSettings();
    // Releases the consoles and devices of every connected loudspeaker.
    void ReleaseLoudspeakers();
    // Releases the console and device of one connection; the system information forgets the
    // device first.
    void ReleaseConsole(ConnectionHandle source);
    // Other values were written into the connection's device: its meter writer writes every
    // value of the next reply.
    void ForgetMeters(ConnectionHandle source);
    void Apply(MarshalItem& item);
    void ApplyMeters(const GetMetersItem& meters);
    void Connect(const NodeDiscoveredItem& item);
    void Disconnect(const NodeDisconnectedItem& item);
    // The console of an open connection, or null.
    Ostrel3ConsoleExtension::Record OpenConsole(ConnectionHandle source) const;
    bool IsClosed(ConnectionHandle source) const;

    ShutdownCallback m_shutdownCallback;
    NetworkingOptions m_options;
    QTimer m_startTimer;
    QTimer m_stopTimer;
    QTimer m_meterTimer;
    Nestra::NetworkLatencyReporter* m_latencyReporter = nullptr;

    std::uint16_t m_nodeID = 0;
    std::uint32_t m_deviceID = 0;
    std::uint32_t m_deviceCounter = 0;
    std::unique_ptr<ApplicationIdentity> m_identity;
    Ostrel3ConsoleExtension m_registry;
    // The meter writer of each connection's console (and the console's record, which keeps the
    // console alive for the writer), made at its first meter reply, gone with the console. The
    // registry's generation at the last lookup spares the lookup while the registry stays as it
    // was: every loudspeaker answers at every meter tick.
    struct Meters
    {
        Ostrel3ConsoleExtension::Record record;
        std::unique_ptr<MeterWriter> writer;
        std::uint64_t generation = 0;
    };
    std::unordered_map<ConnectionHandle, Meters> m_meters;
    // The values sent to each loudspeaker that the answers to its earlier Syncs do not undo.
    SyncFence m_syncFence;
    HostSubscriptionSignals m_subscriptionSignals;
    std::optional<ostrellibrary::EthernetAdaptor> m_adapter;

    MarshalQueue m_queue;
    // The meter replies of the current tick; its storage goes back to the queue for the next.
    std::vector<GetMetersItem> m_meterBatch;
    // Connections whose close is queued and not yet applied: their values are stale.
    mutable std::mutex m_closedMutex;
    std::multiset<ConnectionHandle> m_closed;

    std::unique_ptr<GuiAppProducerConsumer> m_consumer;
    std::unique_ptr<COstrel3DLL> m_driver;
    // The stack of the last stop, taken down on this thread; the consumer goes after it.
    std::thread m_retiring;
    std::atomic<bool> m_retired{true};
    std::unique_ptr<GuiAppProducerConsumer> m_retiredConsumer;
    bool m_running = false;
    bool m_startAfterStop = false;
    Nestra::ApplicationState* m_settingsState = nullptr;
    std::vector<QMetaObject::Connection> m_settingsConnections;
    // The device framework runs from construction until the quit, or the destructor when the
    // event loop never ran.
    bool m_frameworkStarted = false;
};

} // namespace Ostrel3
