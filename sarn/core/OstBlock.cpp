/*
 * Builds blocks from the raw bytes of strings and buffers, with an empty block for a null text or
 * a count of 0, and prints a block through toString.
 */
#include "sarn/core/OstBlock.h"

#include "sarn/core/OstString.h"
#include "sarn/core/ValueText.h"

#include <cstring>
#include <ostream>

namespace Sarn {

OstBlock OstBlock::fromString(const OstString& text)
{
    return OstBlock(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

OstBlock OstBlock::fromString(const char* text)
{
    if (text == nullptr) {
        return OstBlock();
    }
    // strlen leaves the closing zero out of the block.
    return OstBlock(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

OstBlock OstBlock::fromData(const unsigned char* data, unsigned short count)
{
    if (count == 0) {
        return OstBlock();
    }
    return OstBlock(data, count);
}

std::ostream& operator<<(std::ostream& out, const OstBlock& block)
{
    return out << toString(block);
}

} // namespace Sarn
