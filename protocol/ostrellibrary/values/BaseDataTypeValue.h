#pragma once

#include "ostrellibrary/values/ValueGroup.h"

#include <memory>

namespace ostrellibrary {

// A record of the venue and store family (local actions of a venue recall, store identifiers).
// The base itself is empty: it writes and reads nothing and has size 0.
class BaseDataTypeValue : public ValueGroup
{
public:
    void encode(ByteVector&) const override {}
    void decode(const ByteVector&, std::size_t&) override {}
    std::size_t getSize() const override { return 0; }
    virtual std::unique_ptr<BaseDataTypeValue> clone() const
    {
        return std::make_unique<BaseDataTypeValue>(*this);
    }
};

} // namespace ostrellibrary
