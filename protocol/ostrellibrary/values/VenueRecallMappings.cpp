/*
 * Writes and reads recall mappings whose items share one data type code, sent once between the
 * item count and the items. On reading, that code picks the record class for every local action.
 */
#include "ostrellibrary/values/VenueRecallMappings.h"

#include "ostrellibrary/values/VenueRecallAction.h"

namespace ostrellibrary {

namespace {

template <class T>
PooledRecord<BaseDataTypeValue> readAction(const ByteVector& bytes, std::size_t& position, RecordPool& pool)
{
    auto action = makePooled<BaseDataTypeValue, VenueRecallAction<T>>(pool);
    action->decode(bytes, position);
    return action;
}

} // namespace

void VenueRecallMappings::encode(ByteVector& out) const
{
    // Checked before anything is written, so a refused collection leaves out unchanged; 65536
    // items would otherwise be cast to a count of 0.
    if (_items.size() > MaxCount) {
        throw NetworkExceptionImpl(ErrorText::TooManyEntries);
    }
    writeValue(out, static_cast<unsigned short>(_items.size()));
    writeValue(out, _recallDataType);
    for (const Item& item : _items) {
        item.encode(out);
    }
}

void VenueRecallMappings::decode(const ByteVector& bytes, std::size_t& position)
{
    const auto count = readValue<unsigned short>(bytes, position);
    _recallDataType = readValue<unsigned char>(bytes, position);
    LocalActionList::EntryReader read = nullptr;
    if (isNumeric(_recallDataType)) {
        read = &readAction<unsigned short>;
    } else if (isNamed(_recallDataType)) {
        read = &readAction<STRING>;
    } else {
        // With any other code no items are added, and position stays just after the three header
        // bytes.
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto venueRecallId = readValue<unsigned short>(bytes, position);
        LocalActionList actions;
        actions.decode(bytes, position, read);
        // Moving the list hands over its pool together with the records placed in it.
        _items.emplace_back(venueRecallId, std::move(actions));
    }
}

} // namespace ostrellibrary
