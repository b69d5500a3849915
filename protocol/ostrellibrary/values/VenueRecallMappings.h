#pragma once

#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/values/BaseDataTypeValue.h"
#include "ostrellibrary/values/ValueGroupsCollectionImpl.h"
#include "ostrellibrary/values/ValueGroupsImpl.h"

namespace ostrellibrary {

// The local actions of one venue recall, with a one-byte count.
using LocalActionList = ValueGroupsImpl<BaseDataTypeValue, unsigned char>;

// The venue recall mappings a venue table travels as: per venue recall id its local actions.
// Wire form: mapping count (UWord), recall data type (UByte), then per mapping the venue recall
// id (UWord), the action count (UByte) and the actions: numeric (VenueRecallAction<unsigned
// short>) for recall data types 1 and 3, named (VenueRecallActionString) for 9. Received
// mappings of any other recall data type are not read: the mappings stay empty.
class VenueRecallMappings : public ValueGroupsCollectionImpl<unsigned short, LocalActionList>
{
public:
    explicit VenueRecallMappings(unsigned char recallDataType = UWord)
        : _recallDataType(recallDataType)
    {}

    unsigned char getRecallDataType() const { return _recallDataType; }

    std::size_t getSize() const override { return 1 + ValueGroupsCollectionImpl::getSize(); }
    void encode(ByteVector& out) const override;
    // Reads the mapping count and the recall data type, then the mappings that type has a form for.
    void decode(const ByteVector& bytes, std::size_t& position);

    // Whether mappings of this recall data type carry numeric or named local actions.
    static bool isNumeric(unsigned char recallDataType)
    {
        return recallDataType == 1 || recallDataType == UWord;
    }
    static bool isNamed(unsigned char recallDataType) { return recallDataType == String; }

private:
    unsigned char _recallDataType;
};

} // namespace ostrellibrary
