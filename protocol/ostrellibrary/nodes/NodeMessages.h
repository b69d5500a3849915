#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/values/ValueGroupLists.h"

#include <cstdint>
#include <vector>

namespace ostrellibrary {

class OstrelMessage;

// Small helpers the nodes, the node table and their companions share to build and send messages.
namespace NodeMessages {

// Encodes message into bytes. A message that cannot be encoded (a value or list too long for its
// length or count field) is dropped: false, and the reason goes to the trace output.
bool encode(const OstrelMessage& message, ByteVector& bytes);

// The ids first to last, in increasing order, as a list of id records.
SVValueList idRange(unsigned short first, unsigned short last);
// The ids, in order, as a list of id records.
SVValueList idList(const std::vector<unsigned short>& ids);

// The host's IP address with every host bit set by its subnet mask.
std::uint32_t subnetBroadcastAddress(const NetworkInfo& networkInfo);

} // namespace NodeMessages
} // namespace ostrellibrary
