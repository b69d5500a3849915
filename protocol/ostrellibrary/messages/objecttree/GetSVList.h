#pragma once

#include "ostrellibrary/messages/EmptyMessage.h"
#include "ostrellibrary/messages/ListMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// The state variables of the addressed object: the request (no payload) and its answer.
class GetSVListBase : public OstrelMessage
{
protected:
    using OstrelMessage::OstrelMessage;
};

class GetSVList final : public EmptyMessage<GetSVListBase, MessageIds::GetSVList>
{
public:
    using EmptyMessage::EmptyMessage;
};

// Payload: the SV list (UWord count, 4-byte SVListInfo records).
class GetSVListInformation final
    : public ListMessage<GetSVListBase, MessageIds::GetSVList, MessageHeader::InformationFlag, SVList>
{
public:
    using ListMessage::ListMessage;
};

} // namespace ostrellibrary
