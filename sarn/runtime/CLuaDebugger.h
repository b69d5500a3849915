#pragma once

namespace Sarn {

class CLuaVirtualMachine;

// A debug hook on a VM: attached with an empty event mask (present, hearing nothing) until
// vSetHooksFlag chooses events. Calls print the call stack, lines and counts print the place;
// everything goes to standard output.
class CLuaDebugger
{
public:
    static constexpr int HOOK_COUNT = 10;

    explicit CLuaDebugger(CLuaVirtualMachine& vm);
    // Removes the hook and detaches from the VM.
    virtual ~CLuaDebugger();

    CLuaDebugger(const CLuaDebugger&) = delete;
    CLuaDebugger& operator=(const CLuaDebugger&) = delete;

    // A Lua event mask: call 1, return 2, line 4, count 8.
    void vSetHooksFlag(int luaHookMask);
    // Told the status of every failed load, run or call; nothing to do.
    void vErrorRun(int status);

private:
    CLuaVirtualMachine& m_vm;
};

} // namespace Sarn
