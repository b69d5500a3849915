#pragma once

#include "ostrellibrary/codec/BLOCK.h"

namespace ostrellibrary {

// A block with a 32-bit length on the wire: the byte count, then the bytes.
class BIGBLOCK : public BLOCK
{
public:
    static constexpr std::size_t MaxBytes = 0xFFFFFFFF;

    using BLOCK::BLOCK;
    BIGBLOCK() = default;
    explicit BIGBLOCK(const BLOCK& block)
        : BLOCK(block.getBytes())
    {}

    std::size_t getSize() const override { return 4 + _bytes.size(); }
    void encode(ByteVector& out) const override;
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const override;
    void decode(const ByteVector& bytes, std::size_t& position) override;
};

} // namespace ostrellibrary
