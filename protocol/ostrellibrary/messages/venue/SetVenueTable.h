#pragma once

#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/venue/VenueMappingsMessage.h"

namespace ostrellibrary {

// Sends the device a venue table: the venue recall mappings.
class SetVenueTable final : public VenueMappingsMessage<OstrelMessage>
{
public:
    SetVenueTable(const OstrelAddress& source, const OstrelAddress& destination,
                  const VenueRecallMappings& mappings)
        : VenueMappingsMessage(MessageIds::SetVenueTable, 0, source, destination, mappings)
    {}
    explicit SetVenueTable(const ByteVector& bytes)
        : VenueMappingsMessage(bytes)
    {}
};

} // namespace ostrellibrary
