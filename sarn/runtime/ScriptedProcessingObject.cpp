/*
 * Passes an object's initialisation and its state variable changes on to the ObjectScript of its
 * class, after the base class has handled them. The script is borrowed, and with a null one only
 * the base behaviour remains.
 */
#include "sarn/runtime/ScriptedProcessingObject.h"

#include "sarn/core/SVBase.h"
#include "sarn/runtime/ObjectScript.h"
#include "sarn/runtime/ScriptManager.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

ScriptedProcessingObject::ScriptedProcessingObject(unsigned objectId, unsigned short classId,
                                                   const OstString& name, const OstObjectStructure& structure,
                                                   ObjectScript* script)
    : OstObject(objectId, classId, name, structure)
    , m_script(script)
{
    // Registering during construction gives the Lua object a handle before init can run.
    ScriptManager::getScriptManager()->objectCreated(this, true);
}

ScriptedProcessingObject::ScriptedProcessingObject(unsigned short classId, ObjectScript* script)
    : OstObject(classId)
    , m_script(script)
{
    ScriptManager::getScriptManager()->objectCreated(this, true);
}

ScriptedProcessingObject::~ScriptedProcessingObject() = default;

void ScriptedProcessingObject::init(const OstObjectSettings& settings)
{
    OstObject::init(settings);
    if (m_script != nullptr) {
        m_script->runInitfunction(this);
    }
}

void ScriptedProcessingObject::onSVChange(SVBase& sv, bool changed, const GlobalAddress& caller)
{
    OstObject::onSVChange(sv, changed, caller);
    // Nested calls one to five see depths 0 to 4 and may run Lua; the sixth sees 5 and throws,
    // even for an unchanged value.
    if (m_changeDepth == MAXIMUM_CHANGE_DEPTH) {
        throw SarnException("Recursion detected in onSVChange");
    }
    if (!changed || m_script == nullptr) {
        return;
    }
    ++m_changeDepth;
    try {
        m_script->runOnSvChange(this, sv.getId(), &sv);
    } catch (...) {
        // Without this, every throwing script would use up one level for good.
        --m_changeDepth;
        throw;
    }
    --m_changeDepth;
}

} // namespace Sarn
