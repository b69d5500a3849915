#pragma once

#include "sarn/runtime/CLuaScript.h"
#include "sarn/runtime/LuaState.h"

#include <string>

namespace Sarn {

class OstObject;
class SVBase;
class ScriptedProcessingObject;

// The members of Talvo that the object scripts call; ObjectScript recognises a call by these very
// pointers.
extern const char* const strGetObjectFunctions;
extern const char* const strCallObjectInit;
extern const char* const strCallObjectOnSvChange;
extern const char* const strCallObjectValidateSvChange;
extern const char* const strCallObjectOnParameterChange;

// The Lua side of one processing-object class: runs the class text (which fills the class table
// Talvo.ObjectClasses[class id]), records which functions the class has and calls them for its
// objects. Its static functions are the host functions through which scripts act on objects,
// always as the framework's internal caller; a framework failure inside one is reported as
// "Open architecture exception! " and its message, and the function returns nothing.
class ObjectScript : public CLuaScript
{
public:
    ObjectScript(unsigned short classId, CLuaVirtualMachine& vm);
    ~ObjectScript() override;

    unsigned short getClassId() const { return m_classId; }
    bool hasInit() const { return m_hasInit; }
    bool hasOnSvChange() const { return m_hasOnSvChange; }
    bool hasValidateSvChange() const { return m_hasValidateSvChange; }
    bool hasOnParameterChange() const { return m_hasOnParameterChange; }

    // Runs the class text, then records the class's functions; a failing text changes nothing.
    void compileScript(const std::string& text);
    bool getFunctions();
    void runInitfunction(ScriptedProcessingObject* object);
    void runOnSvChange(ScriptedProcessingObject* object, unsigned short svId, SVBase* sv);
    // Sets the SV to the value validateSvChange returns; true when that differs from the value.
    bool runValidateSvChange(ScriptedProcessingObject* object, unsigned short svId, SVBase* sv);

    void vHandleReturns(CLuaVirtualMachine& vm, const char* functionName) override;

    // The object the first argument (a Lua object) denotes, or null.
    static OstObject* getObjectFromStack(lua_State* state);

    static int LuaSetSV(lua_State* state);
    static int LuaEnableSV(lua_State* state);
    static int LuaGetSV(lua_State* state);
    static int LuaSetParameter(lua_State* state);
    static int LuaGetParameter(lua_State* state);
    static int LuaStartSensorParameterRead(lua_State* state);
    static int LuaBind(lua_State* state);

private:
    unsigned short m_classId;
    double m_validatedValue = 0.0;
    bool m_hasInit = false;
    bool m_hasOnSvChange = false;
    bool m_hasValidateSvChange = false;
    bool m_hasOnParameterChange = false;
};

} // namespace Sarn
