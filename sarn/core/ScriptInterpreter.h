#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class OstObject;
class ScriptVariableContext;

// What the object model asks of its script language: evaluating expressions of the definitions
// in a context of variables, and hearing of the objects scripts may address.
class ScriptInterpreter
{
public:
    virtual ~ScriptInterpreter() = default;

    // The expression as a number; defaultValue when it yields none.
    virtual double evaluate(const OstString& text, ScriptVariableContext* context, double defaultValue) = 0;
    // The expression as text; out unchanged when it yields none.
    virtual void evaluate(const OstString& text, ScriptVariableContext* context, OstString& out) = 0;
    // A text (false) or a number (true) result; false and both unchanged when it yields neither.
    virtual bool evaluate(const OstString& text, ScriptVariableContext* context, OstString& out,
                          double& number) = 0;
    virtual void objectCreated(OstObject* object, bool scripted) = 0;
    virtual void objectDestroyed(OstObject* object) = 0;
};

} // namespace Sarn
