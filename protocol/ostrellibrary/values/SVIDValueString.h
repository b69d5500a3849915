#pragma once

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/values/BaseValueGroup.h"

namespace ostrellibrary {

// An SV id with a text (a value string): 2 bytes and the text's wire form.
class SVIDValueString : public BaseValueGroup
{
public:
    explicit SVIDValueString(unsigned short svId = 0, const STRING& text = {})
        : BaseValueGroup(svId)
        , _text(text)
    {}

    const STRING& getText() const { return _text; }

    void encode(ByteVector& out) const override
    {
        BaseValueGroup::encode(out);
        _text.encode(out);
    }
    void decode(const ByteVector& bytes, std::size_t& position) override
    {
        BaseValueGroup::decode(bytes, position);
        _text.decode(bytes, position);
    }
    std::size_t getSize() const override { return 2 + _text.getSize(); }
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override
    {
        data = BaseValueGroup::writeTo(data, end);
        return data != nullptr ? _text.writeTo(data, end) : nullptr;
    }
    std::unique_ptr<BaseValueGroup> clone() const override
    {
        return std::make_unique<SVIDValueString>(*this);
    }

private:
    STRING _text;
};

} // namespace ostrellibrary
