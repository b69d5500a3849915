#pragma once

#include "sarn/core/OstValue.h"

namespace Sarn {

// Where a script finds the variables it names: a processing object, a member of a class
// structure. The script engine asks hasVariable and, at the first context that answers true,
// getVariable; otherwise it moves on to getParentContext.
class ScriptVariableContext
{
public:
    virtual ~ScriptVariableContext() = default;

    virtual OstValue getVariable(const OstString& name) = 0;
    virtual bool hasVariable(const OstString& name) = 0;
    // The next context outwards, or none.
    virtual ScriptVariableContext* getParentContext() = 0;

protected:
    ScriptVariableContext() = default;
    ScriptVariableContext(const ScriptVariableContext&) = default;
    ScriptVariableContext& operator=(const ScriptVariableContext&) = default;
};

} // namespace Sarn
