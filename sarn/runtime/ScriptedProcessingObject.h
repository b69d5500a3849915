#pragma once

#include "sarn/core/OstObject.h"

namespace Sarn {

class ObjectScript;

// A processing object whose class behaviour lives in Lua: its class's init runs when the object
// is initialised, its onSvChange when one of its state variables changes. A Lua onSvChange that
// changes a value of the same object recurses here at most five levels deep; the sixth level
// throws SarnException "Recursion detected in onSVChange".
class ScriptedProcessingObject : public OstObject
{
public:
    static constexpr int MAXIMUM_CHANGE_DEPTH = 5;

    // Registers the object with the script manager, which creates its Lua object.
    ScriptedProcessingObject(unsigned objectId, unsigned short classId, const OstString& name,
                             const OstObjectStructure& structure, ObjectScript* script);
    ScriptedProcessingObject(unsigned short classId, ObjectScript* script);
    ~ScriptedProcessingObject() override;

    void init(const OstObjectSettings& settings) override;
    void onSVChange(SVBase& sv, bool changed, const GlobalAddress& caller) override;

    int getChangeDepth() const { return m_changeDepth; }

private:
    ObjectScript* m_script;
    int m_changeDepth = 0;
};

} // namespace Sarn
