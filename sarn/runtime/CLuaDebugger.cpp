#include "sarn/runtime/CLuaDebugger.h"

#include "sarn/runtime/CLuaVirtualMachine.h"
#include "sarn/runtime/LuaState.h"

#include <cstdio>
#include <iostream>

namespace Sarn {

namespace {

void hook(lua_State* state, lua_Debug* event)
{
    switch (event->event) {
    case LUA_HOOKCALL: {
        std::cout << "---- Call Stack ----\n";
        lua_Debug level{};
        for (int i = 0; lua_getstack(state, i, &level) != 0 && lua_getinfo(state, "Snlu", &level) != 0; ++i) {
            char line[512];
            std::snprintf(line, sizeof line, "\tLevel %d : name='%s' (%s), UPs=%d,    LINE %d, SRC='%s'\n", i,
                          level.name != nullptr ? level.name : "", level.namewhat, level.nups,
                          level.linedefined, level.short_src);
            std::cout << line;
        }
        std::cout << "---------------------\n" << std::endl;
        break;
    }
    case LUA_HOOKLINE:
    case LUA_HOOKCOUNT: {
        lua_Debug here{};
        if (lua_getstack(state, 0, &here) != 0 && lua_getinfo(state, "Sl", &here) != 0) {
            std::cout << "exe " << here.short_src << " on line " << here.currentline << std::endl;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

CLuaDebugger::CLuaDebugger(CLuaVirtualMachine& vm)
    : m_vm(vm)
{
    if (vm.fIsOpen()) {
        vm.setDebugger(this);
        lua_sethook(vm.getState(), hook, 0, HOOK_COUNT);
    }
}

CLuaDebugger::~CLuaDebugger()
{
    if (m_vm.fIsOpen()) {
        lua_sethook(m_vm.getState(), hook, 0, HOOK_COUNT);
    }
    if (m_vm.getDebugger() == this) {
        m_vm.setDebugger(nullptr);
    }
}

void CLuaDebugger::vSetHooksFlag(int luaHookMask)
{
    if (m_vm.fIsOpen()) {
        lua_sethook(m_vm.getState(), hook, luaHookMask, HOOK_COUNT);
    }
}

void CLuaDebugger::vErrorRun(int) {}

} // namespace Sarn
