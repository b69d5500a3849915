#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class OstObject;
class ScriptVariableContext;

// What the object model asks of its script language: evaluating expressions of the definitions
// in a context of variables, and hearing of the objects scripts may address.
//
// The object model reaches the script language through current(): the interpreter that installed
// itself (the script manager, from its construction to its end), or, before and after, one that
// knows no objects and whose expressions yield nothing, as a closed script state does.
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

    // The installed interpreter, or the one that yields nothing; never destroyed.
    static ScriptInterpreter& current();

protected:
    // Makes the interpreter the current one; null returns to the one that yields nothing.
    static void install(ScriptInterpreter* interpreter);
};

} // namespace Sarn
