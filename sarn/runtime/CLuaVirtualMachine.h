#pragma once

struct lua_State;

namespace Sarn {

class CLuaDebugger;

// Owns one Lua state with the standard libraries and the bit library opened. Every load, run and
// call is protected: a Lua error makes the operation return false, leaves the error message on
// the stack and is told to an attached debugger; it is never printed.
class CLuaVirtualMachine
{
public:
    CLuaVirtualMachine();
    // Closes the state.
    virtual ~CLuaVirtualMachine();

    CLuaVirtualMachine(const CLuaVirtualMachine&) = delete;
    CLuaVirtualMachine& operator=(const CLuaVirtualMachine&) = delete;

    // Closes an open state and opens a new one (libraries, "trace", the panic handler); false when
    // no state could be created.
    bool fInitialiseVM();
    bool fDestroyVM();
    bool fRunFile(const char* path);
    // Runs the bytes as a chunk named chunkName ("Temp" when null), keeping its results.
    bool fRunBuffer(const unsigned char* text, unsigned long length, const char* chunkName);
    // Calls the value below the topmost argumentCount values.
    bool fCallFunction(int argumentCount, int resultCount);
    virtual bool fIsOpen() const { return m_open; }

    lua_State* getState() const { return m_state; }
    CLuaDebugger* getDebugger() const { return m_debugger; }
    void setDebugger(CLuaDebugger* debugger) { m_debugger = debugger; }

    // The panic handler: does nothing.
    static int vPanic(lua_State* state);

private:
    void tellDebugger(int status);
    // Runs the chunk a load left on the stack (when it loaded).
    bool runLoaded(int loadStatus);

    lua_State* m_state = nullptr;
    bool m_open = false;
    CLuaDebugger* m_debugger = nullptr;
};

} // namespace Sarn
