#include "sarn/runtime/CLuaVirtualMachine.h"

#include "sarn/runtime/CLuaDebugger.h"
#include "sarn/runtime/LuaHostFunction.h"

#include <cstdio>
#include <iostream>

namespace Sarn {

namespace {

// trace(message): "SCRIPT: " + message + " -- at " + the caller's chunk + " line " + its line.
int trace(lua_State* state)
{
    const char* message =
        lua_type(state, 1) == LUA_TSTRING || lua_type(state, 1) == LUA_TNUMBER ? lua_tostring(state, 1) : "";
    lua_Debug where{};
    const char* source = "";
    int line = 0;
    if (lua_getstack(state, 1, &where) != 0 && lua_getinfo(state, "Sl", &where) != 0) {
        source = where.short_src;
        line = where.currentline;
    }
    std::cout << "SCRIPT: " << message << " -- at " << source << " line " << line << std::endl;
    return 0;
}

} // namespace

CLuaVirtualMachine::CLuaVirtualMachine() = default;

CLuaVirtualMachine::~CLuaVirtualMachine()
{
    fDestroyVM();
}

bool CLuaVirtualMachine::fInitialiseVM()
{
    fDestroyVM();
    m_state = luaL_newstate();
    if (m_state == nullptr) {
        return false;
    }
    m_open = true;
    luaL_openlibs(m_state);
    lua_pushcfunction(m_state, luaopen_bit);
    lua_pushstring(m_state, "bit");
    lua_call(m_state, 1, 0);
    lua_register(m_state, "trace", LuaHostFunction::call<trace>);
    lua_atpanic(m_state, vPanic);
    return true;
}

bool CLuaVirtualMachine::fDestroyVM()
{
    if (m_state != nullptr) {
        lua_close(m_state);
    }
    m_state = nullptr;
    m_open = false;
    return true;
}

void CLuaVirtualMachine::tellDebugger(int status)
{
    if (m_debugger != nullptr) {
        m_debugger->vErrorRun(status);
    }
}

bool CLuaVirtualMachine::runLoaded(int loadStatus)
{
    const int status = loadStatus == 0 ? lua_pcall(m_state, 0, LUA_MULTRET, 0) : loadStatus;
    if (status != 0) {
        tellDebugger(status);
        return false;
    }
    return true;
}

bool CLuaVirtualMachine::fRunFile(const char* path)
{
    return m_open && runLoaded(luaL_loadfile(m_state, path));
}

bool CLuaVirtualMachine::fRunBuffer(const unsigned char* text, unsigned long length, const char* chunkName)
{
    return m_open && runLoaded(luaL_loadbuffer(m_state, reinterpret_cast<const char*>(text), length,
                                               chunkName != nullptr ? chunkName : "Temp"));
}

bool CLuaVirtualMachine::fCallFunction(int argumentCount, int resultCount)
{
    if (!m_open || lua_gettop(m_state) < argumentCount + 1 ||
        !lua_isfunction(m_state, -(argumentCount + 1))) {
        return false;
    }
    const int status = lua_pcall(m_state, argumentCount, resultCount, 0);
    if (status != 0) {
        tellDebugger(status);
        return false;
    }
    return true;
}

int CLuaVirtualMachine::vPanic(lua_State*)
{
    return 0;
}

} // namespace Sarn
