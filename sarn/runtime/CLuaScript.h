#pragma once

namespace Sarn {

class CLuaVirtualMachine;

// Calls one function of the global table Talvo at a time in a VM: select it, add arguments, go.
// The results of a successful call reach vHandleReturns with the name pointer given to the
// selection, so a derived class recognises a call by comparing pointers with its own constants.
// After fGo the stack is back at its height before the selection.
class CLuaScript
{
public:
    explicit CLuaScript(CLuaVirtualMachine& vm);
    virtual ~CLuaScript();

    CLuaScript(const CLuaScript&) = delete;
    CLuaScript& operator=(const CLuaScript&) = delete;

    bool fCompileBuffer(const unsigned char* text, unsigned long length, const char* chunkName);
    bool fCompileFile(const char* path);
    // Pushes Talvo[name]; true (the function stays on the stack) when it is a function.
    bool fSelectScriptFunction(const char* name);
    // Whether Talvo[name] is a function; the stack is left as it was.
    bool fScriptHasFunction(const char* name);
    void vAddParam(const char* text);
    void vAddParam(int number);
    void vAddParam(double number);
    bool fGo(int resultCount);

    // The resultCount results of the call are on top of the stack.
    virtual void vHandleReturns(CLuaVirtualMachine& vm, const char* functionName) = 0;

protected:
    CLuaVirtualMachine& vm() const { return m_vm; }

private:
    // Pushes Talvo[name] without running metamethods (nil when Talvo is not a table).
    void pushTalvoField(const char* name);

    CLuaVirtualMachine& m_vm;
    int m_argumentCount = 0;
    const char* m_selectedFunction = nullptr;
};

} // namespace Sarn
