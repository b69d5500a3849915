#pragma once

namespace Sarn {

// The channel of an ObjectOutput; it selects the prefix of the printed line.
enum class ObjectOutputType : unsigned
{
    Object = 0, // "Object" id " : " text
    SV = 1,     // "SV    " id " : " text
    CC = 2,     // "CC    " id " : " text
    DSP = 3,    // "DSP   " id " : " text
    XML = 4,    // "XML : " text
    Lua = 5,    // "Lua : " text
    App = 6,    // "App : " text
};

} // namespace Sarn
