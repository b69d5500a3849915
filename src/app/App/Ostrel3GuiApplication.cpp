#include "App/Ostrel3GuiApplication.h"

#include "App/AppAnalytics.h"
#include "ApplicationState.h"
#include "Bridge/BridgeLog.h"
#include "Bridge/ConsoleValueWriter.h"
#include "Bridge/GuiAppProducerConsumer.h"
#include "ConsolePaths.h"
#include "Model/loudspeakers/NetworkLatencyReporter.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "common/NetworkTargets.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "ostrel3/services/ISubscriptionService.h"
#include "ostrel3/transport/ProtocolPorts.h"
#include "ostrel3/transport/ThreadName.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrellibrary/adapters/DiscoLayer.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/families/BrimelControlLaws.h"
#include "sarn/families/TesraControlLaws.h"
#include "sarn/laws/VomoControlLaws.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/Sarn.h"
#include "sarn/runtime/VD.h"

#include <QThread>

#include <boost/algorithm/string/replace.hpp>

#include <exception>
#include <iostream>

namespace Ostrel3 {

namespace {

// A setting's text as a whole number; a text that is not one gives 0.
int settingNumber(const QString& text)
{
    return text.trimmed().toInt();
}

// Applies one protocol event; one that fails is logged and the next goes on.
template <typename Apply>
void applyGuarded(Apply&& apply)
{
    try {
        apply();
    } catch (const std::exception& error) {
        qCWarning(lcBridge) << "A protocol event was not applied:" << error.what();
    } catch (...) {
        qCWarning(lcBridge) << "A protocol event was not applied: unknown error";
    }
}

} // namespace

Ostrel3GuiApplication::Ostrel3GuiApplication(int& argc, char** argv, ShutdownCallback shutdownCallback)
    : QApplication(argc, argv)
    , m_shutdownCallback(std::move(shutdownCallback))
{
    qRegisterMetaType<Ostrel3::ConnectionHandle>("Ostrel3::ConnectionHandle");

    m_deviceID = GetNextDeviceID();
    m_identity = std::make_unique<ApplicationIdentity>(GetNodeID());
    m_registry.Init(m_deviceID, m_nodeID, m_identity->DiscoInfoInstanceName());

    connect(this, &Ostrel3GuiApplication::NodeStateChanged, this, &Ostrel3GuiApplication::NodeStateSlot);
    connect(this, &QCoreApplication::aboutToQuit, this, &Ostrel3GuiApplication::quitSlot);
    connect(this, &Ostrel3GuiApplication::FWUPDTProgress, this, &Ostrel3GuiApplication::FWUPDTProgressSlot,
            Qt::QueuedConnection);
    connect(this, &Ostrel3GuiApplication::FWUPDTCompleted, this, &Ostrel3GuiApplication::FWUPDTCompletedSlot,
            Qt::QueuedConnection);

    m_startTimer.setSingleShot(true);
    // While the protocol stack goes down beside the GUI thread, the stop timer looks every
    // 10 ms whether it is down.
    m_stopTimer.setInterval(10);
    connect(&m_startTimer, &QTimer::timeout, this, &Ostrel3GuiApplication::StartNetworkingHandler);
    connect(&m_stopTimer, &QTimer::timeout, this, &Ostrel3GuiApplication::StopNetworkingHandler);
    m_meterTimer.setInterval(static_cast<int>(m_options.meterInterval.count()));
    connect(&m_meterTimer, &QTimer::timeout, this, &Ostrel3GuiApplication::UpdateMetersHandler);

    Sarn::startup();
    m_frameworkStarted = true;
    Sarn::addTesraControlLaws();
    Sarn::addBrimelControlLaws();
    Sarn::add_VomoControlLaws();
}

Ostrel3GuiApplication::~Ostrel3GuiApplication()
{
    // A run that ends without quitting (no scene to show, a test) still takes networking down.
    if (m_driver) {
        StopNetworking();
    }
    if (m_retiring.joinable()) {
        m_retiring.join();
    }
    m_retiredConsumer.reset();
    ReleaseLoudspeakers();
    if (m_frameworkStarted) {
        Sarn::shutdown();
    }
}

void Ostrel3GuiApplication::SetNetworkingOptions(const NetworkingOptions& options)
{
    m_options = options;
    m_meterTimer.setInterval(static_cast<int>(m_options.meterInterval.count()));
}

// --- identity ------------------------------------------------------------------------------

std::uint16_t Ostrel3GuiApplication::GetNodeID()
{
    if (m_nodeID == 0) {
        m_nodeID = ApplicationIdentity::DrawNodeID();
    }
    return m_nodeID;
}

std::uint32_t Ostrel3GuiApplication::GetNextDeviceID()
{
    int wraps = 0;
    for (;;) {
        if (m_deviceCounter == 0xFFFFFFFFu) {
            if (++wraps == 2) {
                return 0;
            }
            m_deviceCounter = 1;
        } else {
            ++m_deviceCounter;
        }
        if (!m_registry.GetConsoleByDeviceID(m_deviceCounter)) {
            return m_deviceCounter;
        }
    }
}

// --- networking ----------------------------------------------------------------------------

void Ostrel3GuiApplication::StartNetworking(int delayMs)
{
    connect(this, &QGuiApplication::applicationStateChanged, this,
            &Ostrel3GuiApplication::StartStopNetworking, Qt::UniqueConnection);
    m_startTimer.stop();
    m_startTimer.start(delayMs);
}

void Ostrel3GuiApplication::StartStopNetworking(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationSuspended:
        StopNetworking();
        break;
    case Qt::ApplicationHidden:
    case Qt::ApplicationInactive:
    case Qt::ApplicationActive:
        StartNetworking(0);
        break;
    }
}

void Ostrel3GuiApplication::SetPreferredAdapter(const char* name)
{
    m_options.adapter = name ? name : "";
}

bool Ostrel3GuiApplication::ChooseAdapter(const std::string& name)
{
    m_options.adapter = name;
    ostrellibrary::DiscoLayer layer =
        m_options.interfaces ? ostrellibrary::DiscoLayer(m_options.interfaces) : ostrellibrary::DiscoLayer();
    layer.scanAdaptors();
    std::string chosen = name;
    if (chosen.empty()) {
        chosen = "Home";
        for (ostrellibrary::EthernetAdaptor* adaptor : layer.getAdaptors()) {
            const std::string candidate = adaptor->getName();
            ostrellibrary::EthernetAdaptor* selected = layer.getSelectedAdaptor(candidate);
            if (candidate != "Home" && selected && *selected->getIpAddress() &&
                std::string(selected->getIpAddress()) != "127.0.0.1" &&
                candidate.compare(0, 6, "pdp_ip") != 0) {
                chosen = candidate;
                break;
            }
        }
    }
    if (ostrellibrary::EthernetAdaptor* adaptor = layer.getSelectedAdaptor(chosen)) {
        std::cout << "Using Ethernet Adapter : '" << chosen << "'" << std::endl;
        m_adapter = *adaptor;
        return true;
    }
    qCWarning(lcBridge).noquote() << QString::fromStdString(chosen) << "adapter not found.";
    m_adapter.reset();
    return false;
}

void Ostrel3GuiApplication::StartNetworkingHandler()
{
    if (m_retiring.joinable() || m_retiredConsumer) {
        // The last stack is still going down and may hold the ports: start when it is gone.
        m_startAfterStop = true;
        return;
    }
    if (m_running) {
        return;
    }
    std::string adapter = m_options.adapter;
    if (adapter.empty()) {
        adapter = Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::Adapter, std::string());
    }
    const std::string preferred = m_options.adapter;
    const bool chosen = ChooseAdapter(adapter);
    m_options.adapter = preferred;
    if (!chosen || !RunProtocolStack()) {
        return;
    }
    if (m_latencyReporter) {
        m_latencyReporter->stopReporting();
        m_latencyReporter->SetReporter(m_consumer->GetProducer());
    }
    PassSettings();
    ConnectSettings();
    m_meterTimer.start();
    m_running = true;
    emit startingNetworking();
}

bool Ostrel3GuiApplication::RunProtocolStack()
{
    std::uint32_t address = 0;
    std::uint32_t mask = 0;
    try {
        address = IPv4FromString(m_adapter->getIpAddress());
        mask = IPv4FromString(m_adapter->getSubnetMask().c_str());
    } catch (const std::exception& error) {
        qCWarning(lcBridge) << "The adapter's address does not read:" << error.what();
        return false;
    }
    auto consumer = std::make_unique<GuiAppProducerConsumer>(*this);
    auto driver = std::make_unique<COstrel3DLL>(nullptr, std::vector<ICommandInterface*>(), m_identity.get(),
                                                nullptr, m_identity.get(), consumer.get());
    consumer->SetGUIDConnection(driver.get());
    driver->SetTimings(m_options.timings);
    if (m_options.libraryFactory) {
        driver->SetLibraryFactory(m_options.libraryFactory);
    }
    const std::uint16_t port = m_options.port ? *m_options.port : DefaultControlPort();
    driver->AddEndpoint(address, port, mask);
    // Items are taken from the moment the stack can raise them.
    m_queue.SetOpen(true);
    if (!driver->RunDriver(true, this, &m_subscriptionSignals, &m_subscriptionSignals)) {
        // The driver released what its run made; nothing of this start stays behind.
        m_queue.SetOpen(false);
        qCWarning(lcBridge) << "The protocol stack did not start on" << m_adapter->getIpAddress();
        return false;
    }
    m_consumer = std::move(consumer);
    m_driver = std::move(driver);
    return true;
}

void Ostrel3GuiApplication::StopNetworking()
{
    if (Nestra::SpeakersModeModel* speakers = Nestra::SpeakersModeModel::instance()) {
        speakers->stopDiags();
    }
    emit stopFirmwareUpdate();
    DisconnectSettings();
    m_startTimer.stop();
    m_meterTimer.stop();
    emit closingNetworking();
    // Nothing the stack still hands over while it goes down is queued any more.
    m_queue.SetOpen(false);
    if (m_driver) {
        // Nothing may read the stack's round-trip statistics once it goes.
        if (m_latencyReporter) {
            m_latencyReporter->stopReporting();
            m_latencyReporter->SetReporter(nullptr);
        }
        m_retiredConsumer = std::move(m_consumer);
        // Taking the stack down says goodbye, waits for the peers and joins its threads; that
        // may take seconds, so it happens beside the GUI thread, which learns of the end through
        // the stop timer.
        m_retired.store(false);
        m_retiring = std::thread([this, driver = m_driver.release()] {
            Ostrel3::NameCurrentThread("ostrel3-stop");
            const auto began = std::chrono::steady_clock::now();
            delete driver;
            qCDebug(lcBridge) << "The protocol stack went down in"
                              << std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - began)
                                     .count()
                              << "ms";
            m_retired.store(true, std::memory_order_release);
        });
        m_stopTimer.start();
    }
    // The items of the period are gone with the queue; so go the loudspeakers' consoles and
    // devices (their closes will not be applied any more).
    ReleaseLoudspeakers();
}

void Ostrel3GuiApplication::StopNetworkingHandler()
{
    if (m_retiring.joinable()) {
        if (!m_retired.load(std::memory_order_acquire)) {
            return; // still going down; the timer looks again
        }
        m_retiring.join();
    }
    m_stopTimer.stop();
    if (m_latencyReporter) {
        m_latencyReporter->stopReporting();
        m_latencyReporter->SetReporter(nullptr);
    }
    m_retiredConsumer.reset();
    m_running = false;
    if (std::exchange(m_startAfterStop, false)) {
        StartNetworkingHandler();
    }
}

void Ostrel3GuiApplication::ReleaseLoudspeakers()
{
    Nestra::SpeakersModeModel* speakers = Nestra::SpeakersModeModel::instance();
    for (const auto& [deviceID, disco] : m_registry.GetConsoleDiscos()) {
        (void)disco;
        const Ostrel3ConsoleExtension::Record record = m_registry.GetConsoleByDeviceID(deviceID);
        if (!record || !record->GetSource()) {
            continue;
        }
        if (speakers) {
            speakers->deviceWentOffline(
                speakers->foundSpeakers()->findKey(Nestra::SpeakersModeModel::keyOf(record->GetUUID())));
        }
        ReleaseConsole(record->GetSource());
    }
    std::lock_guard<std::mutex> lock(m_closedMutex);
    m_closed.clear();
}

void Ostrel3GuiApplication::ReleaseConsole(ConnectionHandle source)
{
    m_meters.erase(source);
    m_syncFence.Forget(source);
    const Ostrel3ConsoleExtension::Record record = m_registry.GetConsoleBySource(source);
    Nestra::SpeakersModeModel* speakers = Nestra::SpeakersModeModel::instance();
    if (record && record->GetDevice() && speakers && speakers->information()) {
        speakers->information()->removeDevice(record->GetDevice());
    }
    m_registry.Release(source);
}

IOstrelCommandResponse* Ostrel3GuiApplication::GetCommandResponse() const
{
    return m_consumer ? m_consumer->GetProducer() : nullptr;
}

IOstrelMessageSignals* Ostrel3GuiApplication::GetOstrelMessageSignals() const
{
    return m_consumer ? m_consumer->GetConsumer() : nullptr;
}

ConnectionHandle Ostrel3GuiApplication::connectionCarrying(const Sarn::Device* device) const
{
    if (!device) {
        return nullptr;
    }
    const Ostrel3ConsoleExtension::Record record = m_registry.GetConsoleByDeviceID(device->getDeviceId());
    return record && record->GetDevice() == device ? record->GetSource() : nullptr;
}

template <typename Send>
bool Ostrel3GuiApplication::SendTo(const Sarn::Device* device, Send send)
{
    IOstrelCommandResponse* commands = GetCommandResponse();
    const ConnectionHandle handle = connectionCarrying(device);
    if (!commands || !handle) {
        return false;
    }
    send(*commands, handle);
    return true;
}

ConnectionHandle Ostrel3GuiApplication::connectionOf(const Sarn::Device* device) const
{
    return connectionCarrying(device);
}

bool Ostrel3GuiApplication::setValue(const Sarn::Device* device, const std::string& path,
                                     const std::string& text)
{
    return SendTo(device, [&](IOstrelCommandResponse& commands, ConnectionHandle handle) {
        commands.SendSetValue(handle, path.c_str(), text.c_str(), nullptr);
        m_syncFence.Sent(handle, Nestra::ConsolePaths::traveskFromOstrel(path));
    });
}

bool Ostrel3GuiApplication::getValue(const Sarn::Device* device, const std::string& path)
{
    return SendTo(device, [&](IOstrelCommandResponse& commands, ConnectionHandle handle) {
        commands.SendGetValue(handle, path.c_str(), nullptr);
    });
}

bool Ostrel3GuiApplication::subscribe(const Sarn::Device* device, const std::string& path, bool on)
{
    return SendTo(device, [&](IOstrelCommandResponse& commands, ConnectionHandle handle) {
        if (on) {
            commands.SendSubscribe(handle, path.c_str(), nullptr);
        } else {
            commands.SendUnsubscribe(handle, path.c_str());
        }
    });
}

bool Ostrel3GuiApplication::requestAll(const Sarn::Device* device)
{
    return SendTo(device, [this](IOstrelCommandResponse& commands, ConnectionHandle handle) {
        commands.SendJSONSync(handle, nullptr);
        m_syncFence.Asked(handle);
    });
}

bool Ostrel3GuiApplication::requestAllAgain(const Sarn::Device* device)
{
    return SendTo(device, [this](IOstrelCommandResponse& commands, ConnectionHandle handle) {
        m_syncFence.Lost(handle);
        // The request given up is what holds back the connection's next commands, the new one
        // among them: they are let go as its reply would.
        commands.ReplyArrived(handle);
        commands.SendJSONSync(handle, nullptr);
        m_syncFence.Asked(handle);
    });
}

bool Ostrel3GuiApplication::locate(const Sarn::Device* device, bool on)
{
    return SendTo(device, [on](IOstrelCommandResponse& commands, ConnectionHandle handle) {
        commands.SendSetLocate(handle, on);
    });
}

void Ostrel3GuiApplication::meters(const boost::uuids::uuid& key, bool on)
{
    if (on) {
        AddMeter(key, nullptr);
    } else {
        RemoveMeter(key, nullptr);
    }
}

void Ostrel3GuiApplication::AddMeter(const boost::uuids::uuid& uuid, const char* path)
{
    if (m_driver) {
        m_driver->AddMeter(uuid, path);
    }
}

void Ostrel3GuiApplication::RemoveMeter(const boost::uuids::uuid& uuid, const char* path)
{
    if (m_driver) {
        m_driver->RemoveMeter(uuid, path);
    }
}

void Ostrel3GuiApplication::SetLatencyReporter(Nestra::NetworkLatencyReporter* reporter)
{
    if (reporter) {
        m_latencyReporter = reporter;
    }
}

// --- settings ------------------------------------------------------------------------------

void Ostrel3GuiApplication::PassSettings()
{
    ChangeIsSlowMeters();
    ChangeMeterRate();
    ChangeFaderRate();
    ChangeDiscoRate();
    ChangeKeepAliveTimeout();
}

void Ostrel3GuiApplication::ConnectSettings()
{
    DisconnectSettings();
    Nestra::ApplicationState* state = m_settingsState;
    if (!state) {
        return;
    }
    using State = Nestra::ApplicationState;
    m_settingsConnections = {
        connect(state, &State::slowMetersChanged, this, &Ostrel3GuiApplication::ChangeIsSlowMeters),
        connect(state, &State::meterUpdateIntervalChanged, this, &Ostrel3GuiApplication::ChangeMeterRate),
        connect(state, &State::faderUpdateIntervalChanged, this, &Ostrel3GuiApplication::ChangeFaderRate),
        connect(state, &State::discoUpdateIntervalChanged, this, &Ostrel3GuiApplication::ChangeDiscoRate),
        connect(state, &State::keepAliveTimeoutIntervalChanged, this,
                &Ostrel3GuiApplication::ChangeKeepAliveTimeout)};
}

void Ostrel3GuiApplication::DisconnectSettings()
{
    for (const QMetaObject::Connection& connection : m_settingsConnections) {
        disconnect(connection);
    }
    m_settingsConnections.clear();
}

template <typename Value>
void Ostrel3GuiApplication::PassSetting(Value (Nestra::ApplicationState::*read)() const,
                                        void (ISubscriptionService::*write)(Value))
{
    Nestra::ApplicationState* state = m_settingsState;
    if (IOstrelCommandResponse* producer = GetCommandResponse(); producer && state) {
        (producer->*write)((state->*read)());
    }
}

void Ostrel3GuiApplication::PassInterval(QString (Nestra::ApplicationState::*read)() const,
                                         void (ISubscriptionService::*write)(int))
{
    Nestra::ApplicationState* state = m_settingsState;
    if (IOstrelCommandResponse* producer = GetCommandResponse(); producer && state) {
        (producer->*write)(settingNumber((state->*read)()));
    }
}

void Ostrel3GuiApplication::ChangeIsSlowMeters()
{
    PassSetting(&Nestra::ApplicationState::slowMeters, &ISubscriptionService::SetIsSlowMeters);
}

void Ostrel3GuiApplication::ChangeMeterRate()
{
    PassInterval(&Nestra::ApplicationState::meterUpdateInterval,
                 &ISubscriptionService::SetMeterUpdateInterval);
}

void Ostrel3GuiApplication::ChangeFaderRate()
{
    PassInterval(&Nestra::ApplicationState::faderUpdateInterval,
                 &ISubscriptionService::SetFaderUpdateInterval);
}

void Ostrel3GuiApplication::ChangeDiscoRate()
{
    PassInterval(&Nestra::ApplicationState::discoUpdateInterval,
                 &ISubscriptionService::SetDiscoUpdateInterval);
}

void Ostrel3GuiApplication::ChangeKeepAliveTimeout()
{
    PassInterval(&Nestra::ApplicationState::keepAliveTimeoutInterval,
                 &ISubscriptionService::SetKeepAliveTimeout);
}

// --- the marshal queue ---------------------------------------------------------------------

void Ostrel3GuiApplication::Queue(MarshalItem item)
{
    if (!ChangesGui(item)) {
        return;
    }
    if (auto* meters = std::get_if<GetMetersItem>(&item)) {
        m_queue.PushMeters(std::move(*meters));
        return;
    }
    if (const auto* closed = std::get_if<NodeDisconnectedItem>(&item)) {
        if (!m_queue.IsOpen()) {
            return;
        }
        // From now on the connection's values still waiting are stale.
        std::lock_guard<std::mutex> lock(m_closedMutex);
        m_closed.insert(closed->source);
    }
    if (m_queue.Push(std::move(item))) {
        emit NodeStateChanged();
    }
}

void Ostrel3GuiApplication::UpdateMetersHandler()
{
    // The tick's replies are handed over in one go and written in place: each loudspeaker's
    // newest one, after the node-state items that came before the tick.
    std::vector<GetMetersItem> meters;
    meters.swap(m_meterBatch);
    if (m_queue.TakeMeters(meters) > 0) {
        NodeStateSlot();
        for (const GetMetersItem& item : meters) {
            applyGuarded([this, &item] { ApplyMeters(item); });
        }
    }
    meters.clear();
    m_meterBatch.swap(meters);
}

void Ostrel3GuiApplication::NodeStateSlot()
{
    Q_ASSERT(QThread::currentThread() == thread());
    while (std::optional<MarshalItem> item = m_queue.Take()) {
        applyGuarded([this, &item] { Apply(*item); });
    }
}

void Ostrel3GuiApplication::Apply(MarshalItem& item)
{
    if (const auto* discovered = std::get_if<NodeDiscoveredItem>(&item)) {
        Connect(*discovered);
    } else if (const auto* disconnected = std::get_if<NodeDisconnectedItem>(&item)) {
        Disconnect(*disconnected);
    } else if (const auto* value = std::get_if<ModifyValueItem>(&item)) {
        if (const Ostrel3ConsoleExtension::Record record = OpenConsole(value->source)) {
            ConsoleValueWriter(*record->GetConsole()).Write(value->path, value->value);
            ForgetMeters(value->source);
        }
    } else if (const auto* meters = std::get_if<GetMetersItem>(&item)) {
        ApplyMeters(*meters);
    } else if (const auto* sync = std::get_if<JSONSyncItem>(&item)) {
        if (const Ostrel3ConsoleExtension::Record record = OpenConsole(sync->source)) {
            // What was sent since this answer was asked for stays: the loudspeaker's own answer
            // to it is still to come.
            const std::set<std::string> older =
                sync->isReply ? m_syncFence.Answered(sync->source) : std::set<std::string>();
            ConsoleValueWriter(*record->GetConsole()).WriteSync(sync->json, older);
            ForgetMeters(sync->source);
            Nestra::SpeakersModeModel* speakers = Nestra::SpeakersModeModel::instance();
            if (sync->isReply && speakers && record->GetDevice()) {
                speakers->reportWritten(record->GetDevice());
            }
        }
    } else if (const auto* firmware = std::get_if<FirmwareUpdateModeItem>(&item)) {
        emit gotFirmwareUpdateInfo(firmware->source, firmware->isReply);
    }
    // SetIP, Reboot, Goodbye, Disco, Subscribe and Unsubscribe are not handed over (ChangesGui).
}

void Ostrel3GuiApplication::ApplyMeters(const GetMetersItem& meters)
{
    if (IsClosed(meters.source)) {
        return;
    }
    const std::uint64_t generation = m_registry.GetGeneration();
    auto entry = m_meters.find(meters.source);
    if (entry == m_meters.end() || entry->second.generation != generation) {
        const Ostrel3ConsoleExtension::Record record = OpenConsole(meters.source);
        if (!record) {
            return;
        }
        entry = m_meters.try_emplace(meters.source).first;
        Meters& found = entry->second;
        if (!found.writer || found.record != record || &found.writer->console() != record->GetConsole()) {
            found.writer.reset();
            found.writer = std::make_unique<MeterWriter>(*record->GetConsole());
            found.record = record;
        }
        found.generation = generation;
    }
    entry->second.writer->Write(meters.values);
}

void Ostrel3GuiApplication::ForgetMeters(ConnectionHandle source)
{
    const auto entry = m_meters.find(source);
    if (entry != m_meters.end() && entry->second.writer) {
        entry->second.writer->Forget();
    }
}

Ostrel3ConsoleExtension::Record Ostrel3GuiApplication::OpenConsole(ConnectionHandle source) const
{
    if (IsClosed(source)) {
        return nullptr;
    }
    Ostrel3ConsoleExtension::Record record = m_registry.GetConsoleBySource(source);
    return record && record->GetConsole() ? record : nullptr;
}

bool Ostrel3GuiApplication::IsClosed(ConnectionHandle source) const
{
    std::lock_guard<std::mutex> lock(m_closedMutex);
    return m_closed.count(source) > 0;
}

void Ostrel3GuiApplication::Connect(const NodeDiscoveredItem& item)
{
    if (IsClosed(item.source)) {
        return; // closed before the GUI thread got to it
    }
    const std::uint32_t deviceID = GetNextDeviceID();
    if (deviceID == 0) {
        qCWarning(lcBridge) << "No device id is free for a new loudspeaker";
        return;
    }
    const std::string name = ItemText(item.disco.GetParameter("Name"));
    const Ostrel3ConsoleExtension::Record record =
        m_registry.AddDevice(std::make_unique<Sarn::Device>(deviceID, 0, 0, Sarn::OstString(name)));
    if (!record) {
        return;
    }
    m_registry.ConsoleCreated(deviceID, item.uuid, item.disco, item.source);

    Sarn::Device& device = *record->GetDevice();
    const Sarn::InternalAddress internal;
    device.getNode().init(Sarn::OstObjectSettings());
    if (device.getNode().hasVD(0, internal)) {
        Sarn::VD& manager = device.getNode().getNodeManagerVD();
        manager.init(Sarn::OstObjectSettings());
        const char* className = item.disco.GetParameter("Classname");
        if (manager.hasAttribute(0) && className) {
            manager.setAttributeValueFromString(0, className, internal);
        }
    }
    processDisco(item.disco, item.uuid);
    emit loudspeakerConnected(deviceID);
}

void Ostrel3GuiApplication::Disconnect(const NodeDisconnectedItem& item)
{
    if (Nestra::SpeakersModeModel* speakers = Nestra::SpeakersModeModel::instance()) {
        speakers->connectionLost(
            speakers->foundSpeakers()->findKey(Nestra::SpeakersModeModel::keyOf(item.uuid)));
    }
    // The loudspeaker's console and device go with its connection.
    ReleaseConsole(item.source);
    std::lock_guard<std::mutex> lock(m_closedMutex);
    const auto closed = m_closed.find(item.source);
    if (closed != m_closed.end()) {
        m_closed.erase(closed);
    }
}

// --- discovery processing ------------------------------------------------------------------

void Ostrel3GuiApplication::processDisco(const Disco& disco, const boost::uuids::uuid& uuid)
{
    const std::string className = ItemText(disco.GetParameter("Classname"));
    if (className.find("Tarn") == std::string::npos) {
        return;
    }
    Nestra::SpeakersModeModel* speakers = Nestra::SpeakersModeModel::instance();
    if (!speakers) {
        qCWarning(lcBridge) << "A loudspeaker was found before the loudspeaker system model exists";
        return;
    }
    const QUuid key = Nestra::SpeakersModeModel::keyOf(uuid);
    if (speakers->foundSpeakers()->findKey(key)) {
        return; // already bound
    }
    const Ostrel3ConsoleExtension::Record record = m_registry.GetConsoleByUUID(uuid);
    if (!record || !record->GetDevice()) {
        return;
    }
    Sarn::Device* device = record->GetDevice();
    const std::string modelName =
        boost::algorithm::replace_all_copy(className, GuiAppProducerConsumer::LoudspeakerClassPrefix, "Tarn");
    if (Nestra::TraveskInformation* information = speakers->information()) {
        information->SetupDevice(*device, Nestra::TraveskInformation::ConvertToTraveskModelName(modelName));
    }

    Nestra::SpeakerModel* bound = nullptr;
    Nestra::SpeakerModel* saved = speakers->venueSpeakers()->findKey(key);
    if (saved && saved->wasMatched()) {
        device->setName(saved->name().toStdString());
        speakers->refoundSpeaker(saved, device);
        bound = saved;
    } else {
        if (device->getName().empty()) {
            const QString model = QString::fromStdString(modelName);
            device->setName(Nestra::SpeakersModeModel::numberedName(
                                model, speakers->foundSpeakers()->numDevicesOfModel(model))
                                .toStdString());
        }
        bound = speakers->onDeviceCreated(device, modelName.c_str(), &uuid);
    }
    if (!bound) {
        return;
    }
    const QString mac = QString::fromStdString(ItemText(disco.GetParameter("MAC")));
    bound->setIpString(QString::fromStdString(ItemText(disco.GetParameter("IP"))));
    bound->setFWVersion(QString::fromStdString(ItemText(disco.GetParameter("FirmwareVersion"))));
    bound->setMac(mac);
    AppAnalytics::getInstance(nullptr)->sendUniqueSpeakerEvents(bound->modelName(), mac);
}

// --- firmware and quit ---------------------------------------------------------------------

void Ostrel3GuiApplication::Progress(std::uint32_t deviceID, double fraction)
{
    emit FWUPDTProgress(deviceID, fraction);
}

void Ostrel3GuiApplication::Completed(std::uint32_t deviceID, bool ok)
{
    emit FWUPDTCompleted(deviceID, ok);
}

void Ostrel3GuiApplication::FWUPDTProgressSlot(unsigned int deviceID, double pct)
{
    std::cout << "DeviceID: " << deviceID << " Progress: " << pct << std::endl;
}

void Ostrel3GuiApplication::FWUPDTCompletedSlot(unsigned int, bool) {}

void Ostrel3GuiApplication::quitSlot()
{
    emit closingOstrel3();
    StopNetworking();
    if (m_retiring.joinable()) {
        m_retiring.join();
    }
    m_retiredConsumer.reset();
    m_running = false;
    if (m_frameworkStarted) {
        Sarn::shutdown();
        m_frameworkStarted = false;
    }
    if (m_shutdownCallback) {
        try {
            m_shutdownCallback();
        } catch (...) {
            // The callback only reports; a failure there must not stop the quit.
        }
    }
}

} // namespace Ostrel3
