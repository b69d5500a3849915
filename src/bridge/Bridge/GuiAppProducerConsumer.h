#pragma once

#include "Bridge/IMarshalSink.h"
#include "ostrel3/runtime/AppProducerConsumer.h"
#include "ostrel3/services/Disco.h"

#include <boost/uuid/uuid.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Ostrel3 {

// The application's producer and consumer of the text protocol. It connects on its own only to
// the maker's loudspeakers, and turns the connections it made and the messages the
// application cares about into marshal items for the GUI thread: texts and bytes only. The
// loudspeaker's framework device and console are built on the GUI thread from the item of a
// made connection, and released there when the connection's close arrives.
//
// Hooks and observers run on the transport's I/O thread; construction and destruction on the
// GUI thread.
class GuiAppProducerConsumer : public AppProducerConsumer
{
public:
    // A connection this side opened, from its start until it is made or closes.
    class PendingConnection
    {
    public:
        PendingConnection() = default;
        PendingConnection(const boost::uuids::uuid& uuid, const Disco& disco, ConnectionHandle connection);

        const boost::uuids::uuid& GetUUID() const { return m_uuid; }
        const Disco& GetDisco() const { return m_disco; }
        ConnectionHandle GetConnectionHandle() const { return m_connection; }

    private:
        boost::uuids::uuid m_uuid{};
        Disco m_disco;
        ConnectionHandle m_connection = nullptr;
    };

    // The class names of the maker's loudspeakers begin with this, in this letter case.
    static constexpr const char* LoudspeakerClassPrefix = "VelkTarn";

    explicit GuiAppProducerConsumer(IMarshalSink& sink);
    ~GuiAppProducerConsumer() override;

    // The base's attachments, then GetValue, SetValue, SetIP, Reboot, Goodbye, Subscribe,
    // Unsubscribe, Publish, GetMeters, JSONSync and FirmwareUpdateMode of the consumer facade.
    void AttachSignals() override;

    // Only loudspeakers: the class name begins with the prefix, letter case mattering.
    bool IsConnectionDesired(const char* className, const boost::uuids::uuid& uuid,
                             const Message& disco) override;
    // The base test and a "Classname".
    bool IsDiscoReplyWithInfo(const Message& message) const override;
    void ConnectionStartedHook(const boost::uuids::uuid& uuid, const Message& disco,
                               ConnectionHandle connection) override;
    void ConnectionMadeHook(ConnectionHandle connection) override;
    void ConnectionClosedHook(ConnectionHandle connection) override;

    // The automatic connection, then the message as a marshal item.
    void SignalRaised(MessageSignalData& data) override;
    using AppProducerConsumer::SignalRaised;

    // The item a received message becomes, or nothing for a message the application ignores.
    static std::optional<MarshalItem> ItemOf(const Message& message, ConnectionHandle source, bool reliable);
    // A received Disco as a message of its own (the received one refers to the line's text).
    static Disco CopyDisco(const Message& disco);

private:
    std::optional<PendingConnection> TakePending(ConnectionHandle connection);
    boost::uuids::uuid UuidOf(ConnectionHandle connection) const;

    IMarshalSink& m_sink;
    mutable std::mutex m_pendingMutex;
    std::map<ConnectionHandle, PendingConnection> m_pending;
};

} // namespace Ostrel3
