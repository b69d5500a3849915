/*
 * Holds one shared, default-constructed InternalAddress, made on the first call.
 */
#include "sarn/core/DefaultInternalAddress.h"

namespace Sarn {

const InternalAddress& defaultInternalAddress()
{
    static const InternalAddress address;
    return address;
}

} // namespace Sarn
