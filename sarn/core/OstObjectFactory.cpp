#include "sarn/core/OstObjectFactory.h"

#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/streams/SarnException.h"

#include <set>

namespace Sarn {

namespace {

const OstObjectStructure& defaultStructure()
{
    static const OstObjectStructure structure;
    return structure;
}

} // namespace

OstObjectFactory::OstObjectFactory(bool deleteAtShutdown)
    : m_deleteAtShutdown(deleteAtShutdown)
{}

OstObjectFactory::~OstObjectFactory() = default;

OstObject* OstObjectFactory::create(unsigned objectId, unsigned short classId, const OstString& name,
                                    const OstObjectStructure& structure)
{
    return new OstObject(objectId, classId, name, structure);
}

OstObject* OstObjectFactory::create(unsigned short classId)
{
    return new OstObject(classId);
}

std::unique_ptr<OstObjectStructure> OstObjectFactory::createStructure()
{
    return std::make_unique<OstObjectStructure>();
}

OstObjectFactory::CreatorsMap& OstObjectFactory::getCreatorsMap()
{
    static CreatorsMap creators;
    return creators;
}

OstObjectFactory::StructuresMap& OstObjectFactory::getStructuresMap()
{
    static StructuresMap structures;
    return structures;
}

OstObjectFactory::NameMap& OstObjectFactory::getNameMap()
{
    static NameMap names;
    return names;
}

OstObjectFactory* OstObjectFactory::creatorOf(unsigned short classId, bool& registered)
{
    const auto found = getCreatorsMap().find(classId);
    registered = found != getCreatorsMap().end();
    if (registered && found->second == nullptr) {
        throw BadProcessingObjectTypeException(classId);
    }
    return registered ? found->second : nullptr;
}

OstObject* OstObjectFactory::createProcessingObject(unsigned objectId, unsigned short classId,
                                                    const OstString& name,
                                                    const OstObjectStructure& structure)
{
    bool registered = false;
    if (OstObjectFactory* creator = creatorOf(classId, registered)) {
        return creator->create(objectId, classId, name, structure);
    }
    return new OstObject(objectId, classId, name, structure);
}

OstObject* OstObjectFactory::createProcessingObject(unsigned objectId, unsigned short classId,
                                                    const OstString& name, bool strict)
{
    const auto found = getStructuresMap().find(classId);
    if (found != getStructuresMap().end()) {
        return createProcessingObject(objectId, classId, name, *found->second);
    }
    if (strict) {
        throw BadProcessingObjectTypeException(classId);
    }
    return createProcessingObject(objectId, classId, name, defaultStructure());
}

OstObject* OstObjectFactory::createProcessingObject(unsigned short classId)
{
    bool registered = false;
    if (OstObjectFactory* creator = creatorOf(classId, registered)) {
        return creator->create(classId);
    }
    return new OstObject(classId);
}

std::unique_ptr<OstObjectStructure> OstObjectFactory::createStructure(unsigned short classId)
{
    bool registered = false;
    if (OstObjectFactory* creator = creatorOf(classId, registered)) {
        return creator->createStructure();
    }
    return std::make_unique<OstObjectStructure>();
}

void OstObjectFactory::addStructure(unsigned short classId, const OstString& name,
                                    const OstObjectStructure& structure)
{
    removeStructure(classId);
    getStructuresMap()[classId] = structure.cloneStructure();
    getNameMap()[name] = classId;
}

void OstObjectFactory::removeStructure(unsigned short classId)
{
    getStructuresMap().erase(classId);
    NameMap& names = getNameMap();
    for (auto entry = names.begin(); entry != names.end(); ++entry) {
        if (entry->second == classId) {
            names.erase(entry);
            break;
        }
    }
}

unsigned short OstObjectFactory::getClassID(const OstString& name)
{
    const auto found = getNameMap().find(name);
    if (found == getNameMap().end()) {
        throw BadProcessingObjectTypeException(name);
    }
    return found->second;
}

void OstObjectFactory::startup() {}

void OstObjectFactory::shutdown()
{
    CreatorsMap& creators = getCreatorsMap();
    std::set<OstObjectFactory*> doomed;
    for (const auto& [id, creator] : creators) {
        if (creator != nullptr && creator->m_deleteAtShutdown) {
            doomed.insert(creator);
        }
    }
    creators.clear();
    for (OstObjectFactory* creator : doomed) {
        delete creator;
    }
    getStructuresMap().clear();
}

} // namespace Sarn
