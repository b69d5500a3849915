#pragma once

#include "ostrellibrary/values/BaseValueGroup.h"

namespace ostrellibrary {

// An SV id with a 16-bit value (a percentage, passed through unchanged): 4 bytes.
class SVIDValue : public BaseValueGroup
{
public:
    explicit SVIDValue(unsigned short svId = 0, unsigned short value = 0)
        : BaseValueGroup(svId)
        , _value(value)
    {}

    unsigned short getValue() const { return _value; }

    void encode(ByteVector& out) const override
    {
        BaseValueGroup::encode(out);
        writeValue(out, _value);
    }
    void decode(const ByteVector& bytes, std::size_t& position) override
    {
        BaseValueGroup::decode(bytes, position);
        Wire<unsigned short>::read(bytes, position, _value);
    }
    std::size_t getSize() const override { return 4; }
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override
    {
        if (end - data < 4) {
            return nullptr;
        }
        Wire<unsigned short>::store(data, getId());
        Wire<unsigned short>::store(data + 2, _value);
        return data + 4;
    }
    std::unique_ptr<BaseValueGroup> clone() const override { return std::make_unique<SVIDValue>(*this); }

private:
    unsigned short _value;
};

} // namespace ostrellibrary
