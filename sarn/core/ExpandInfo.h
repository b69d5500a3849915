#pragma once

namespace Sarn {

// The running offsets of a class-structure expansion, handed down by value: what the state
// variables' (and attributes') ids, the device abstractions' ids and the parameter indices of the
// members below are offset by. The root expansion starts at all zero.
struct ExpandInfo
{
    unsigned sv = 0;
    unsigned da = 0;
    unsigned x = 0;
    unsigned y = 0;
};

} // namespace Sarn
