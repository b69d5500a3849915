#pragma once

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// A node's virtual devices: the request and its answer. Both carry a request text (empty as the
// library sends it).
class GetVDListBase : public OstrelMessage
{
protected:
    using OstrelMessage::OstrelMessage;
};

// Payload: request text (STRING).
class GetVDList final : public FieldsMessage<GetVDListBase, STRING>
{
public:
    GetVDList(const OstrelAddress& source, const OstrelAddress& destination, const STRING& requestText)
        : FieldsMessage(MessageIds::GetVDList, 0, source, destination, requestText)
    {}
    explicit GetVDList(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    const STRING& getRequestText() const { return field<0>(); }
};

// Payload: request text (STRING), then the VD list (UWord count, 3-byte records).
class GetVDListInformation final : public FieldsMessage<GetVDListBase, STRING, VDList>
{
public:
    GetVDListInformation(const OstrelAddress& source, const OstrelAddress& destination,
                         const STRING& requestText, const VDList& vds)
        : FieldsMessage(MessageIds::GetVDList, MessageHeader::InformationFlag, source, destination,
                        requestText, vds)
    {}
    explicit GetVDListInformation(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    const STRING& getRequestText() const { return field<0>(); }
    const VDList& getValueGroups() const { return field<1>(); }
    unsigned short getEntryCount() const { return getValueGroups().getCount(); }
    const VDInfo& getEntryAt(unsigned short index) const { return getValueGroups().at(index); }
};

} // namespace ostrellibrary
