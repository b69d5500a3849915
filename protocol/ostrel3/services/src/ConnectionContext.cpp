#include "ostrel3/services/ConnectionContext.h"

#include <ctime>

namespace Ostrel3 {

namespace {

ConnectionContext makeEmpty()
{
    ConnectionContext empty;
    empty.timeStamp = static_cast<std::int64_t>(std::time(nullptr));
    return empty;
}

} // namespace

const ConnectionContext ConnectionContext::Empty = makeEmpty();

ConnectionContext::ConnectionContext(const IOstrelSignals::ConnectionResult& result)
    : IOstrelSignals::ConnectionResult(result)
{
    error = SocketError();
}

void ConnectionContext::Heard()
{
    timeStamp = static_cast<std::int64_t>(std::time(nullptr));
    heardAt = std::chrono::steady_clock::now();
}

} // namespace Ostrel3
