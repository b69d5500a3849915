#pragma once

#include "ostrel3/services/ConnectionContext.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/NetworkInfo.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace Ostrel3 {

class Folder;
class IOstrelLibrary;
class Message;

// A runtime's contexts by connection handle, in handle order, with the recursive lock that
// guards them (and whatever else the runtime keeps beside them). The lookups take the lock
// themselves; Contexts is for callers that hold it.
class ConnectionContextTable
{
public:
    using Lock = std::lock_guard<std::recursive_mutex>;

    std::recursive_mutex& Mutex() const { return m_mutex; }
    std::map<ConnectionHandle, ConnectionContext>& Contexts() { return m_contexts; }
    const std::map<ConnectionHandle, ConnectionContext>& Contexts() const { return m_contexts; }

    // The context of the handle, or ConnectionContext::Empty.
    const ConnectionContext& Get(ConnectionHandle connection) const;
    std::vector<ConnectionContext> Copies() const;
    // False for a handle without context.
    bool SetAckRequired(ConnectionHandle connection, bool required);
    bool GetAckRequired(ConnectionHandle connection) const;
    bool SetCurrentFolder(ConnectionHandle connection, Folder* folder);
    // Every context counts as heard now.
    void HeardAll();

    // The caller holds the lock for these two.
    // A connection made: a handle without context gets one (opened by the peer: no client,
    // acknowledgements required, the given current folder, heard now) and the answer is true
    // (the runtime then asks the peer who it is); a handle this side opened gets the local
    // information, is connected and heard, and the answer is false.
    bool Connected(const IOstrelSignals::ConnectionResult& result, Folder* currentFolder);
    // Opens a connection to the node a Disco reply describes (its "IP" and "Port"; a port that
    // does not read: the default control port) and registers its client context: the reply's
    // remote information, not yet connected, heard now, the given UUID and current folder.
    // Null without "IP" or "Port", or when the connection cannot be set up (logged).
    ConnectionHandle Open(IOstrelLibrary& library, const Message& disco, const boost::uuids::uuid& uuid,
                          Folder* currentFolder);

    // The network information a Disco reply gives of its sender (IP, Port, SubnetMask,
    // Gateway, Dhcp; absent ones empty), and whether the reply gives all five.
    static NetworkInfo RemoteInfoOf(const Message& disco);
    static bool HasRemoteInfo(const Message& disco);
    // The port of a port text: its decimal number, 0 when it does not read as one.
    static std::uint16_t ReadPort(const char* text);

private:
    mutable std::recursive_mutex m_mutex;
    std::map<ConnectionHandle, ConnectionContext> m_contexts;
};

} // namespace Ostrel3
