#pragma once

#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/values/ValueGroup.h"

#include <memory>

namespace ostrellibrary {

// A record that starts with a 16-bit id (an SV id or an attribute id). On its own it is the id
// alone, 2 bytes: the form in which requests list the ids they ask about. Lists of such records
// are polymorphic and may mix the derived records, each of which writes itself whole in encode
// and in writeTo.
class BaseValueGroup : public ValueGroup
{
public:
    explicit BaseValueGroup(unsigned short id = 0)
        : _id(id)
    {}

    unsigned short getId() const { return _id; }

    void encode(ByteVector& out) const override { writeValue(out, _id); }
    // Reads the id only.
    void decode(const ByteVector& bytes, std::size_t& position) override
    {
        Wire<unsigned short>::read(bytes, position, _id);
    }
    std::size_t getSize() const override { return 2; }
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override
    {
        return Wire<unsigned short>::writeTo(data, end, _id);
    }

    virtual std::unique_ptr<BaseValueGroup> clone() const { return std::make_unique<BaseValueGroup>(*this); }
    // The data type code of the typed value the record carries; 0 for records without one.
    virtual unsigned char getDataType() const { return 0; }

private:
    unsigned short _id;
};

} // namespace ostrellibrary
