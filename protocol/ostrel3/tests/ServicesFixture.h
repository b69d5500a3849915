#pragma once

#include "FakeLibrary.h"

#include "ostrel3/services/Folder.h"
#include "ostrel3/services/FolderModel.h"
#include "ostrel3/services/ICommandInterface.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/IInterfaceKeyProvider.h"
#include "ostrel3/services/IMessageMapLocator.h"
#include "ostrel3/services/Logic.h"
#include "ostrel3/services/OstrelLibraryOwner.h"
#include "ostrel3/services/Parameter.h"
#include "ostrel3/services/Sensor.h"
#include "ostrel3/transport/CommandQueue.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageSignalData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

namespace Ostrel3Test {

// The connection contexts of a protocol stack, as a plain table the test fills.
class FakeContexts : public Ostrel3::IConnectionContextProvider
{
public:
    Ostrel3::ConnectionContext& Add(Ostrel3::ConnectionHandle connection,
                                    Ostrel3::Folder* currentFolder = nullptr)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Ostrel3::ConnectionContext& context = m_contexts[connection];
        context.connection = connection;
        context.connected = true;
        context.currentFolder = currentFolder;
        return context;
    }

    const Ostrel3::ConnectionContext&
    GetConnectionContext(Ostrel3::ConnectionHandle connection) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_contexts.find(connection);
        return found == m_contexts.end() ? Ostrel3::ConnectionContext::Empty : found->second;
    }
    std::vector<Ostrel3::ConnectionContext> GetOstrelRemoteInfo() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Ostrel3::ConnectionContext> all;
        for (const auto& entry : m_contexts) {
            all.push_back(entry.second);
        }
        return all;
    }
    bool SetCurrentFolder(Ostrel3::ConnectionHandle connection, Ostrel3::Folder* folder) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_contexts.find(connection);
        if (found == m_contexts.end()) {
            return false;
        }
        found->second.currentFolder = folder;
        return true;
    }
    bool SetIsAckRequired(Ostrel3::ConnectionHandle connection, bool required) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_contexts.find(connection);
        if (found == m_contexts.end()) {
            return false;
        }
        found->second.isAckRequired = required;
        return true;
    }
    bool GetIsAckRequired(Ostrel3::ConnectionHandle connection) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_contexts.find(connection);
        return found != m_contexts.end() && found->second.isAckRequired;
    }

private:
    mutable std::mutex m_mutex;
    std::map<Ostrel3::ConnectionHandle, Ostrel3::ConnectionContext> m_contexts;
};

// Records each message raised to it: its line, its command word with the reply marker, its
// parameters, and the sender on top of the data's sender stack.
class MessageRecorder : public Ostrel3::ISignalObserver<Ostrel3::MessageSignalData>
{
public:
    struct Seen
    {
        std::string text;
        std::string word;
        std::vector<std::pair<std::string, std::string>> parameters;
        const Ostrel3::IReportInterface* sender;
        std::string className;
        // The bytes of a completed binary block, when the message carries them.
        std::string rawBinary;

        const char* Get(const std::string& name) const
        {
            for (const auto& parameter : parameters) {
                if (parameter.first == name) {
                    return parameter.second.c_str();
                }
            }
            return nullptr;
        }
    };

    void SignalRaised(Ostrel3::MessageSignalData& data) override
    {
        const Ostrel3::Message& message = *data.Command();
        Seen seen{data.Text(),
                  std::string(message.GetIsReply() ? "@" : "") + message.CommandWord(),
                  {},
                  data.GetSender(),
                  typeid(message).name(),
                  {}};
        if (const Ostrel3::ByteVector* bytes = data.GetRawBinary()) {
            seen.rawBinary.assign(bytes->begin(), bytes->end());
        }
        for (const Ostrel3::MessageParameter& parameter : message.GetParameters()) {
            seen.parameters.emplace_back(parameter.ParameterName(),
                                         parameter.ParameterValue() ? parameter.ParameterValue() : "");
        }
        m_seen.push_back(std::move(seen));
    }

    const std::vector<Seen>& All() const { return m_seen; }
    void Clear() { m_seen.clear(); }

private:
    std::vector<Seen> m_seen;
};

// A command interface that records the arguments of each call; Execute runs the action, if
// any, which may throw.
class RecordingInterface : public Ostrel3::ICommandInterface
{
public:
    RecordingInterface(std::string name, std::string version)
        : m_name(std::move(name))
        , m_version(std::move(version))
    {}

    std::string Name() const override { return m_name; }
    std::string Version() const override { return m_version; }
    void Execute(const std::vector<Ostrel3::MessageParameter>& parameters) override
    {
        std::vector<std::string> values;
        values.reserve(parameters.size());
        for (const Ostrel3::MessageParameter& parameter : parameters) {
            values.emplace_back(parameter.ParameterValue() ? parameter.ParameterValue() : "");
        }
        calls.push_back(values);
        if (action) {
            action();
        }
    }

    std::vector<std::vector<std::string>> calls;
    std::function<void()> action;

private:
    std::string m_name;
    std::string m_version;
};

// Keys interfaces by "name/version", the way a host would.
class SlashKeys : public Ostrel3::IInterfaceKeyProvider
{
public:
    std::string Key(const char* name, const char* version) const override
    {
        return std::string(name ? name : "") + "/" + (version ? version : "");
    }
};

// Gives the alias service the owner's combined map.
class OwnerMapLocator : public Ostrel3::IMessageMapLocator
{
public:
    explicit OwnerMapLocator(Ostrel3::ICombineMessageSignalMaps* map)
        : m_map(map)
    {}
    Ostrel3::ICombineMessageSignalMaps* GetMessageMap() override { return m_map; }

private:
    Ostrel3::ICombineMessageSignalMaps* m_map;
};

// Fills a model with: folder Amp (attribute Color "red") holding parameter Gain "0" (attribute
// Units "dB"), sensor Level "-10", logic parameter Mute "0" and folder Sub with parameter X "1".
inline Ostrel3::Folder* BuildAmpTree(Ostrel3::FolderModel& model,
                                     Ostrel3::IAttributeChangeSink* sink = nullptr)
{
    using namespace Ostrel3;
    // The elements handed over are copied; the sink is given to the copies afterwards, so that
    // the passing originals tell it nothing.
    model.AddFolder("Amp", "");
    Folder* amp = model.GetFolder("Amp");
    amp->SetAttribute(Attribute(nullptr, nullptr, "Color", "red", nullptr, true), nullptr);
    Parameter gain(amp, nullptr, "Gain", "0", nullptr, false);
    gain.SetAttribute(Attribute(nullptr, nullptr, "Units", "dB", nullptr, true), nullptr);
    amp->SetParameter(gain);
    amp->SetParameter(Sensor(amp, nullptr, "Level", "-10", nullptr, false));
    amp->SetParameter(Logic(amp, nullptr, "Mute", "0", nullptr, false));
    model.AddFolder("Sub", "", amp);
    amp->GetFolder("Sub")->SetParameter(Parameter(nullptr, nullptr, "X", "1", nullptr, false));
    model.SetSink(sink);
    if (sink) {
        amp->GetParameter("Gain")->GetAttribute("Units")->SetSink(sink);
    }
    return amp;
}

// A library owner started on a socket-less transport. Deliver hands bytes to it the way the
// transport does (offered again after each consumed part, until nothing more is used), and
// Lines reads back what the services sent on a connection.
class ServicesFixture : public ::testing::Test
{
protected:
    ServicesFixture()
    {
        owner = std::make_unique<Ostrel3::OstrelLibraryOwner>(&ownerReplies, nullptr);
        owner->Start(Ostrel3::NetworkInfo(), &library, "");
        peer = Open();
    }

    ~ServicesFixture() override
    {
        owner->Stop();
        // The command queue's table is class-wide: leave nothing outstanding behind.
        Ostrel3::CommandQueue queue(&library);
        for (Ostrel3::ConnectionHandle connection : m_opened) {
            queue.ConnectionClosed(connection);
        }
    }

    // A new TCP connection with a context whose current folder is the given one.
    Ostrel3::ConnectionHandle Open(Ostrel3::Folder* currentFolder = nullptr)
    {
        const Ostrel3::ConnectionHandle connection = library.AddConnection();
        contexts.Add(connection, currentFolder);
        m_opened.push_back(connection);
        Ostrel3::IOstrelSignals::ConnectionResult result;
        result.connection = connection;
        result.connected = true;
        library.GetConnectionSignal().Raise(result);
        return connection;
    }

    void Close(Ostrel3::ConnectionHandle connection)
    {
        Ostrel3::IOstrelSignals::ConnectionResult result;
        result.connection = connection;
        result.connected = false;
        library.GetConnectionSignal().Raise(result);
    }

    void Deliver(Ostrel3::ConnectionHandle connection, const std::string& bytes, bool reliable = true)
    {
        std::string& pending = m_pending[connection];
        std::size_t& offeredBefore = m_offeredBefore[connection];
        pending += bytes;
        while (!pending.empty()) {
            Ostrel3::IOstrelSignals::Packet packet;
            packet.connection = connection;
            packet.reliable = reliable;
            packet.data.assign(pending.begin(), pending.end());
            packet.offeredBefore = reliable ? offeredBefore : 0;
            library.GetMessageReceivedSignal().Raise(packet);
            if (packet.consumed < 1) {
                offeredBefore = pending.size();
                break;
            }
            pending.erase(0,
                          std::min<std::size_t>(static_cast<std::size_t>(packet.consumed), pending.size()));
            offeredBefore = 0;
        }
        if (!reliable) {
            pending.clear();
            offeredBefore = 0;
        }
    }

    // Everything sent on the connection so far, and the same split into lines (line feeds
    // removed). Forget drops what was recorded.
    std::string Text(Ostrel3::ConnectionHandle connection) const
    {
        std::string all;
        for (const std::string& chunk : library.Sent(connection)) {
            all += chunk;
        }
        return all.substr(
            std::min(all.size(), m_forgotten.count(connection) ? m_forgotten.at(connection) : 0));
    }
    std::vector<std::string> Lines(Ostrel3::ConnectionHandle connection) const
    {
        std::vector<std::string> lines;
        const std::string all = Text(connection);
        std::size_t start = 0;
        for (std::size_t end = all.find('\n'); end != std::string::npos; end = all.find('\n', start)) {
            lines.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        if (start < all.size()) {
            lines.push_back(all.substr(start));
        }
        return lines;
    }
    void Forget(Ostrel3::ConnectionHandle connection)
    {
        std::size_t total = 0;
        for (const std::string& chunk : library.Sent(connection)) {
            total += chunk.size();
        }
        m_forgotten[connection] = total;
    }

    // Lines of a batch with its id replaced by N, so that expectations read plainly.
    static std::vector<std::string> WithoutBatchIds(std::vector<std::string> lines)
    {
        for (std::string& line : lines) {
            if (line.rfind("Batch^", 0) == 0) {
                const std::size_t end = line.find('^', 6);
                line = "Batch^N" + (end == std::string::npos ? std::string() : line.substr(end));
            }
        }
        return lines;
    }

    FakeLibrary library;
    FakeContexts contexts;
    MessageRecorder ownerReplies;
    std::unique_ptr<Ostrel3::OstrelLibraryOwner> owner;
    Ostrel3::ConnectionHandle peer = nullptr;

private:
    std::vector<Ostrel3::ConnectionHandle> m_opened;
    std::map<Ostrel3::ConnectionHandle, std::string> m_pending;
    std::map<Ostrel3::ConnectionHandle, std::size_t> m_offeredBefore;
    std::map<Ostrel3::ConnectionHandle, std::size_t> m_forgotten;
};

} // namespace Ostrel3Test
