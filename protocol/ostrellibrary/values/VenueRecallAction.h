#pragma once

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/values/BaseDataTypeValue.h"
#include "ostrellibrary/values/WireFields.h"

namespace ostrellibrary {

// One local action of a venue recall mapping: the local recall (a number, T = unsigned short, or
// a name, T = STRING), the VD that performs it (UByte) and the local action code (UByte).
template <class T>
class VenueRecallAction : public BaseDataTypeValue
{
public:
    explicit VenueRecallAction(T localRecall = T(), unsigned char vdId = 0, unsigned char localAction = 0)
        : _fields{{std::move(localRecall), vdId, localAction}}
    {}

    const T& getLocalRecall() const { return std::get<0>(_fields.values); }
    unsigned char getVDId() const { return std::get<1>(_fields.values); }
    unsigned char getLocalAction() const { return std::get<2>(_fields.values); }

    void encode(ByteVector& out) const override { _fields.encode(out); }
    void decode(const ByteVector& bytes, std::size_t& position) override { _fields.decode(bytes, position); }
    std::size_t getSize() const override { return _fields.getSize(); }
    std::unique_ptr<BaseDataTypeValue> clone() const override
    {
        return std::make_unique<VenueRecallAction>(*this);
    }

private:
    WireFields<T, unsigned char, unsigned char> _fields;
};

// A local action that names its local recall by text.
using VenueRecallActionString = VenueRecallAction<STRING>;

} // namespace ostrellibrary
