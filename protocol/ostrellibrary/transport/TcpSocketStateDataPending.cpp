#include "ostrellibrary/transport/TcpSocketStateDataPending.h"

namespace ostrellibrary {

TcpSocketStateDataPending* TcpSocketStateDataPending::instance()
{
    static TcpSocketStateDataPending state;
    return &state;
}

const STRING& TcpSocketStateDataPending::getName() const
{
    static const STRING name("DataPending");
    return name;
}

} // namespace ostrellibrary
