/*
 * Converts Lua stack values to C++ ones, reporting bad numbers as SarnException and leaving the
 * stack height unchanged.
 */
#include "sarn/runtime/LuaArguments.h"

#include "sarn/streams/SarnException.h"

#include <cmath>
#include <cstdio>

namespace Sarn {

bool LuaArguments::isText(lua_State* state, int index)
{
    const int type = lua_type(state, index);
    return type == LUA_TSTRING || type == LUA_TNUMBER;
}

std::string LuaArguments::text(lua_State* state, int index)
{
    std::size_t length = 0;
    // Lua converts a number to a string in the stack slot itself. The explicit length keeps
    // embedded zero bytes.
    const char* bytes = lua_tolstring(state, index, &length);
    return bytes != nullptr ? std::string(bytes, length) : std::string();
}

long long LuaArguments::wholeNumber(lua_State* state, int index, const char* what)
{
    if (!isNumber(state, index)) {
        throw SarnException(std::string(what) + " out of range: not a number");
    }
    const double value = lua_tonumber(state, index);
    // The negated comparison also catches NaN, and the bound of 2^62 keeps the cast within long
    // long. 2.5 is refused; -1 passes and is left to narrowId.
    if (!(std::fabs(value) <= 4611686018427387904.0) || std::floor(value) != value) {
        char shown[64];
        std::snprintf(shown, sizeof shown, "%.14g", value);
        throw SarnException(std::string(what) + " out of range: " + shown);
    }
    return static_cast<long long>(value);
}

int LuaArguments::handle(lua_State* state, int index)
{
    if (!lua_istable(state, index)) {
        return 0;
    }
    lua_pushstring(state, "id");
    // The pushed key shifts relative indices by one: a table at -1 is now at -2.
    lua_rawget(state, index < 0 ? index - 1 : index);
    const double value = lua_type(state, -1) == LUA_TNUMBER ? lua_tonumber(state, -1) : 0.0;
    lua_pop(state, 1);
    return std::fabs(value) < 2147483648.0 ? static_cast<int>(value) : 0;
}

} // namespace Sarn
