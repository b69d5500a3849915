#pragma once

#include "ostrel3/wire/IOstrelSignals.h"

#include <boost/uuid/uuid.hpp>

#include <chrono>

namespace Ostrel3 {

class Folder;

// What a protocol stack knows of one connection: the transport's view (the connection
// result it was made from, with the client flag, the last-heard time in calendar seconds
// and the id of the last message seen on it) and what the protocol learnt: the peer's
// UUID, its current folder and whether it wants acknowledgements. A plain value.
struct ConnectionContext : IOstrelSignals::ConnectionResult
{
    ConnectionContext() = default;
    // Copies the result; its error (valid only while the result is raised) is not kept.
    explicit ConnectionContext(const IOstrelSignals::ConnectionResult& result);

    // Sets the last-heard time (calendar seconds and the steady clock) to now.
    void Heard();

    boost::uuids::uuid uuid{};
    Folder* currentFolder = nullptr;
    bool isAckRequired = true;
    // When the connection was last heard, on the steady clock (the keep-alive check's measure).
    std::chrono::steady_clock::time_point heardAt = std::chrono::steady_clock::now();

    // The context lookups answer when none exists; recognised by its address.
    static const ConnectionContext Empty;
};

} // namespace Ostrel3
