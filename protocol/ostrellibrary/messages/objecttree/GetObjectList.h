#pragma once

#include "ostrellibrary/messages/EmptyMessage.h"
#include "ostrellibrary/messages/ListMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// The objects of the addressed VD: the request (no payload) and its answer.
class GetObjectListBase : public OstrelMessage
{
protected:
    using OstrelMessage::OstrelMessage;
};

class GetObjectList final : public EmptyMessage<GetObjectListBase, MessageIds::GetObjectList>
{
public:
    using EmptyMessage::EmptyMessage;
};

// Payload: the object list (UWord count, 6-byte ObjectListInfo records).
class GetObjectListInformation final : public ListMessage<GetObjectListBase, MessageIds::GetObjectList,
                                                          MessageHeader::InformationFlag, ObjectList>
{
public:
    using ListMessage::ListMessage;
};

} // namespace ostrellibrary
