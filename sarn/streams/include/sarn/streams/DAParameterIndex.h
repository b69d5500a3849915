#pragma once

namespace Sarn {

class OstStream;

// The (x, y) index of one element of a device-abstraction parameter of width x height elements.
struct DAParameterIndex
{
    unsigned int x = 0;
    unsigned int y = 0;

    DAParameterIndex() = default;
    DAParameterIndex(unsigned int xIndex, unsigned int yIndex)
        : x(xIndex)
        , y(yIndex)
    {}
};

inline bool operator==(const DAParameterIndex& a, const DAParameterIndex& b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const DAParameterIndex& a, const DAParameterIndex& b)
{
    return !(a == b);
}

// Stream form: ULong x, then ULong y.
OstStream& operator<<(OstStream& stream, const DAParameterIndex& index);
OstStream& operator>>(OstStream& stream, DAParameterIndex& index);

} // namespace Sarn
