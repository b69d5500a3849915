#pragma once

#include "sarn/core/ScriptInterpreter.h"
#include "sarn/runtime/CLuaVirtualMachine.h"

#include <map>
#include <memory>

namespace Sarn {

class CLuaDebugger;
class GlobalAddress;
class Node;
class SVBase;
class VD;

// The process's one Lua state and what the framework keeps of it: the objects the Lua side may
// address, each by a handle (a number that a counter hands out; an object keeps its handle while
// it lives), the host functions registered as globals and the evaluation of the definitions'
// expressions. The global script builds the Lua side of the object model under the table Talvo.
//
// Single-threaded with the rest of the device model: the state holds no lock.
class ScriptManager : public ScriptInterpreter
{
public:
    using ObjectsMap = std::map<int, OstObject*>;

    // The singleton, made on first use (a closed VM) and destroyed at process exit; the object
    // model's current interpreter while it lives.
    static ScriptManager* getScriptManager();

    ~ScriptManager() override;

    // Opens a fresh state, registers the host functions and runs the global script.
    void startup();
    // Leaves the state open.
    void shutdown();

    CLuaVirtualMachine* getVm() { return &m_vm; }
    const ObjectsMap& getObjectsMap() const { return m_objects; }
    // The object behind a handle, or null.
    OstObject* findObject(int handle) const;
    // The object's handle, handing out a new one for an object without one.
    int handleOf(OstObject* object);

    // Registers the object's handle and creates its Lua object (of its class for a scripted one).
    void objectCreated(OstObject* object, bool scripted) override;
    // Forgets the handle and removes the Lua object.
    void objectDestroyed(OstObject* object) override;
    // Runs the Lua event handlers registered for the SV of a registered object; not for sensors.
    void onSvChange(VD* vd, OstObject* object, SVBase* sv, const GlobalAddress& caller);

    // Talvo.__node__, the node CfindPO searches.
    void setNode(Node* node);
    static Node* getNode(lua_State* state);
    // Talvo.__context__, where CgetVariable looks names up; set by every evaluation.
    void setContext(ScriptVariableContext* context);
    static ScriptVariableContext* getContext(lua_State* state);

    double evaluate(const OstString& text, ScriptVariableContext* context, double defaultValue) override;
    void evaluate(const OstString& text, ScriptVariableContext* context, OstString& out) override;
    bool evaluate(const OstString& text, ScriptVariableContext* context, OstString& out,
                  double& number) override;
    double evaluate(const OstString& text, double defaultValue);

    // The host functions (registered as CfindPO, CgetVariable and Cprint).
    static int LuaFindPO(lua_State* state);
    static int LuaGetVariable(lua_State* state);
    static int LuaPrint(lua_State* state);

    // The Lua text that builds the table Talvo.
    static const char* const _global_script;

private:
    ScriptManager();

    // Runs "setfenv(1, Talvo.ExpressionEnvironment)" and "return " + the expression, then read
    // reads the value on top of the stack (when the run succeeded); the stack is restored.
    template <typename Read>
    void runExpression(const OstString& text, bool parenthesised, ScriptVariableContext* context, Read read);
    // Calls Talvo[name] with the numbers as arguments, no results; failures are dropped.
    void callTalvo(const char* name, std::initializer_list<double> arguments);
    // Sets Talvo[key] to a light user datum.
    void setTalvoPointer(const char* key, void* pointer);
    static void* getTalvoPointer(lua_State* state, const char* key);

    CLuaVirtualMachine m_vm;
    std::unique_ptr<CLuaDebugger> m_debugger;
    ObjectsMap m_objects;
    std::map<const OstObject*, int> m_handles;
    int m_lastHandle = 0;
};

} // namespace Sarn
