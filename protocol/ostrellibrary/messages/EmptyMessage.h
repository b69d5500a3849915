#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"

namespace ostrellibrary {

// A message without payload: its header says it all. Base is OstrelMessage or a family's
// intermediate class; FormFlags are the header flags its constructor sets.
template <class Base, unsigned short Id, Flags FormFlags = 0>
class EmptyMessage : public FieldsMessage<Base>
{
public:
    EmptyMessage(const OstrelAddress& source, const OstrelAddress& destination)
        : FieldsMessage<Base>(Id, FormFlags, source, destination)
    {}
    explicit EmptyMessage(const ByteVector& bytes)
        : FieldsMessage<Base>(bytes)
    {}
};

} // namespace ostrellibrary
