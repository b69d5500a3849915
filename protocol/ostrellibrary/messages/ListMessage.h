#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"

namespace ostrellibrary {

// A message whose payload is one list of records that read themselves (a count, then the
// records). Base is OstrelMessage or a family's intermediate class; FormFlags are the header flags
// its constructor sets.
template <class Base, unsigned short Id, Flags FormFlags, class List>
class ListMessage : public FieldsMessage<Base, List>
{
public:
    ListMessage(const OstrelAddress& source, const OstrelAddress& destination, const List& entries)
        : FieldsMessage<Base, List>(Id, FormFlags, source, destination, entries)
    {}
    explicit ListMessage(const ByteVector& bytes)
        : FieldsMessage<Base, List>(bytes)
    {}

    const List& getValueGroups() const { return this->template field<0>(); }
    // The number of records, modulo 65536.
    unsigned short getEntryCount() const { return getValueGroups().getCount(); }
    // The record at index; std::out_of_range past the end.
    const typename List::value_type& getEntryAt(unsigned short index) const
    {
        return getValueGroups().at(index);
    }
};

} // namespace ostrellibrary
