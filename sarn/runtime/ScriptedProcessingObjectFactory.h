#pragma once

#include "sarn/core/OstObjectFactory.h"

#include <map>
#include <string>

namespace Sarn {

class ObjectScript;
class ScriptedProcessingObject;

// Builds the objects of processing-object classes that carry Lua behaviour. For each such class it
// keeps one ObjectScript on the shared Lua state and is the class's creator in the object
// factory. The definition reader hands it every class's init and onSvChange texts.
class ScriptedProcessingObjectFactory : public OstObjectFactory
{
public:
    explicit ScriptedProcessingObjectFactory(bool flag);
    // Deletes the scripts.
    ~ScriptedProcessingObjectFactory() override;

    // The process-wide factory, made on first use.
    static ScriptedProcessingObjectFactory& instance();

    // The class text from the two function texts (each a complete Lua function expression);
    // nothing when both are empty.
    void addObjectScripts(unsigned short classId, const std::string& initScript,
                          const std::string& onSvChangeScript);
    // Becomes the class's creator and runs the text as its class script.
    void addScript(unsigned short classId, const std::string& text);
    // addScript with the file's content (up to a zero byte); "Unable to open file " and the path
    // on standard output when it cannot be read.
    void addFile(unsigned short classId, const char* path);
    // No longer the class's creator; the script goes (the Lua class table stays).
    void removeScript(unsigned short classId);
    // BadProcessingObjectTypeException for a class without script.
    OstObject* create(unsigned objectId, unsigned short classId, const OstString& name,
                      const OstObjectStructure& structure) override;
    OstObject* create(unsigned short classId) override;
    std::unique_ptr<OstObjectStructure> createStructure() override;
    void shutdown();

    // The constructor's flag; nothing consults it.
    bool getFlag() const { return m_flag; }
    // The class's script, or null.
    ObjectScript* getScript(unsigned short classId) const;

private:
    ObjectScript& scriptOf(unsigned short classId) const;

    bool m_flag;
    std::map<unsigned short, ObjectScript*> m_scripts;
};

} // namespace Sarn
