#pragma once

#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/values/ValueGroup.h"

#include <cstring>
#include <memory>

namespace ostrellibrary {

// A record that starts with a 16-bit id (an SV id or an attribute id). On its own it is the id
// alone, 2 bytes: the form in which requests list the ids they ask about. Lists of such records
// are polymorphic and may mix the derived records, each of which writes itself whole in encode
// and in writeTo.
class BaseValueGroup : public ValueGroup
{
public:
    // The largest fixed wire form a record keeps whole: id, code and an 8-byte value.
    static constexpr std::size_t LargestFixedWireSize = 11;

    explicit BaseValueGroup(unsigned short id = 0)
        : _id(id)
    {}

    unsigned short getId() const { return _id; }

    // The whole wire form of a record that keeps it (a typed number: id, code and value, which
    // never change but for the id a decode reads), for lists to copy in one go; a size of 0 for
    // the records that write themselves. The form is LargestFixedWireSize bytes long, its size
    // bytes first.
    std::size_t getFixedWireSize() const { return _fixedSize; }
    const unsigned char* getFixedWireForm() const { return _fixed; }

    void encode(ByteVector& out) const override { writeValue(out, _id); }
    // Reads the id only.
    void decode(const ByteVector& bytes, std::size_t& position) override
    {
        Wire<unsigned short>::read(bytes, position, _id);
        Wire<unsigned short>::store(_fixed, _id);
    }
    std::size_t getSize() const override { return 2; }
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override
    {
        return Wire<unsigned short>::writeTo(data, end, _id);
    }

    virtual std::unique_ptr<BaseValueGroup> clone() const { return std::make_unique<BaseValueGroup>(*this); }
    // The data type code of the typed value the record carries; 0 for records without one.
    virtual unsigned char getDataType() const { return 0; }

protected:
    // Keeps the record's whole wire form: the id, then code and the width bytes of value.
    void keepFixedWireForm(unsigned char dataType, const unsigned char* value, std::size_t width)
    {
        Wire<unsigned short>::store(_fixed, _id);
        _fixed[2] = dataType;
        std::memcpy(_fixed + 3, value, width);
        _fixedSize = static_cast<unsigned char>(3 + width);
    }

private:
    unsigned short _id;
    unsigned char _fixedSize = 0;
    unsigned char _fixed[LargestFixedWireSize] = {};
};

} // namespace ostrellibrary
