#pragma once

#include "ostrellibrary/messages/EmptyMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/venue/VenueMappingsMessage.h"

namespace ostrellibrary {

// The device's venue table: the request (no payload) and its answer (the venue recall mappings).
class GetVenueTableBase : public OstrelMessage
{
protected:
    using OstrelMessage::OstrelMessage;
};

class GetVenueTable final : public FieldsMessage<GetVenueTableBase>
{
public:
    GetVenueTable(const OstrelAddress& source, const OstrelAddress& destination)
        : FieldsMessage(MessageIds::GetVenueTable, 0, source, destination)
    {}
    explicit GetVenueTable(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}
};

class GetVenueTableInformation final : public VenueMappingsMessage<GetVenueTableBase>
{
public:
    GetVenueTableInformation(const OstrelAddress& source, const OstrelAddress& destination,
                             const VenueRecallMappings& mappings)
        : VenueMappingsMessage(MessageIds::GetVenueTable, MessageHeader::InformationFlag, source, destination,
                               mappings)
    {}
    explicit GetVenueTableInformation(const ByteVector& bytes)
        : VenueMappingsMessage(bytes)
    {}
};

} // namespace ostrellibrary
