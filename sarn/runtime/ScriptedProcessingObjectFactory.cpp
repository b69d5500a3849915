/*
 * Creates processing objects whose behaviour is written in Lua, and owns one ObjectScript per
 * class id. Adding a script enters this factory in the shared creators map for that class and
 * compiles the text; create later hands the class's script to each new object as a plain pointer.
 * A script must therefore stay in place as long as objects of its class use it.
 */
#include "sarn/runtime/ScriptedProcessingObjectFactory.h"

#include "sarn/core/OstObjectStructure.h"
#include "sarn/runtime/ObjectScript.h"
#include "sarn/runtime/ScriptManager.h"
#include "sarn/runtime/ScriptedProcessingObject.h"
#include "sarn/streams/SarnException.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

namespace Sarn {

ScriptedProcessingObjectFactory::ScriptedProcessingObjectFactory(bool flag)
    : OstObjectFactory(false)
    , m_flag(flag)
{
    // The registry the factory enters itself into must outlive it, also at process exit.
    getCreatorsMap();
}

ScriptedProcessingObjectFactory::~ScriptedProcessingObjectFactory()
{
    shutdown();
}

ScriptedProcessingObjectFactory& ScriptedProcessingObjectFactory::instance()
{
    static ScriptedProcessingObjectFactory factory(false);
    return factory;
}

void ScriptedProcessingObjectFactory::addObjectScripts(unsigned short classId, const std::string& initScript,
                                                       const std::string& onSvChangeScript)
{
    // With neither text given, the class is not registered with this factory.
    if (initScript.empty() && onSvChangeScript.empty()) {
        return;
    }
    const std::string id = std::to_string(classId);
    // AddObjectClass leaves an existing class table alone, so adding a class again replaces only
    // the functions assigned below. Each text stands to the right of an assignment and so must be
    // a Lua expression: for class 300, "function(self) end" becomes "Talvo.ObjectClasses[300].init
    // = function(self) end".
    std::string text = "Talvo.AddObjectClass(" + id + ")\r\n";
    if (!initScript.empty()) {
        // A line end keeps a text ending in "end" apart from the statement after it.
        text += "Talvo.ObjectClasses[" + id + "].init = " + initScript + "\r\n";
    }
    if (!onSvChangeScript.empty()) {
        text += "Talvo.ObjectClasses[" + id + "].onSvChange = " + onSvChangeScript;
    }
    addScript(classId, text);
}

void ScriptedProcessingObjectFactory::addScript(unsigned short classId, const std::string& text)
{
    // Takes over the class id from any creator entered before.
    getCreatorsMap()[classId] = this;
    // A reference into the map, null for a new class id. A later call compiles into the same
    // ObjectScript, so pointers held by existing objects stay valid.
    ObjectScript*& script = m_scripts[classId];
    if (script == nullptr) {
        script = new ObjectScript(classId, *ScriptManager::getScriptManager()->getVm());
    }
    script->compileScript(text);
}

void ScriptedProcessingObjectFactory::addFile(unsigned short classId, const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        std::cout << "Unable to open file " << path << std::endl;
        return;
    }
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Cuts the text at its first zero byte, if it has one.
    content.resize(std::char_traits<char>::length(content.c_str()));
    addScript(classId, content);
}

void ScriptedProcessingObjectFactory::removeScript(unsigned short classId)
{
    getCreatorsMap().erase(classId);
    const auto found = m_scripts.find(classId);
    if (found != m_scripts.end()) {
        delete found->second;
        m_scripts.erase(found);
    }
}

ObjectScript* ScriptedProcessingObjectFactory::getScript(unsigned short classId) const
{
    const auto found = m_scripts.find(classId);
    return found == m_scripts.end() ? nullptr : found->second;
}

ObjectScript& ScriptedProcessingObjectFactory::scriptOf(unsigned short classId) const
{
    ObjectScript* script = getScript(classId);
    // Objects can be created only for a class whose script was added before.
    if (script == nullptr) {
        throw BadProcessingObjectTypeException(classId);
    }
    return *script;
}

OstObject* ScriptedProcessingObjectFactory::create(unsigned objectId, unsigned short classId,
                                                   const OstString& name, const OstObjectStructure& structure)
{
    return new ScriptedProcessingObject(objectId, classId, name, structure, &scriptOf(classId));
}

OstObject* ScriptedProcessingObjectFactory::create(unsigned short classId)
{
    return new ScriptedProcessingObject(classId, &scriptOf(classId));
}

std::unique_ptr<OstObjectStructure> ScriptedProcessingObjectFactory::createStructure()
{
    return std::make_unique<OstObjectStructure>();
}

void ScriptedProcessingObjectFactory::shutdown()
{
    for (auto& [classId, script] : m_scripts) {
        auto& creators = getCreatorsMap();
        const auto entry = creators.find(classId);
        // Another factory may have taken over the class id since, and its entry must stay.
        if (entry != creators.end() && entry->second == this) {
            creators.erase(entry);
        }
        delete script;
    }
    // Emptying the map lets the destructor call this again after an explicit shutdown without
    // deleting a script twice.
    m_scripts.clear();
}

} // namespace Sarn
