/*
 * Plays the device end of a text protocol, holding its values in a model and answering each
 * command from it. Received bytes pass from the packet observer through the line protocol to
 * MessageReceived, which raises the signal registered for the line's command word. That signal
 * comes back to the message observer, which picks a handler, and the answers leave through Send.
 * Identity and settings files are read on construction, Start opens the ports, and Stop writes
 * pending settings and takes everything down in a fixed order. State shared between threads is
 * under m_mutex, while the answers to "Sync" have a mutex of their own.
 */
#include "TestLoudspeaker.h"

#include "FirmwareImage.h"
#include "KeptFile.h"
#include "LoudspeakerIdentity.h"
#include "LoudspeakerSettings.h"

#include "ostrel3/services/DeviceStateMessages.h"
#include "ostrel3/services/Disco.h"
#include "ostrel3/services/DiscoResponder.h"
#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"
#include "ostrel3/wire/MessageHandlerArgs.h"
#include "ostrel3/wire/MessageHandlerService.h"
#include "ostrel3/wire/MessageSignalFactory.h"
#include "ostrel3/wire/NetworkInfo.h"
#include "ostrel3/wire/SubscriptionMessages.h"
#include "ostrel3/wire/UuidText.h"

#include <boost/asio/post.hpp>
#include <boost/uuid/random_generator.hpp>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <utility>

#ifndef OMBREL_SHIPPED_DEFINITIONS
// A relative folder, used only when the build defines none.
#define OMBREL_SHIPPED_DEFINITIONS "Definitions"
#endif

using namespace Ostrel3;

namespace OmbrelTest {

namespace {

// The meter values a "Meters" reply carries, in the order the application applies them.
const char* const MeterPaths[] = {"Node/Output Meters/XLR_In1", "Node/Output Meters/XLR_In1_Clip",
                                  "Node/Output Meters/XLR_In2", "Node/Output Meters/XLR_In2_Clip",
                                  "Node/Output Meters/RCA_In",  "Node/Output Meters/RCA_In_Clip",
                                  "Node/Output Meters/Amp_Out", "Node/Output Meters/Amp_Out_Clip"};

// The command words the loudspeaker answers, with their message classes.
struct Command
{
    const char* word;
    MessageSignalFactory::MessageFactoryFunction create;
};
// The constructor registers one signal per entry, and the message observer compares the same words
// again to choose a handler. A word added here without a branch there is answered as unrecognized.
const Command Commands[] = {
    {"Disco", &Disco::Create},
    {"Get", &GetValue::Create},
    {"Set", &SetValue::Create},
    {"Sync", &JSONSync::Create},
    {"Meters", &GetMeters::Create},
    {"Subscribe", &Subscribe::Create},
    {"Unsubscribe", &Unsubscribe::Create},
    {"EnterFirmwareUpdateMode", &FirmwareUpdateMode::Create},
    {"Locate", &SetLocate::Create},
    {"Goodbye", &Goodbye::Create},
    {"Unrecognized", &Unrecognized::Create},
};

std::string lowerCase(std::string text)
{
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes of UTF-8 text above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

// A path as subscriptions are kept: its names lower-cased, joined by single slashes, without
// leading or trailing ones ("//Node/Back Panel" and "Node/back panel/" are one key).
std::string subscriptionKey(const std::string& path)
{
    std::string key;
    // For "//Node/Back Panel" the two leading slashes give empty names that are skipped, then
    // "node" (2 to 6) and "back panel" (7 to 17) are joined as "node/back panel". The start then
    // becomes 18, past the size of 17, and the loop ends. A path of slashes alone gives an empty
    // key.
    for (std::size_t start = 0; start < path.size();) {
        std::size_t end = path.find('/', start);
        end = end == std::string::npos ? path.size() : end;
        if (end > start) {
            key += (key.empty() ? "" : "/") + lowerCase(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return key;
}

// Whether a subscription on the folder or value `key` covers `path`: the same, or below it.
bool covers(const std::string& key, const std::string& path)
{
    // Both arguments must already be subscription keys, since the comparison is exact. The check
    // for a slash keeps "node/back" from covering "node/back panel", where the character after the
    // prefix is a space. The index is in range: a path shorter than the key has already failed the
    // comparison.
    return path.compare(0, key.size(), key) == 0 && (path.size() == key.size() || path[key.size()] == '/');
}

std::string text(const char* value)
{
    // Building a std::string from a null pointer is undefined, so a null parameter is read as
    // empty text here.
    return value ? value : "";
}

// A made-up, locally administered hardware address from the IPv4 address.
NetworkInfo::MacBytes macOf(const std::string& address)
{
    const std::uint32_t number = IPv4FromString(address);
    // The number 0x7F000002 gives 02:00:7F:00:00:02. All 32 bits are used, so different numbers
    // never share a hardware address.
    return {0x02,
            0x00,
            static_cast<std::uint8_t>(number >> 24),
            static_cast<std::uint8_t>(number >> 16),
            static_cast<std::uint8_t>(number >> 8),
            static_cast<std::uint8_t>(number)};
}

// The identity the loudspeaker starts with: its file's when there is one, else the options'
// (a random UUID for none), which an identity file named but not there yet then keeps.
LoudspeakerIdentity startIdentity(const TestLoudspeaker::Options& options)
{
    std::string error;
    if (!options.identityFile.empty()) {
        if (std::optional<LoudspeakerIdentity> kept =
                LoudspeakerIdentity::Load(options.identityFile, &error)) {
            return *kept;
        }
        // No identity and no error text means that the file is not there yet, and a new identity
        // is made below. With an error text the constructor fails instead, so a file that could
        // not be read is not overwritten with a new UUID.
        if (!error.empty()) {
            throw std::runtime_error(error);
        }
    }
    LoudspeakerIdentity identity;
    identity.guid = options.guid.is_nil() ? boost::uuids::random_generator()() : options.guid;
    identity.firmwareVersion = options.firmwareVersion;
    // Saved at once, so that a random UUID made here is found again at the next start even if
    // nothing else is ever written.
    if (!options.identityFile.empty() && !identity.Save(options.identityFile, &error)) {
        throw std::runtime_error(error);
    }
    return identity;
}

} // namespace

std::string TestLoudspeaker::ShippedDefinitions()
{
    return OMBREL_SHIPPED_DEFINITIONS;
}

// The options are moved into m_options first, so everything after reads m_options and not the
// parameter. The model must come before the two names, which fall back to what it reports; the
// members are declared in that order, which decides the order of initialization.
TestLoudspeaker::TestLoudspeaker(Options options)
    : m_options(std::move(options))
    , m_model(std::make_unique<LoudspeakerModel>(
          m_options.definitions.empty() ? ShippedDefinitions() : m_options.definitions, m_options.design))
    , m_className(m_options.className.empty() ? m_model->ClassName() : m_options.className)
    , m_name(m_options.name.empty() ? m_model->DeviceName() : m_options.name)
{
    const LoudspeakerIdentity identity = startIdentity(m_options);
    m_guid = identity.guid;
    m_firmwareVersion = identity.firmwareVersion;
    // Needs the model, and throws when the settings file cannot be used, so a loudspeaker with
    // half its settings is never constructed.
    LoadSettings();
    m_firmware.SetImageHandler([this](const std::string& image) { Installed(image); });
    // The text a loudspeaker keeps (a Wi-Fi pass phrase) arrives in UTF-8.
    SetKeepsEightBitText(true);
    // The map is given a plain pointer to each signal. Each signal is therefore allocated on its
    // own: its address stays the same when the vector grows.
    for (const Command& command : Commands) {
        m_signals.push_back(std::make_unique<Signal<MessageSignalData>>());
        m_map.SetMessageSignalFactory(
            MessageSignalFactory(command.word, m_signals.back().get(), command.create));
        m_commandAttachments.Attach(*m_signals.back(),
                                    static_cast<ISignalObserver<MessageSignalData>*>(this));
    }
}

TestLoudspeaker::~TestLoudspeaker()
{
    // The handlers on the library's thread and the upload port's use the members of this object,
    // so both threads must have ended before the first member is destroyed.
    Stop();
}

void TestLoudspeaker::LoadSettings()
{
    const std::string& file = m_options.settingsFile;
    // Without a file m_settings stays null, which SettingsChanged, SettingsWrites and Stop each
    // check for.
    if (file.empty()) {
        return;
    }
    std::string error;
    if (const std::optional<LoudspeakerSettings> kept = LoudspeakerSettings::Load(file, &error)) {
        // Each value as the loudspeaker answers it ("On", "-3"), shows it ("-3.0dB") or counts it
        // in its units ("1" for "On"), its numbers written in any plain form.
        const auto names = [this](const std::string& path, const std::string& value, std::string* error) {
            std::string held;
            // The value is read back because the model accepting it does not prove that it holds
            // the same one: a value the model changed while taking it is refused here.
            if (!m_model->Value(path, held, error)) {
                return false;
            }
            if (LoudspeakerSettings::Names(value, held, error)) {
                return true;
            }
            for (const auto form : {LoudspeakerModel::Form::Shown, LoudspeakerModel::Form::Units}) {
                std::string other;
                // A kept "1" for a value answered as "On" fails the comparison above and matches
                // here in the units form. The null error pointer leaves the reason from that first
                // comparison in place, and it is the one reported when no form matches.
                if (m_model->ValueAs(form, path, other) &&
                    LoudspeakerSettings::Names(value, other, nullptr)) {
                    return true;
                }
            }
            return false;
        };
        for (const auto& [path, value] : kept->values) {
            // The order matters: the value is set first and then compared with what the model
            // holds. The first value that fails ends the construction.
            if (!m_model->SetValue(path, value, &error) || !names(path, value, &error)) {
                throw std::runtime_error(file + ": " + path + " does not take " + KeptFile::Shown(value) +
                                         " (" + error + ")");
            }
        }
    } else if (!error.empty()) {
        throw std::runtime_error(error);
    }
    // Made only after the kept values are set, so that loading them does not count as a change and
    // the file is not written back just for having been read.
    m_settings = std::make_unique<SettingsKeeper>(
        m_options.settingsDelay,
        [this] {
            // Runs on the keeper's thread or inside the Flush of Stop, not when the value changes,
            // so several changes within one delay end up in one text.
            LoudspeakerSettings settings;
            settings.values = m_model->KeptValues();
            return settings.ToText();
        },
        // A failed write is tried again after the delay until one works: the log names a failure
        // once, and the write that works after it.
        [this, file, failure = std::string()](const std::string& text, std::string* error) mutable {
            // The captured failure holds the reason of the last failed write and is empty after
            // one that worked. Three failures in a row for the same reason followed by a success
            // give two log lines; a different reason is logged again. The keeper makes its writes
            // one at a time, so the captured text needs no lock.
            const bool written = KeptFile::Write(file, text, error);
            if (written && !failure.empty()) {
                std::cerr << "test loudspeaker " << m_options.address << ": " << file << " written again"
                          << std::endl;
            } else if (!written && *error != failure) {
                std::cerr << "test loudspeaker " << m_options.address << ": " << *error << std::endl;
            }
            failure = written ? std::string() : *error;
            return written;
        });
}

void TestLoudspeaker::SettingsChanged()
{
    if (m_settings) {
        m_settings->Changed();
    }
}

int TestLoudspeaker::SettingsWrites() const
{
    return m_settings ? m_settings->Writes() : 0;
}

bool TestLoudspeaker::Start()
{
    // Lets Start be called on a running loudspeaker: it is first taken down completely, with its
    // connections and subscriptions forgotten.
    Stop();
    m_library = GetOstrelLibrary();
    AttachTransport(m_library);
    // Both observers are attached before the library starts, so that no packet or connection can
    // arrive unobserved.
    m_transportAttachments.Attach(m_library->GetMessageReceivedSignal(),
                                  static_cast<ISignalObserver<IOstrelSignals::Packet>*>(this));
    m_transportAttachments.Attach(m_library->GetConnectionSignal(),
                                  static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this));
    const NetworkInfo::MacBytes mac = macOf(m_options.address);
    if (!m_library->Start(
            NetworkInfo(m_options.address, m_options.port, "255.0.0.0", "0.0.0.0", false, mac.data()),
            TRANSPORT_UDP | TRANSPORT_TCP)) {
        // Stop also undoes a start that got only part of the way, which is how a failed Start
        // leaves no port open and m_library null.
        Stop();
        return false;
    }
    // Must exist before the upload port opens, because an image taken there leads to Restart,
    // which uses the timer without checking it.
    m_restartTimer = std::make_unique<boost::asio::steady_timer>(m_library->GetIOService());
    // After the protocol port: an image taken restarts the loudspeaker on the library's thread.
    if (!m_firmware.Start(m_options.address, m_options.firmwarePort)) {
        Stop();
        return false;
    }
    // The identity is announced with the port the system chose.
    auto responder = std::make_unique<DiscoResponder>(
        *m_library, m_tcpDisco,
        NetworkInfo(m_options.address, Port(), "255.0.0.0", "0.0.0.0", false, mac.data()),
        static_cast<const IAppDiscoInfoProvider&>(*this));
    // The responder is built before the lock is taken and handed over under it, so HandleDisco on
    // the I/O thread finds either none or a finished one.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
    return true;
}

void TestLoudspeaker::Stop()
{
    // Flush returns true when nothing is due. A failed write is only reported, and the stop goes
    // on.
    if (m_settings && !m_settings->Flush()) {
        std::cerr << "test loudspeaker " << m_options.address
                  << ": the settings could not be kept at the stop (" << m_settings->LastError() << ")"
                  << std::endl;
    }
    // The upload port first: what it took no longer reaches the library.
    m_firmware.Stop();
    // Null when the library is not running, so a second Stop skips this part. The library is
    // stopped before the observers are detached, and the timer goes before Destroy because it is
    // bound to the library's I/O service.
    if (m_library) {
        m_library->Stop();
        m_transportAttachments.DetachAll();
        AttachTransport(nullptr);
        m_restartTimer.reset();
        m_library->Destroy();
        m_library = nullptr;
    }
    // Declared before the lock, so it is destroyed after the lock is released: the responder's
    // destructor does not run with m_mutex held.
    std::unique_ptr<DiscoResponder> responder;
    std::lock_guard<std::mutex> lock(m_mutex);
    responder = std::move(m_responder);
    m_connections.clear();
    m_subscriptions.clear();
    // Stop has destroyed the timer that would have ended a restart under way. Left set, the flag
    // would keep the loudspeaker silent after the next Start. The counters, the received lines and
    // m_silent are kept.
    m_restarting = false;
}

std::uint16_t TestLoudspeaker::Port() const
{
    return m_library ? m_library->GetListeningPort(TRANSPORT_TCP) : 0;
}

std::uint16_t TestLoudspeaker::DatagramPort() const
{
    return m_library ? m_library->GetListeningPort(TRANSPORT_UDP) : 0;
}

std::string TestLoudspeaker::GuidText() const
{
    return UuidToText(m_guid);
}

void TestLoudspeaker::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

bool TestLoudspeaker::IsSilent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A restart counts as silence here, and both the packet observer and Send ask this method, so
    // one flag stops traffic in both directions.
    return m_silent || m_restarting;
}

std::string TestLoudspeaker::FirmwareVersion() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firmwareVersion;
}

int TestLoudspeaker::Restarts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_restarts;
}

bool TestLoudspeaker::IsRestarting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_restarting;
}

void TestLoudspeaker::Installed(const std::string& image)
{
    std::optional<std::string> version = FirmwareImage::VersionOf(image);
    // An image without a version is ignored here and causes no restart.
    if (version) {
        // Called on the upload port's thread, so the restart is posted to the I/O thread with its
        // own copy of the version. The library is there because Stop ends the upload port before
        // it lets go of the library.
        boost::asio::post(m_library->GetIOService(), [this, version] { Restart(*version); });
    }
}

void TestLoudspeaker::Restart(const std::string& version)
{
    std::set<ConnectionHandle> connections;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set before the connections are closed, so that nothing more is answered on them while
        // they go down.
        m_restarting = true;
        ++m_restarts;
        m_firmwareVersion = version;
        m_firmwareMode = false;
        // Copied so that the connections are closed without the lock: the connection observer
        // takes m_mutex too, and locking a std::mutex twice on one thread is undefined.
        connections = m_connections;
    }
    if (!m_options.identityFile.empty()) {
        LoudspeakerIdentity identity;
        identity.guid = m_guid;
        identity.firmwareVersion = version;
        std::string error;
        // A failed save is only logged; the new version is announced in this run all the same.
        if (!identity.Save(m_options.identityFile, &error)) {
            std::cerr << "test loudspeaker " << m_options.address << ": " << error << std::endl;
        }
    }
    for (ConnectionHandle connection : connections) {
        m_library->Disconnect(connection);
    }
    // Setting a new expiry cancels a wait still pending, whose handler then gets an error and
    // leaves m_restarting set. A second image taken 1000 ms into a restart of 1500 ms therefore
    // keeps the loudspeaker away for about 2500 ms in all.
    m_restartTimer->expires_after(m_options.restartTime);
    m_restartTimer->async_wait([this](const boost::system::error_code& error) {
        if (!error) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_restarting = false;
        }
    });
}

void TestLoudspeaker::SetMeterReply(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_meterReply = line;
}

int TestLoudspeaker::SendToAll(const std::string& line)
{
    std::set<ConnectionHandle> connections;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Send takes m_mutex itself through IsSilent, so the lines go out from a copy with the
        // lock released.
        connections = m_connections;
    }
    int reached = 0;
    for (ConnectionHandle connection : connections) {
        reached += Send(connection, line) ? 1 : 0;
    }
    return reached;
}

bool TestLoudspeaker::ChangeValue(const std::string& path, const std::string& value)
{
    // A refused value is neither kept nor published. Otherwise the model must be changed before
    // Publish, which reads the value to send from it.
    if (!m_model->SetValue(path, value)) {
        return false;
    }
    SettingsChanged();
    Publish(path);
    return true;
}

int TestLoudspeaker::OpenConnections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

int TestLoudspeaker::AcceptedConnections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

std::vector<std::string> TestLoudspeaker::ReceivedCommands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::optional<WifiNetwork> TestLoudspeaker::ProvisionedNetwork() const
{
    std::string value;
    if (!m_model->Value("Node/Back Panel/WiFiProvisioning", value)) {
        return std::nullopt;
    }
    return WifiNetwork::Parse(value);
}

bool TestLoudspeaker::InFirmwareUpdateMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firmwareMode;
}

int TestLoudspeaker::Subscribers(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_subscriptions.find(subscriptionKey(path));
    return found == m_subscriptions.end() ? 0 : static_cast<int>(found->second.size());
}

void TestLoudspeaker::SignalRaised(IOstrelSignals::Packet& packet)
{
    if (IsSilent()) {
        // Marks all of the packet as taken, so the bytes are dropped and not left over for when
        // the loudspeaker answers again.
        packet.consumed = static_cast<std::int32_t>(packet.data.size());
        return;
    }
    ReceiveMessage(packet);
}

void TestLoudspeaker::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (!m_library->IsReliableTransport(result.connection) && result.connected) {
        return; // the UDP socket
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (result.connected) {
        m_connections.insert(result.connection);
        ++m_accepted;
        return;
    }
    m_connections.erase(result.connection);
    // Takes the closed connection out of every subscription. A key whose last connection goes is
    // erased with it, so the map holds no empty sets; erase returns the next entry, which keeps
    // the loop valid.
    for (auto entry = m_subscriptions.begin(); entry != m_subscriptions.end();) {
        entry->second.erase(result.connection);
        entry = entry->second.empty() ? m_subscriptions.erase(entry) : std::next(entry);
    }
}

void TestLoudspeaker::MessageReceived(ConnectionHandle connection, bool reliable, const std::string& line)
{
    MessageHandlerArgs args(connection, reliable, line, m_parser);
    // Looks up the command word in m_map and raises the signal registered for it, which leads to
    // SignalRaised(MessageSignalData&) on the same object.
    MessageHandlerService(m_map, this).RaiseSignal(args);
}

void TestLoudspeaker::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message || message->GetIsReply()) {
        return; // acknowledgements of publishes, answers to nothing asked
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the command is handled, so commands answered with an error are listed
        // too. Lines dropped during silence never get here.
        m_received.push_back(data.Text());
    }
    const std::string word = message->CommandWord();
    if (word == "Disco") {
        HandleDisco(data);
    } else if (word == "Get" || word == "Set") {
        HandleValue(data, word == "Set");
    } else if (word == "Sync") {
        HandleSync(data);
    } else if (word == "Meters") {
        HandleMeters(data);
    } else if (word == "Subscribe" || word == "Unsubscribe") {
        HandleSubscription(data, word == "Subscribe");
    } else if (word == "EnterFirmwareUpdateMode") {
        {
            // The lock ends with this block, before Reply: Send takes m_mutex again through
            // IsSilent.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_firmwareMode = true;
        }
        FirmwareUpdateMode reply;
        reply.SetIsReply(true);
        Reply(data.Source(), reply);
    } else if (word == "Locate") {
        SetLocate reply;
        reply.SetIsReply(true);
        reply.SetParameter("LocateState", data.Command()->GetParameter("LocateState"));
        Reply(data.Source(), reply);
    } else if (word == "Goodbye") {
        m_library->RequestDisconnect(data.Source());
    } else {
        Unrecognized reply;
        reply.SetIsReply(true);
        reply.SetParameter("Unrecognized", data.Text().c_str());
        Reply(data.Source(), reply);
    }
}

void TestLoudspeaker::HandleDisco(MessageSignalData& data)
{
    DiscoResponder* responder = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The pointer is used after the lock is released. It stays valid for this handler because
        // Stop takes the responder away only once the library has stopped.
        responder = m_responder.get();
    }
    if (!responder) {
        return; // a query between the start of the ports and the identity
    }
    if (data.IsReliableTransport()) {
        // The responder was constructed with this signal and answers queries over TCP through it.
        m_tcpDisco.Raise(data);
        return;
    }
    // Answered at once, while the datagram is handled: the library sends it to the querier.
    Reply(data.Source(), responder->PrepareDiscoReply(*data.Command()));
}

void TestLoudspeaker::HandleValue(MessageSignalData& data, bool set)
{
    const std::string path = text(data.Command()->GetParameter("Path"));
    std::string error;
    // A "Set" without a value is tried as one with empty text, and the model decides whether it
    // takes that. When it refuses, the sender gets the reason, and nothing is kept or published.
    if (set && !m_model->SetValue(path, text(data.Command()->GetParameter("Value")), &error)) {
        ReplyError(data, error);
        return;
    }
    if (set) {
        SettingsChanged();
    }
    std::string value;
    // Read back from the model also after a "Set", so the reply shows what the model made of the
    // value and not simply what was sent.
    if (!m_model->Value(path, value, &error)) {
        ReplyError(data, error);
        return;
    }
    std::unique_ptr<Message> reply = set ? SetValue::Create() : GetValue::Create();
    reply->SetIsReply(true);
    reply->SetParameter("Path", path.c_str());
    if (!set) {
        // Fixed-order values go by position: an absent Format would make the value read as one.
        reply->SetParameter("Format", text(data.Command()->GetParameter("Format")).c_str());
    }
    reply->SetParameter("Value", value.c_str());
    // The reply goes out before the publishes, so a sender that is also subscribed gets the answer
    // to its request first.
    Reply(data.Source(), *reply);
    if (set) {
        Publish(path);
    }
}

void TestLoudspeaker::HandleSync(MessageSignalData& data)
{
    if (const char* json = data.Command()->GetParameter("JSON")) {
        // Only a document that applied at least one value makes the settings due for writing. A
        // request without a document skips this and is a plain query.
        if (m_model->ApplySyncDocument(json) > 0) {
            SettingsChanged();
        }
    }
    JSONSync reply;
    reply.SetIsReply(true);
    reply.SetParameter("JSON", m_model->SyncDocument().c_str());
    // The document goes as it is: quoted, its quotes escaped, it would reach a peer of this
    // protocol with the enclosing quotes still round it, no longer a JSON object.
    std::string line = BuildLine(reply, false, ErrorParser());
    // Held until the answer is sent, so that HoldReports cannot release older answers between the
    // decision and the sending. Send takes m_mutex while this one is held, so code holding m_mutex
    // must never take m_reportsMutex, or two threads could deadlock.
    std::lock_guard<std::mutex> order(m_reportsMutex);
    if (m_reportsToLose != 0) {
        // A count of 2 goes to 1 and then 0, after which answers go out again, while -1 stays -1
        // and loses every one. Losing comes before holding, so a lost answer is not among the held
        // ones. Values sent with the request have been applied by now in either case.
        m_reportsToLose -= m_reportsToLose > 0 ? 1 : 0;
        ++m_lostReports;
        return;
    }
    if (m_holdReports) {
        m_heldReports.emplace_back(data.Source(), std::move(line));
        return;
    }
    Send(data.Source(), line);
}

void TestLoudspeaker::LoseReports(int count)
{
    std::lock_guard<std::mutex> order(m_reportsMutex);
    // Replaces what was left of an earlier count and does not add to it. The total in
    // m_lostReports runs on.
    m_reportsToLose = count;
}

int TestLoudspeaker::LostReports() const
{
    std::lock_guard<std::mutex> order(m_reportsMutex);
    return m_lostReports;
}

void TestLoudspeaker::HoldReports(bool hold)
{
    std::lock_guard<std::mutex> order(m_reportsMutex);
    m_holdReports = hold;
    if (hold) {
        return;
    }
    // Sent with the mutex still held, so a "Sync" answered meanwhile on the I/O thread waits until
    // the older answers are out. Send drops lines during silence, and the list is emptied either
    // way.
    for (const auto& [connection, line] : m_heldReports) {
        Send(connection, line);
    }
    m_heldReports.clear();
}

int TestLoudspeaker::HeldReports() const
{
    std::lock_guard<std::mutex> order(m_reportsMutex);
    return static_cast<int>(m_heldReports.size());
}

void TestLoudspeaker::HandleMeters(MessageSignalData& data)
{
    Send(data.Source(), MeterLine());
}

std::string TestLoudspeaker::MeterLine() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_meterReply.empty()) {
            return m_meterReply;
        }
    }
    GetMeters reply;
    reply.SetIsReply(true);
    for (const char* path : MeterPaths) {
        std::string value;
        // The result is not checked on purpose of position: each path adds one parameter even when
        // the model has no such value, so the ones after it keep their places.
        m_model->Value(path, value);
        reply.AddAutoParameter(value.c_str());
    }
    return BuildLine(reply, false, MachineParser());
}

void TestLoudspeaker::HandleSubscription(MessageSignalData& data, bool subscribe)
{
    const std::string path = text(data.Command()->GetParameter("Path"));
    std::string value;
    std::string error;
    // The path must name a folder or a value of the model. The value read here only serves as that
    // test.
    if (!m_model->IsFolder(path) && !m_model->Value(path, value, &error)) {
        ReplyError(data, error);
        return;
    }
    {
        // Subscribing or unsubscribing ends the connection's subscriptions on the path and on
        // everything below it; a subscription then takes their place.
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::string key = subscriptionKey(path);
        for (auto entry = m_subscriptions.begin(); entry != m_subscriptions.end();) {
            // Subscribing to "Node" removes the connection from "node/back panel", but
            // unsubscribing from "Node/Back Panel" leaves a subscription on "node" in place, since
            // the key covers only itself and what lies below.
            if (covers(key, entry->first)) {
                entry->second.erase(data.Source());
            }
            entry = entry->second.empty() ? m_subscriptions.erase(entry) : std::next(entry);
        }
        // Must follow the loop, which would otherwise remove the new subscription again, as a key
        // covers itself.
        if (subscribe) {
            m_subscriptions[key].insert(data.Source());
        }
    }
    std::unique_ptr<Message> reply = subscribe ? Subscribe::Create() : Unsubscribe::Create();
    reply->SetIsReply(true);
    reply->SetParameter("Path", path.c_str());
    if (subscribe) {
        reply->SetParameter("Format", data.Command()->GetParameter("Format"));
    }
    Reply(data.Source(), *reply);
}

void TestLoudspeaker::Publish(const std::string& path)
{
    // One message per subscription that covers the value, the nearest first: a connection
    // subscribed to the value and to its folder hears of the change twice. The connection that
    // made the change hears of it too, as from a real loudspeaker.
    std::vector<ConnectionHandle> subscribers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::string key = subscriptionKey(path);
        // A folder's key is a prefix of the keys below it and so sorts before them. Going
        // backwards meets "node/output gain/channel_1_gain" before "node/output gain", and that
        // before "node".
        for (auto entry = m_subscriptions.rbegin(); entry != m_subscriptions.rend(); ++entry) {
            if (covers(entry->first, key)) {
                subscribers.insert(subscribers.end(), entry->second.begin(), entry->second.end());
            }
        }
    }
    std::string value;
    // Read after the lock is released, so when the value changes again at that moment the newer
    // one is published.
    if (subscribers.empty() || !m_model->Value(path, value)) {
        return;
    }
    Ostrel3::Publish publish;
    publish.SetParameter("Change", "Modify");
    publish.SetParameter("Path", path.c_str());
    publish.SetParameter("Value", value.c_str());
    const std::string line = BuildLine(publish, true, MachineParser());
    for (ConnectionHandle connection : subscribers) {
        Send(connection, line);
    }
}

void TestLoudspeaker::Reply(ConnectionHandle connection, const Message& reply)
{
    Send(connection, BuildLine(reply, false, MachineParser()));
}

void TestLoudspeaker::ReplyError(MessageSignalData& data, const std::string& error)
{
    ErrorReply reply;
    reply.SetIsReply(true);
    reply.SetParameter("OriginalMessage", data.Text().c_str());
    reply.SetParameter("ErrorMessage", error.c_str());
    Send(data.Source(), BuildLine(reply, false, ErrorParser()));
}

bool TestLoudspeaker::Send(ConnectionHandle connection, const std::string& line)
{
    // Takes m_mutex through IsSilent, so no caller may hold it. Returning true means that the line
    // was handed to the library, not that the peer has received it.
    if (IsSilent() || !m_library) {
        return false;
    }
    m_library->SendData(connection, ToBytes(line + "\n"));
    return true;
}

} // namespace OmbrelTest
