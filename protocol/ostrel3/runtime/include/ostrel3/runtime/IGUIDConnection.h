#pragma once

#include "ostrel3/services/ConnectionContext.h"

#include <boost/uuid/uuid.hpp>

namespace Ostrel3 {

class Message;

// The connection operations a host's driver offers its producer and consumer.
class IGUIDConnection
{
public:
    virtual ~IGUIDConnection() = default;

    // The context of a connection this host opened to the node, or ConnectionContext::Empty.
    virtual const ConnectionContext& GetConnectionByUuid(const boost::uuids::uuid& uuid) const = 0;
    virtual const ConnectionContext& GetConnectionByHandle(ConnectionHandle connection) const = 0;
    // Opens a connection to the node of a Disco reply; null without "IP" or "Port".
    virtual ConnectionHandle MakeConnection(const boost::uuids::uuid& uuid, const Message& discoReply) = 0;
    // This host's own GUID (the one its Disco replies carry).
    virtual boost::uuids::uuid GetLocalGUID() const = 0;
    virtual void AddMeter(const boost::uuids::uuid& uuid, const char* path) = 0;
    virtual void RemoveMeter(const boost::uuids::uuid& uuid, const char* path) = 0;
    virtual void PauseBroadcasting(bool pause) = 0;
};

} // namespace Ostrel3
