/*
 * Ordering and equality both go through one key function, so a field added to the key or left out
 * of it counts for both.
 */
#include "sarn/core/WireEnd.h"

#include <tuple>

namespace Sarn {

namespace {

auto orderKey(const WireEnd& end)
{
    return std::make_tuple(end.kind, end.portTypes, end.portIndex, end.object, end.daId, end.parameterId,
                           end.index.x, end.index.y);
}

} // namespace

bool operator<(const WireEnd& a, const WireEnd& b)
{
    return orderKey(a) < orderKey(b);
}

bool operator==(const WireEnd& a, const WireEnd& b)
{
    return orderKey(a) == orderKey(b);
}

} // namespace Sarn
