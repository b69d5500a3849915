#include "sarn/core/ScriptInterpreter.h"

namespace Sarn {

namespace {

class ClosedScriptInterpreter final : public ScriptInterpreter
{
public:
    double evaluate(const OstString&, ScriptVariableContext*, double defaultValue) override
    {
        return defaultValue;
    }
    void evaluate(const OstString&, ScriptVariableContext*, OstString&) override {}
    bool evaluate(const OstString&, ScriptVariableContext*, OstString&, double&) override { return false; }
    void objectCreated(OstObject*, bool) override {}
    void objectDestroyed(OstObject*) override {}
};

ScriptInterpreter* installed = nullptr;

} // namespace

ScriptInterpreter& ScriptInterpreter::current()
{
    if (installed != nullptr) {
        return *installed;
    }
    // Never destroyed: objects that outlive the process's static objects still ask for it.
    static ScriptInterpreter* const closed = new ClosedScriptInterpreter;
    return *closed;
}

void ScriptInterpreter::install(ScriptInterpreter* interpreter)
{
    installed = interpreter;
}

} // namespace Sarn
