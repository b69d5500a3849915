#pragma once

#include "sarn/streams/OstBlock.h"

namespace Sarn {

// A byte block of type BigBlock (code 12): the same content as OstBlock, but a ULong length on a
// stream (up to 4,294,967,295 bytes).
class OstBigBlock : public OstBlock
{
public:
    using OstBlock::OstBlock;

    OstBigBlock() = default;
    OstBigBlock(const OstBigBlock&) = default;
    OstBigBlock(OstBigBlock&&) noexcept = default;
    OstBigBlock& operator=(const OstBigBlock&) = default;
    OstBigBlock& operator=(OstBigBlock&&) noexcept = default;
    ~OstBigBlock() override = default;

    // A copy of count bytes (32-bit count).
    static OstBigBlock fromData(const unsigned char* data, unsigned int count);
};

} // namespace Sarn
