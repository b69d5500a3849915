#pragma once

#include "ostrellibrary/messages/EmptyMessage.h"
#include "ostrellibrary/messages/ListMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// The contents of the device's event log: the request and its answer.
class RequestEventLogBase : public OstrelMessage
{
protected:
    using OstrelMessage::OstrelMessage;
};

// No payload; built with header flag 0x0001.
class RequestEventLog final
    : public EmptyMessage<RequestEventLogBase, MessageIds::RequestEventLog, MessageHeader::RequestMarkerFlag>
{
public:
    using EmptyMessage::EmptyMessage;
};

// Payload: event count (UWord), then the EventLogInfo records.
class RequestEventLogInformation final : public ListMessage<RequestEventLogBase, MessageIds::RequestEventLog,
                                                            MessageHeader::InformationFlag, EventLogList>
{
public:
    using ListMessage::ListMessage;
};

} // namespace ostrellibrary
