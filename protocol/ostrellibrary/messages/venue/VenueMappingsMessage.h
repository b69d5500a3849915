#pragma once

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/values/VenueRecallAction.h"
#include "ostrellibrary/values/VenueRecallMappings.h"

namespace ostrellibrary {

// The venue-table messages that carry venue recall mappings (their payload is the mappings' wire
// form), with read access to them.
template <class Base>
class VenueMappingsMessage : public FieldsMessage<Base, VenueRecallMappings>
{
    using Fields = FieldsMessage<Base, VenueRecallMappings>;

public:
    const VenueRecallMappings& getMappings() const { return this->template field<0>(); }
    unsigned short getNumberOfMappings() const { return static_cast<unsigned short>(getMappings().size()); }
    unsigned char getDataType() const { return getMappings().getRecallDataType(); }

    // The venue recall id and the action count (modulo 256) of a mapping; std::out_of_range past
    // the end.
    void getMappingAt(unsigned short mapping, unsigned short& venueRecallId, unsigned char& actionCount) const
    {
        const auto& item = getMappings().at(mapping);
        venueRecallId = item.getKey();
        actionCount = item.getValueGroups().getCount();
    }
    // A local action of a mapping, for numeric mappings (recall data types 1 and 3) and for named
    // ones (9). A mapping index past the end is std::out_of_range; an action index past the
    // mapping's actions, or the form that does not match the mapping, leaves the outputs as they
    // are.
    void getLocalActionAt(unsigned short mapping, unsigned short action, unsigned short& localRecallId,
                          unsigned char& vdId, unsigned char& localAction) const
    {
        readAction(mapping, action, localRecallId, vdId, localAction);
    }
    void getLocalActionAt(unsigned short mapping, unsigned short action, STRING& localRecallString,
                          unsigned char& vdId, unsigned char& localAction) const
    {
        readAction(mapping, action, localRecallString, vdId, localAction);
    }

protected:
    VenueMappingsMessage(unsigned short messageId, Flags flags, const OstrelAddress& source,
                         const OstrelAddress& destination, const VenueRecallMappings& mappings)
        : Fields(messageId, flags, source, destination, mappings)
    {}
    explicit VenueMappingsMessage(const ByteVector& bytes)
        : Fields(bytes)
    {}

private:
    template <class T>
    void readAction(unsigned short mapping, unsigned short action, T& localRecall, unsigned char& vdId,
                    unsigned char& localAction) const
    {
        const LocalActionList& actions = getMappings().at(mapping).getValueGroups();
        if (action >= actions.getCount()) {
            return;
        }
        if (const auto* found = dynamic_cast<const VenueRecallAction<T>*>(&actions.at(action))) {
            localRecall = found->getLocalRecall();
            vdId = found->getVDId();
            localAction = found->getLocalAction();
        }
    }
};

} // namespace ostrellibrary
