#include "sarn/streams/OstBigBlock.h"

namespace Sarn {

OstBigBlock OstBigBlock::fromData(const unsigned char* data, unsigned int count)
{
    if (count == 0) {
        return OstBigBlock();
    }
    return OstBigBlock(data, count);
}

} // namespace Sarn
