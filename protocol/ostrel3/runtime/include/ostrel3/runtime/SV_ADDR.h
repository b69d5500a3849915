#pragma once

#include <cstdint>

namespace Ostrel3 {

// The address of a node item in the driver's exported interface: an object (folder), a
// parameter (state variable) or an attribute of either.
struct SV_ADDR
{
    enum Kind : std::uint16_t
    {
        AttributeKind = 1,
        ParameterKind = 2,
        ObjectKind = 3
    };

    std::uint16_t node = 0;
    std::uint8_t virtualDevice = 0;
    std::uint8_t reserved = 0;
    std::uint32_t object = 0;
    std::uint16_t stateVariable = 0;
    std::uint16_t attribute = 0;
    std::uint16_t kind = 0;
    std::uint8_t sensor = 0;
    std::uint8_t logic = 0;
    // For an attribute: what it belongs to (ParameterKind or ObjectKind).
    std::uint16_t ownerKind = 0;
};

} // namespace Ostrel3
