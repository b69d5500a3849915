#include "ostrel3/runtime/AppProducerConsumer.h"

#include "ostrel3/runtime/IGUIDConnection.h"
#include "ostrel3/services/Disco.h"
#include "ostrel3/services/IOstrelMessageSignals.h"
#include "ostrel3/wire/UuidText.h"

namespace Ostrel3 {

void AppProducerConsumer::AttachSignals()
{
    if (!m_consumer) {
        return;
    }
    m_attachments.Attach(m_consumer->DiscoSignal(), static_cast<ISignalObserver<MessageSignalData>*>(this));
    m_attachments.Attach(m_consumer->GetConnectionSignal(),
                         static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this));
}

void AppProducerConsumer::DetachSignals()
{
    m_attachments.DetachAll();
}

bool AppProducerConsumer::IsConnectionDesired(const char*, const boost::uuids::uuid&, const Message&)
{
    return true;
}

void AppProducerConsumer::ConnectionStartedHook(const boost::uuids::uuid&, const Message&, ConnectionHandle)
{}

void AppProducerConsumer::ConnectionMadeHook(ConnectionHandle) {}

void AppProducerConsumer::ConnectionClosedHook(ConnectionHandle) {}

bool AppProducerConsumer::IsDiscoReplyWithInfo(const Message& message) const
{
    return Ostrel3::IsDiscoReplyWithInfo(message);
}

void AppProducerConsumer::SignalRaised(MessageSignalData& data)
{
    const Message* disco = data.Command();
    if (!disco || !m_connection || !IsDiscoReplyWithInfo(*disco)) {
        return;
    }
    boost::uuids::uuid uuid{};
    if (!UuidFromText(disco->GetParameter("Guid"), uuid) || uuid == m_connection->GetLocalGUID()) {
        return;
    }
    if (!IsConnectionDesired(disco->GetParameter("Classname"), uuid, *disco)) {
        return;
    }
    if (&m_connection->GetConnectionByUuid(uuid) != &ConnectionContext::Empty) {
        return;
    }
    const ConnectionHandle connection = m_connection->MakeConnection(uuid, *disco);
    ConnectionStartedHook(uuid, *disco, connection);
}

void AppProducerConsumer::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (result.connected) {
        ConnectionMadeHook(result.connection);
    } else {
        ConnectionClosedHook(result.connection);
    }
}

} // namespace Ostrel3
