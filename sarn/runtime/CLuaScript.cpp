#include "sarn/runtime/CLuaScript.h"

#include "sarn/runtime/CLuaVirtualMachine.h"
#include "sarn/runtime/LuaState.h"

namespace Sarn {

CLuaScript::CLuaScript(CLuaVirtualMachine& vm)
    : m_vm(vm)
{}

CLuaScript::~CLuaScript() = default;

bool CLuaScript::fCompileBuffer(const unsigned char* text, unsigned long length, const char* chunkName)
{
    return m_vm.fRunBuffer(text, length, chunkName);
}

bool CLuaScript::fCompileFile(const char* path)
{
    return m_vm.fRunFile(path);
}

void CLuaScript::pushTalvoField(const char* name)
{
    lua_State* state = m_vm.getState();
    lua_pushstring(state, "Talvo");
    lua_rawget(state, LUA_GLOBALSINDEX);
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_pushnil(state);
        return;
    }
    lua_pushstring(state, name);
    lua_rawget(state, -2);
    lua_remove(state, -2);
}

bool CLuaScript::fSelectScriptFunction(const char* name)
{
    if (!m_vm.fIsOpen()) {
        return false;
    }
    pushTalvoField(name);
    if (!lua_isfunction(m_vm.getState(), -1)) {
        lua_pop(m_vm.getState(), 1);
        return false;
    }
    m_argumentCount = 0;
    m_selectedFunction = name;
    return true;
}

bool CLuaScript::fScriptHasFunction(const char* name)
{
    if (!m_vm.fIsOpen()) {
        return false;
    }
    pushTalvoField(name);
    const bool found = lua_isfunction(m_vm.getState(), -1);
    lua_pop(m_vm.getState(), 1);
    return found;
}

void CLuaScript::vAddParam(const char* text)
{
    if (m_vm.fIsOpen()) {
        lua_pushstring(m_vm.getState(), text);
        ++m_argumentCount;
    }
}

void CLuaScript::vAddParam(int number)
{
    vAddParam(static_cast<double>(number));
}

void CLuaScript::vAddParam(double number)
{
    if (m_vm.fIsOpen()) {
        lua_pushnumber(m_vm.getState(), number);
        ++m_argumentCount;
    }
}

bool CLuaScript::fGo(int resultCount)
{
    // A call may run this script again (a change that changes another value); the selection is
    // taken over here so the nested use starts afresh.
    const char* selected = m_selectedFunction;
    const int argumentCount = m_argumentCount;
    m_selectedFunction = nullptr;
    m_argumentCount = 0;
    if (selected == nullptr) {
        return false;
    }
    const bool ok = m_vm.fCallFunction(argumentCount, resultCount);
    if (!m_vm.fIsOpen()) {
        return false;
    }
    lua_State* state = m_vm.getState();
    if (ok && resultCount > 0) {
        vHandleReturns(m_vm, selected);
        lua_pop(state, resultCount);
    } else if (!ok) {
        lua_pop(state, 1);
    }
    return ok;
}

} // namespace Sarn
