#pragma once

#include "sarn/core/IdRange.h"
#include "sarn/runtime/LuaState.h"

#include <cstddef>
#include <string>

namespace Sarn {

// Reading the arguments of a host function without raising Lua errors: type tests and raw reads
// only. Ids are checked against the width of the id they become, so a number that does not fit
// (a VD id of 256, an SV id of 65536, a negative or fractional id) is refused instead of being cut.
class LuaArguments
{
public:
    LuaArguments() = delete;

    // A number, or a string that reads as one.
    static bool isNumber(lua_State* state, int index) { return lua_isnumber(state, index) != 0; }
    // A string or a number (which Lua converts to its text).
    static bool isText(lua_State* state, int index);
    static std::string text(lua_State* state, int index);
    // The argument as an id of type Id; SarnException "<what> out of range: <value>" for a number
    // that is not a whole number that fits, or for no number at all.
    template <typename Id>
    static Id id(lua_State* state, int index, const char* what)
    {
        return narrowId<Id>(wholeNumber(state, index, what), what);
    }
    // The argument as a whole number; the same failure for anything else.
    static long long wholeNumber(lua_State* state, int index, const char* what);
    // Field "id" of the table at index, read raw; 0 when there is none or the argument is no table.
    static int handle(lua_State* state, int index);
};

} // namespace Sarn
