#include "sarn/runtime/ObjectScript.h"

#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/CLuaVirtualMachine.h"
#include "sarn/runtime/LuaArguments.h"
#include "sarn/runtime/ScriptManager.h"
#include "sarn/runtime/ScriptedProcessingObject.h"
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/SarnException.h"

#include <cstdio>

namespace Sarn {

const char* const strGetObjectFunctions = "GetObjectFunctions";
const char* const strCallObjectInit = "CallObjectInit";
const char* const strCallObjectOnSvChange = "CallObjectOnSvChange";
const char* const strCallObjectValidateSvChange = "CallObjectValidateSvChange";
const char* const strCallObjectOnParameterChange = "CallObjectOnParameterChange";

namespace {

const GlobalAddress& internalCaller()
{
    return defaultInternalAddress();
}

// The SV an argument names: by id (a number or a numeric string) or by exact name; null for any
// other argument.
SVBase* svArgument(OstObject& object, lua_State* state, int index)
{
    unsigned short svId = 0;
    if (LuaArguments::isNumber(state, index)) {
        svId = LuaArguments::id<unsigned short>(state, index, "SV id");
    } else if (lua_type(state, index) == LUA_TSTRING) {
        svId = object.findSV(LuaArguments::text(state, index), internalCaller(), true);
    } else {
        return nullptr;
    }
    return object.findSV(svId, internalCaller());
}

double handleOf(ScriptedProcessingObject* object)
{
    return ScriptManager::getScriptManager()->handleOf(object);
}

} // namespace

ObjectScript::ObjectScript(unsigned short classId, CLuaVirtualMachine& vm)
    : CLuaScript(vm)
    , m_classId(classId)
{}

ObjectScript::~ObjectScript() = default;

void ObjectScript::compileScript(const std::string& text)
{
    lua_State* state = vm().getState();
    if (state == nullptr) {
        return;
    }
    const int top = lua_gettop(state);
    const bool ran =
        fCompileBuffer(reinterpret_cast<const unsigned char*>(text.data()), text.size(), text.c_str());
    lua_settop(state, top);
    if (ran) {
        getFunctions();
    }
}

bool ObjectScript::getFunctions()
{
    if (!fSelectScriptFunction(strGetObjectFunctions)) {
        return false;
    }
    vAddParam(static_cast<double>(m_classId));
    return fGo(4);
}

void ObjectScript::vHandleReturns(CLuaVirtualMachine& vm, const char* functionName)
{
    lua_State* state = vm.getState();
    if (functionName == strGetObjectFunctions) {
        m_hasInit = !lua_isnil(state, -4);
        m_hasValidateSvChange = !lua_isnil(state, -3);
        m_hasOnSvChange = !lua_isnil(state, -2);
        m_hasOnParameterChange = !lua_isnil(state, -1);
    } else if (functionName == strCallObjectValidateSvChange) {
        m_validatedValue = lua_type(state, -1) == LUA_TNUMBER ? lua_tonumber(state, -1) : 0.0;
    }
}

void ObjectScript::runInitfunction(ScriptedProcessingObject* object)
{
    if (m_hasInit && fSelectScriptFunction(strCallObjectInit)) {
        vAddParam(handleOf(object));
        fGo(0);
    }
}

void ObjectScript::runOnSvChange(ScriptedProcessingObject* object, unsigned short svId, SVBase* sv)
{
    if (!m_hasOnSvChange) {
        return;
    }
    const double value = sv->getValueAsUnits(internalCaller(), true);
    if (fSelectScriptFunction(strCallObjectOnSvChange)) {
        vAddParam(handleOf(object));
        vAddParam(static_cast<double>(svId));
        vAddParam(value);
        fGo(0);
    }
}

bool ObjectScript::runValidateSvChange(ScriptedProcessingObject* object, unsigned short svId, SVBase* sv)
{
    if (!m_hasValidateSvChange) {
        return false;
    }
    const double value = sv->getValueAsUnits(internalCaller(), true);
    if (!fSelectScriptFunction(strCallObjectValidateSvChange)) {
        return false;
    }
    vAddParam(handleOf(object));
    vAddParam(static_cast<double>(svId));
    vAddParam(value);
    if (!fGo(1)) {
        return false;
    }
    sv->setValueFromUnits(m_validatedValue, internalCaller(), false);
    return m_validatedValue != value;
}

OstObject* ObjectScript::getObjectFromStack(lua_State* state)
{
    return ScriptManager::getScriptManager()->findObject(LuaArguments::handle(state, 1));
}

// --- host functions ---------------------------------------------------------------------------

int ObjectScript::LuaSetSV(lua_State* state)
{
    OstObject* object = getObjectFromStack(state);
    if (object == nullptr) {
        return 0;
    }
    OstString text;
    if (lua_type(state, 3) == LUA_TNUMBER) {
        char number[32];
        std::snprintf(number, sizeof number, "%.14g", lua_tonumber(state, 3));
        text = number;
    } else if (lua_type(state, 3) == LUA_TSTRING) {
        text = LuaArguments::text(state, 3);
    } else {
        return 0;
    }
    if (SVBase* sv = svArgument(*object, state, 2)) {
        sv->setValueFromString(text, internalCaller(), true);
    }
    return 0;
}

int ObjectScript::LuaEnableSV(lua_State* state)
{
    OstObject* object = getObjectFromStack(state);
    if (object == nullptr) {
        return 0;
    }
    bool enable = false;
    switch (lua_type(state, 3)) {
    case LUA_TBOOLEAN:
        enable = lua_toboolean(state, 3) != 0;
        break;
    case LUA_TSTRING:
        enable = LuaArguments::text(state, 3) == "enable";
        break;
    case LUA_TNUMBER:
        enable = lua_tonumber(state, 3) > 0;
        break;
    default:
        break;
    }
    if (SVBase* sv = svArgument(*object, state, 2)) {
        sv->setEnabled(enable, internalCaller());
    }
    return 0;
}

int ObjectScript::LuaGetSV(lua_State* state)
{
    OstObject* object = getObjectFromStack(state);
    if (object == nullptr) {
        return 0;
    }
    SVBase* sv = svArgument(*object, state, 2);
    lua_pushnumber(state, sv != nullptr ? sv->getValueAsUnits(internalCaller(), true) : 0.0);
    return 1;
}

int ObjectScript::LuaSetParameter(lua_State* state)
{
    const auto daId = LuaArguments::id<unsigned>(state, 2, "Device abstraction id");
    const auto parameterId = LuaArguments::id<unsigned>(state, 3, "Parameter id");
    if (!LuaArguments::isNumber(state, 4)) {
        return 0;
    }
    const double value = lua_tonumber(state, 4);
    OstObject* object = getObjectFromStack(state);
    if (object != nullptr) {
        object->findDeviceAbstraction(daId).setParameterFromDouble(parameterId, value,
                                                                   DAParameterIndex(0, 0));
    }
    return 0;
}

int ObjectScript::LuaGetParameter(lua_State* state)
{
    const auto daId = LuaArguments::id<unsigned>(state, 2, "Device abstraction id");
    const auto parameterId = LuaArguments::id<unsigned>(state, 3, "Parameter id");
    OstObject* object = getObjectFromStack(state);
    if (object == nullptr) {
        return 0;
    }
    const double value =
        object->findDeviceAbstraction(daId).getParameterAsDouble(parameterId, DAParameterIndex(0, 0));
    lua_pushnumber(state, value);
    return 1;
}

int ObjectScript::LuaStartSensorParameterRead(lua_State* state)
{
    const auto daId = LuaArguments::id<unsigned>(state, 2, "Device abstraction id");
    const auto parameterId = LuaArguments::id<unsigned>(state, 3, "Parameter id");
    OstObject* object = getObjectFromStack(state);
    if (object != nullptr) {
        object->startSensorRead(daId, parameterId, DAParameterIndex(0, 0));
    }
    return 0;
}

int ObjectScript::LuaBind(lua_State* state)
{
    OstObject* object = getObjectFromStack(state);
    if (object == nullptr) {
        return 0;
    }
    const OstString script =
        lua_type(state, 5) == LUA_TSTRING ? OstString(LuaArguments::text(state, 5)) : OstString();
    const DAParameterIndex first(0, 0);
    if (lua_type(state, 2) == LUA_TNUMBER && lua_type(state, 3) == LUA_TNUMBER &&
        lua_type(state, 4) == LUA_TNUMBER) {
        const auto svId = LuaArguments::id<unsigned short>(state, 2, "SV id");
        const auto daId = LuaArguments::id<unsigned>(state, 3, "Device abstraction id");
        const auto parameterId = LuaArguments::id<unsigned>(state, 4, "Parameter id");
        object->bind(svId, daId, parameterId, script, false, false, first);
    } else if (LuaArguments::isText(state, 2) && LuaArguments::isText(state, 3) &&
               LuaArguments::isText(state, 4)) {
        object->bind(OstString(LuaArguments::text(state, 2)), OstString(LuaArguments::text(state, 3)),
                     OstString(LuaArguments::text(state, 4)), script, false, false, first);
    }
    return 0;
}

} // namespace Sarn
