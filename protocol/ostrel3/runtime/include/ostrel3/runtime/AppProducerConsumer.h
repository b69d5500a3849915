#pragma once

#include "ostrel3/runtime/ISETGUIDConnection.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <boost/uuid/uuid.hpp>

namespace Ostrel3 {

// The base of an application's producer and consumer. Every Disco reply that carries a
// node's identity leads to a connection to that node, unless the node is this host, is not
// wanted, or already has a connection this host opened; connection results become three
// hooks. Observers and hooks run on the transport's I/O thread.
class AppProducerConsumer : public ISETGUIDConnection,
                            public ISignalObserver<MessageSignalData>,
                            public ISignalObserver<IOstrelSignals::ConnectionResult>
{
public:
    void SetProducer(IOstrelCommandResponse* producer) override { m_producer = producer; }
    void SetConsumer(IOstrelMessageSignals* consumer) override { m_consumer = consumer; }
    IOstrelCommandResponse* GetProducer() const override { return m_producer; }
    IOstrelMessageSignals* GetConsumer() const override { return m_consumer; }
    void SetGUIDConnection(IGUIDConnection* connection) override { m_connection = connection; }
    IGUIDConnection* GetGUIDConnection() const { return m_connection; }

    // Observes the consumer's Disco signal and its connection signal.
    void AttachSignals() override;
    void DetachSignals() override;

    virtual bool IsConnectionDesired(const char* className, const boost::uuids::uuid& uuid,
                                     const Message& disco);
    virtual void ConnectionStartedHook(const boost::uuids::uuid& uuid, const Message& disco,
                                       ConnectionHandle connection);
    virtual void ConnectionMadeHook(ConnectionHandle connection);
    virtual void ConnectionClosedHook(ConnectionHandle connection);
    virtual bool IsDiscoReplyWithInfo(const Message& message) const;

    // The automatic connection.
    void SignalRaised(MessageSignalData& data) override;
    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;

protected:
    SignalAttachments& Attachments() { return m_attachments; }

private:
    IGUIDConnection* m_connection = nullptr;
    IOstrelCommandResponse* m_producer = nullptr;
    IOstrelMessageSignals* m_consumer = nullptr;
    SignalAttachments m_attachments;
};

} // namespace Ostrel3
