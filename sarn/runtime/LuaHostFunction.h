#pragma once

#include "sarn/runtime/LuaState.h"
#include "sarn/streams/SarnException.h"

#include <exception>

namespace Sarn {

// The frame of every host function registered in the Lua state. Lua raises its errors with a
// long jump, which must never pass over a C++ frame, and a C++ exception must never pass over
// Lua's C frames. So a body reads its arguments with calls that cannot raise (type tests, raw
// table reads; apart from running out of memory) and does its work in C++; here a framework
// failure is written as "Open architecture exception! " and its message and gives no results,
// and any other exception becomes a Lua error with the exception's text, raised only after every
// C++ frame of the call has been left.
class LuaHostFunction
{
public:
    LuaHostFunction() = delete;

    template <int (*Body)(lua_State*)>
    static int call(lua_State* state)
    {
        const int top = lua_gettop(state);
        int results = 0;
        bool failed = false;
        try {
            results = Body(state);
        } catch (const SarnException& e) {
            lua_settop(state, top);
            report(e);
        } catch (const std::exception& e) {
            lua_settop(state, top);
            keepFailure(e.what());
            failed = true;
        } catch (...) {
            lua_settop(state, top);
            keepFailure("unknown failure in a host function");
            failed = true;
        }
        if (failed) {
            lua_pushstring(state, keptFailure());
            return lua_error(state);
        }
        return results;
    }

    // "Open architecture exception! " and the message, on standard output.
    static void report(const SarnException& e);

private:
    static void keepFailure(const char* text) noexcept;
    static const char* keptFailure() noexcept;
};

} // namespace Sarn
