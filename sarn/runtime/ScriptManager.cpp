/*
 * Runs the process's Lua state and links C++ objects to their Lua counterparts by number. startup
 * opens the state, registers the host functions and runs the global script, which builds the Talvo
 * table the other methods work through. Object events travel to Lua through callTalvo, with
 * handles standing for objects; expressions travel through runExpression, which calls back into
 * LuaGetVariable for names. The current node and context are stored in Talvo as light user data,
 * where the static host functions find them. Before the state is open, Lua calls and evaluations
 * do nothing.
 */
#include "sarn/runtime/ScriptManager.h"

#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/ScriptVariableContext.h"
#include "sarn/runtime/CLuaDebugger.h"
#include "sarn/runtime/LuaArguments.h"
#include "sarn/runtime/LuaHostFunction.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/ObjectScript.h"
#include "sarn/runtime/VD.h"
#include "sarn/streams/SarnException.h"

#include <climits>
#include <cstdio>
#include <iostream>

namespace Sarn {

namespace {

// Lua calls this for an error raised outside any protected call. When it returns, Lua ends the
// process.
int luaPanic(lua_State*)
{
    return 0;
}

} // namespace

// The script copies the C functions into metatables and locals while it runs, so they must be
// registered beforehand. A free name in an expression is tried as a context variable, then in bit,
// in math and last among the globals; a variable holding 0 still wins, as only nil and false count
// as missing in Lua. Instances of a scripted class look up methods in their class table and then
// in ObjectMetatable. Adding a class id twice keeps the first table and returns nothing.
const char* const ScriptManager::_global_script = R"LUA(
Talvo = {}
Talvo.NumObjectClasses = 0
Talvo.NumDeviceAbstractionClasses = 0
Talvo.NumObjects = 0
Talvo.NumDeviceAbstractions = 0

do
    local G, bitlib, mathlib, getVariable = _G, bit, math, CgetVariable
    Talvo.ExpressionEnvironmentMt = { _G = G }
    Talvo.ExpressionEnvironmentMt.__index = function(t, k)
        local v = getVariable(k)
        if v then return v end
        v = bitlib[k]
        if v then return v end
        v = mathlib[k]
        if v then return v end
        return G[k]
    end
    Talvo.ExpressionEnvironment = setmetatable({}, Talvo.ExpressionEnvironmentMt)
end

function Talvo.Print(...)
    local parts = {}
    for i = 1, select('#', ...) do
        local a = select(i, ...)
        if a == nil then break end
        parts[#parts + 1] = tostring(a)
    end
    Cprint(table.concat(parts))
end
print = Talvo.Print

Talvo.ObjectMetatable = {
    setSv = CsetSv, enableSv = CenableSv, getSv = CgetSv, setParameter = CsetParameter,
    getParameter = CgetParameter, startSensorRead = CstartSensorRead, bind = Cbind,
}
Talvo.ObjectMetatable.__index = Talvo.ObjectMetatable

Talvo.DeviceAbstractionMetatable = {
    get = CgetParameter, createByteControl = CcreateByteControl,
    createFloatControl = CcreateFloatControl, setFloatCoeff = CsetFloatCoeff,
}
Talvo.DeviceAbstractionMetatable.__index = Talvo.DeviceAbstractionMetatable

Talvo.ObjectClasses = {}
Talvo.DeviceAbstractionClasses = {}

function Talvo.AddObjectClass(classID)
    if Talvo.ObjectClasses[classID] == nil then
        local class = setmetatable({}, Talvo.ObjectMetatable)
        class.__index = class
        Talvo.ObjectClasses[classID] = class
        Talvo.NumObjectClasses = Talvo.NumObjectClasses + 1
        return class
    end
end

function Talvo.AddDeviceAbstractionClass(classID)
    if Talvo.DeviceAbstractionClasses[classID] == nil then
        local class = setmetatable({}, Talvo.DeviceAbstractionMetatable)
        class.__index = class
        Talvo.DeviceAbstractionClasses[classID] = class
        Talvo.NumDeviceAbstractionClasses = Talvo.NumDeviceAbstractionClasses + 1
        return class
    end
end

Talvo.ObjectInstances = {}
Talvo.DeviceAbstractionInstances = {}

function Talvo.AddObject(classID, objectID)
    local object = setmetatable({ id = objectID, events = {} }, Talvo.ObjectMetatable)
    Talvo.ObjectInstances[objectID] = object
    Talvo.NumObjects = Talvo.NumObjects + 1
    return object
end

function Talvo.AddScriptedObject(classID, objectID)
    local object = setmetatable({ id = objectID, events = {} }, Talvo.ObjectClasses[classID])
    Talvo.ObjectInstances[objectID] = object
    Talvo.NumObjects = Talvo.NumObjects + 1
    return object
end

function Talvo.RemoveObject(objectID)
    Talvo.ObjectInstances[objectID] = nil
    Talvo.NumObjects = Talvo.NumObjects - 1
end

function Talvo.AddScriptedDeviceAbstraction(classID, ccID)
    local da = setmetatable({ id = ccID }, Talvo.DeviceAbstractionClasses[classID])
    Talvo.DeviceAbstractionInstances[ccID] = da
    Talvo.NumDeviceAbstractions = Talvo.NumDeviceAbstractions + 1
    return da
end

function Talvo.RemoveScriptedDeviceAbstraction(ccID)
    Talvo.DeviceAbstractionInstances[ccID] = nil
    Talvo.NumDeviceAbstractions = Talvo.NumDeviceAbstractions - 1
end

function Talvo.CallObjectInit(objectId)
    Talvo.ObjectInstances[objectId]:init()
end

function Talvo.CallObjectOnSvChange(objectId, sv, value)
    Talvo.ObjectInstances[objectId]:onSvChange(sv, value)
end

function Talvo.CallObjectValidateSvChange(objectId, sv, value)
    return Talvo.ObjectInstances[objectId]:validateSvChange(sv, value)
end

function Talvo.CallObjectOnParameterChange(objectId, da, parameter, indexx, indexy, value)
    Talvo.ObjectInstances[objectId]:onParameterChange(da, parameter, indexx, indexy, value)
end

function Talvo.GetObjectFunctions(classId)
    local class = Talvo.ObjectClasses[classId]
    return class.init, class.validateSvChange, class.onSvChange, class.onParameterChange
end

function Talvo.CallDeviceAbstractionInit(daId)
    Talvo.DeviceAbstractionInstances[daId]:init()
end

function Talvo.CallDeviceAbstractionCalculate(daId)
    Talvo.DeviceAbstractionInstances[daId]:calculate()
end

function Talvo.Find(vd, object)
    local handle = CfindPO(vd, object)
    if handle then
        return Talvo.ObjectInstances[handle] or Talvo.AddObject(nil, handle)
    end
end

function Talvo.TriggerEvents(object, sv)
    local instance = Talvo.ObjectInstances[object]
    if instance and instance.events[sv] then
        for _, handler in pairs(instance.events[sv]) do
            handler(instance, sv)
        end
    end
end

function Talvo.AddEvent(object, sv, event)
    object.events[sv] = object.events[sv] or {}
    local list = object.events[sv]
    for _, handler in ipairs(list) do
        if handler == event then
            print("Duplicate event")
            return
        end
    end
    print("Event inserted")
    list[#list + 1] = event
end

function Talvo.RemoveEvent(object, sv, event)
    local list = object.events[sv]
    for i, handler in ipairs(list) do
        if handler == event then
            table.remove(list, i)
            print("Event removed")
            return
        end
    end
end
)LUA";

ScriptManager::ScriptManager()
{
    install(this);
}

ScriptManager::~ScriptManager()
{
    // Uninstalled first, so the object model no longer has this interpreter as its current one
    // while the parts below go away.
    install(nullptr);
    // The debugger was built on m_vm, so it goes before the VM is destroyed.
    m_debugger.reset();
    m_vm.fDestroyVM();
    m_objects.clear();
    m_handles.clear();
}

ScriptManager* ScriptManager::getScriptManager()
{
    static ScriptManager manager;
    return &manager;
}

void ScriptManager::startup()
{
    // On failure no host function is registered and the global script does not run.
    if (!m_vm.fInitialiseVM()) {
        return;
    }
    lua_State* state = m_vm.getState();
    lua_atpanic(state, luaPanic);
    // A repeated startup keeps the debugger made by the first one.
    if (!m_debugger) {
        m_debugger = std::make_unique<CLuaDebugger>(m_vm);
    }
    // These names must exist before the global script runs: it stores their values in its tables,
    // and a function registered later would be nil there.
    lua_register(state, "CsetSv", LuaHostFunction::call<ObjectScript::LuaSetSV>);
    lua_register(state, "CenableSv", LuaHostFunction::call<ObjectScript::LuaEnableSV>);
    lua_register(state, "CgetSv", LuaHostFunction::call<ObjectScript::LuaGetSV>);
    lua_register(state, "CsetParameter", LuaHostFunction::call<ObjectScript::LuaSetParameter>);
    lua_register(state, "CgetParameter", LuaHostFunction::call<ObjectScript::LuaGetParameter>);
    lua_register(state, "CstartSensorRead", LuaHostFunction::call<ObjectScript::LuaStartSensorParameterRead>);
    lua_register(state, "Cbind", LuaHostFunction::call<ObjectScript::LuaBind>);
    lua_register(state, "CfindPO", LuaHostFunction::call<LuaFindPO>);
    lua_register(state, "CgetVariable", LuaHostFunction::call<LuaGetVariable>);
    lua_register(state, "Cprint", LuaHostFunction::call<LuaPrint>);

    const std::string script = _global_script;
    if (m_vm.fRunBuffer(reinterpret_cast<const unsigned char*>(script.data()), script.size(),
                        "GlobalScript.lua")) {
        std::cout << "Global script compiled ok! " << std::endl;
    }
    // Drops whatever the run left on the stack.
    lua_settop(state, 0);
    // Has to follow the script, which creates the table this writes to. With a null node CfindPO
    // returns nothing until a real node is set.
    setNode(nullptr);
}

void ScriptManager::shutdown() {}

OstObject* ScriptManager::findObject(int handle) const
{
    const auto found = m_objects.find(handle);
    return found == m_objects.end() ? nullptr : found->second;
}

int ScriptManager::handleOf(OstObject* object)
{
    const auto found = m_handles.find(object);
    if (found != m_handles.end()) {
        return found->second;
    }
    // The next free number; handles are never derived from addresses.
    do {
        // Counts up from 1 and wraps from INT_MAX back to 1, so 0 is never handed out. The loop
        // skips handles still in use: after INT_MAX, with 1 and 2 taken, the next handle is 3.
        m_lastHandle = m_lastHandle == INT_MAX ? 1 : m_lastHandle + 1;
    } while (m_objects.count(m_lastHandle) != 0);
    // The two maps mirror each other and must change together, since lookups go both from handle
    // to object and from object to handle.
    m_objects[m_lastHandle] = object;
    m_handles[object] = m_lastHandle;
    return m_lastHandle;
}

void ScriptManager::callTalvo(const char* name, std::initializer_list<double> arguments)
{
    if (!m_vm.fIsOpen()) {
        return;
    }
    lua_State* state = m_vm.getState();
    // The stack height is saved so that every path below, including a missing table or function,
    // can end with the same cleanup.
    const int top = lua_gettop(state);
    lua_pushstring(state, "Talvo");
    lua_rawget(state, LUA_GLOBALSINDEX);
    if (lua_istable(state, -1)) {
        lua_pushstring(state, name);
        lua_rawget(state, -2);
        if (lua_isfunction(state, -1)) {
            // Pushed left to right above the function, so the list order is the parameter order on
            // the Lua side.
            for (double argument : arguments) {
                lua_pushnumber(state, argument);
            }
            m_vm.fCallFunction(static_cast<int>(arguments.size()), 0);
        }
    }
    // Removes the Talvo table and anything a failed lookup or call left behind.
    lua_settop(state, top);
}

void ScriptManager::objectCreated(OstObject* object, bool scripted)
{
    const int handle = handleOf(object);
    // The handle becomes the objectID in Lua. For a scripted object the class table should already
    // be in Talvo.ObjectClasses; without it setmetatable receives nil and the object gets no
    // methods.
    callTalvo(scripted ? "AddScriptedObject" : "AddObject",
              {static_cast<double>(object->getClassId()), static_cast<double>(handle)});
}

void ScriptManager::objectDestroyed(OstObject* object)
{
    const auto found = m_handles.find(object);
    // An object that never received a handle has nothing to remove on either side.
    if (found == m_handles.end()) {
        return;
    }
    // Copied out because erasing the entry invalidates the iterator. Both maps are cleared before
    // the Lua call, so the handle no longer resolves while RemoveObject runs.
    const int handle = found->second;
    m_handles.erase(found);
    m_objects.erase(handle);
    callTalvo("RemoveObject", {static_cast<double>(handle)});
}

void ScriptManager::onSvChange(VD*, OstObject* object, SVBase* sv, const GlobalAddress&)
{
    // Looks the object up with find and not handleOf, so a value change never hands out a handle
    // to an unregistered object.
    const auto found = m_handles.find(object);
    if (sv->isSensor() || found == m_handles.end()) {
        return;
    }
    // TriggerEvents runs the handlers stored under this SV id; an object without handlers for it
    // is passed over.
    callTalvo("TriggerEvents", {static_cast<double>(found->second), static_cast<double>(sv->getId())});
}

void ScriptManager::setTalvoPointer(const char* key, void* pointer)
{
    // With a closed VM the pointer is dropped, not kept for a later startup.
    if (!m_vm.fIsOpen()) {
        return;
    }
    lua_State* state = m_vm.getState();
    lua_pushstring(state, "Talvo");
    lua_rawget(state, LUA_GLOBALSINDEX);
    if (lua_istable(state, -1)) {
        lua_pushstring(state, key);
        lua_pushlightuserdata(state, pointer);
        // The table lies below the key and the value, hence -3. The call pops both, which leaves
        // one entry for the final pop whether or not Talvo was a table.
        lua_rawset(state, -3);
    }
    lua_pop(state, 1);
}

// Yields null when Talvo or the key is missing or the value is not a light user datum. The stack
// ends as it began, so a host function can call this before reading its arguments.
void* ScriptManager::getTalvoPointer(lua_State* state, const char* key)
{
    lua_pushstring(state, "Talvo");
    lua_rawget(state, LUA_GLOBALSINDEX);
    void* pointer = nullptr;
    if (lua_istable(state, -1)) {
        lua_pushstring(state, key);
        lua_rawget(state, -2);
        pointer = lua_islightuserdata(state, -1) ? lua_touserdata(state, -1) : nullptr;
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return pointer;
}

void ScriptManager::setNode(Node* node)
{
    setTalvoPointer("__node__", node);
}

Node* ScriptManager::getNode(lua_State* state)
{
    return static_cast<Node*>(getTalvoPointer(state, "__node__"));
}

void ScriptManager::setContext(ScriptVariableContext* context)
{
    setTalvoPointer("__context__", context);
}

ScriptVariableContext* ScriptManager::getContext(lua_State* state)
{
    return static_cast<ScriptVariableContext*>(getTalvoPointer(state, "__context__"));
}

// --- expressions ------------------------------------------------------------------------------

template <typename Read>
void ScriptManager::runExpression(const OstString& text, bool parenthesised, ScriptVariableContext* context,
                                  Read read)
{
    if (!m_vm.fIsOpen()) {
        return;
    }
    lua_State* state = m_vm.getState();
    // One small collection step per evaluation spreads the garbage collector's work over many
    // calls.
    lua_gc(state, LUA_GCSTEP, 1);
    const int top = lua_gettop(state);
    // Must be set before the run, because CgetVariable looks names up while the chunk executes.
    setContext(context);
    // The first statement switches the chunk's own environment, so names in the expression resolve
    // through Talvo.ExpressionEnvironment. Parentheses cut a call to exactly one value: if f
    // returns 1 and 2, "return (f())" leaves 1, while "return f()" leaves both and the reader sees
    // 2 on top.
    const std::string chunk = "setfenv(1, Talvo.ExpressionEnvironment)\n" +
                              (parenthesised ? "return (" + text + ")" : "return " + text);
    // The reader runs only if the chunk succeeded and left a value; otherwise the caller's preset
    // results stay as they are.
    if (m_vm.fRunBuffer(reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size(), nullptr) &&
        lua_gettop(state) > top) {
        read(state);
    }
    lua_settop(state, top);
}

double ScriptManager::evaluate(const OstString& text, ScriptVariableContext* context, double defaultValue)
{
    double result = defaultValue;
    runExpression(text, false, context, [&result](lua_State* state) {
        // Booleans are tested first because lua_isnumber rejects them: "3 > 2" gives 1.0.
        // lua_isnumber also accepts numeric strings, so a result of "12" gives 12.0, while nil or
        // a table keeps the default.
        if (lua_isboolean(state, -1)) {
            result = lua_toboolean(state, -1) != 0 ? 1.0 : 0.0;
        } else if (lua_isnumber(state, -1)) {
            result = lua_tonumber(state, -1);
        }
    });
    return result;
}

// A failed run, or a result that is neither boolean nor text, leaves out untouched, so the caller
// should fill it with a fallback first.
void ScriptManager::evaluate(const OstString& text, ScriptVariableContext* context, OstString& out)
{
    runExpression(text, true, context, [&out](lua_State* state) {
        if (lua_isboolean(state, -1)) {
            out = lua_toboolean(state, -1) != 0 ? "1" : "0";
        } else if (LuaArguments::isText(state, -1)) {
            out = LuaArguments::text(state, -1);
        }
    });
}

bool ScriptManager::evaluate(const OstString& text, ScriptVariableContext* context, OstString& out,
                             double& number)
{
    bool isNumber = false;
    runExpression(text, true, context, [&](lua_State* state) {
        // Switches on the exact type, without Lua's conversion between strings and numbers: the
        // string "12" goes to out and returns false, the number 12 goes to number and returns
        // true. False is also the answer for nil or a failed run, and then both outputs are
        // unchanged.
        switch (lua_type(state, -1)) {
        case LUA_TSTRING:
            out = LuaArguments::text(state, -1);
            break;
        case LUA_TNUMBER:
            number = lua_tonumber(state, -1);
            isNumber = true;
            break;
        case LUA_TBOOLEAN:
            number = lua_toboolean(state, -1) != 0 ? 1.0 : 0.0;
            isNumber = true;
            break;
        default:
            break;
        }
    });
    return isNumber;
}

double ScriptManager::evaluate(const OstString& text, double defaultValue)
{
    // Without a context CgetVariable finds nothing, so names resolve only to bit, math and the
    // globals.
    return evaluate(text, nullptr, defaultValue);
}

// --- host functions ---------------------------------------------------------------------------

int ScriptManager::LuaFindPO(lua_State* state)
{
    Node* node = getNode(state);
    // Returning no results gives nil in Lua, which makes Talvo.Find return nothing as well.
    if (node == nullptr) {
        return 0;
    }
    const auto vdId = LuaArguments::id<unsigned char>(state, 1, "VD id");
    const auto objectId = LuaArguments::id<unsigned>(state, 2, "Object id");
    OstObject* object =
        node->findVD(vdId, defaultInternalAddress()).findChildObject(objectId, defaultInternalAddress());
    // An object without a handle receives one here. Talvo.Find then creates a Lua object for that
    // handle if there is none yet.
    const int handle = getScriptManager()->handleOf(object);
    lua_pushnumber(state, handle);
    return 1;
}

int ScriptManager::LuaGetVariable(lua_State* state)
{
    ScriptVariableContext* context = getContext(state);
    // No result means nil, which lets the expression environment go on to bit, math and the
    // globals.
    if (context == nullptr || !LuaArguments::isText(state, 1)) {
        return 0;
    }
    const OstString name = LuaArguments::text(state, 1);
    // Searches from the innermost context outwards, so a variable there hides one of the same name
    // in a parent.
    for (; context != nullptr; context = context->getParentContext()) {
        if (context->hasVariable(name)) {
            const OstValue value = context->getVariable(name);
            if (value.getOstDataType() == OstDataType::String) {
                const OstString& text = value.get<OstString>();
                // Lua copies the bytes, so the string may go away with value. Passing the length
                // keeps embedded zero bytes.
                lua_pushlstring(state, text.data(), text.size());
            } else {
                lua_pushnumber(state, value.toDouble());
            }
            return 1;
        }
    }
    return 0;
}

int ScriptManager::LuaPrint(lua_State*)
{
    // Script output is not shown anywhere.
    return 0;
}

} // namespace Sarn
