#include "ostrellibrary/nodes/NodeMessages.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/diagnostics/DebugTrace.h"
#include "ostrellibrary/messages/OstrelMessage.h"

namespace ostrellibrary {
namespace NodeMessages {

bool encode(const OstrelMessage& message, ByteVector& bytes)
{
    try {
        message.encode(bytes);
        return true;
    } catch (const NetworkException&) {
        debugTrace("message 0x%04X not sent\n", static_cast<unsigned>(message.getMessageId()));
        return false;
    }
}

SVValueList idRange(unsigned short first, unsigned short last)
{
    SVValueList ids;
    for (unsigned id = first; id <= last; ++id) {
        ids.emplace<BaseValueGroup>(static_cast<unsigned short>(id));
    }
    return ids;
}

SVValueList idList(const std::vector<unsigned short>& ids)
{
    SVValueList list;
    for (unsigned short id : ids) {
        list.emplace<BaseValueGroup>(id);
    }
    return list;
}

std::uint32_t subnetBroadcastAddress(const NetworkInfo& networkInfo)
{
    return networkInfo.getIpAddress() | ~networkInfo.getSubnetMask();
}

} // namespace NodeMessages
} // namespace ostrellibrary
