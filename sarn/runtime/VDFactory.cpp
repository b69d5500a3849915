#include "sarn/runtime/VDFactory.h"

#include "sarn/core/OstObjectStructure.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDCreator.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

namespace {

const OstObjectStructure& emptyStructure()
{
    static const OstObjectStructure empty;
    return empty;
}

VDCreator* creatorOf(unsigned short classId, bool& registered)
{
    const auto& creators = VDFactory::getCreatorsMap();
    const auto found = creators.find(classId);
    registered = found != creators.end();
    if (registered && found->second == nullptr) {
        throw BadProcessingObjectTypeException(classId);
    }
    return registered ? found->second : nullptr;
}

} // namespace

VDFactory::CreatorsMap& VDFactory::getCreatorsMap()
{
    static CreatorsMap creators;
    return creators;
}

VDFactory::StructuresMap& VDFactory::getStructuresMap()
{
    static StructuresMap structures;
    return structures;
}

VDFactory::NameMap& VDFactory::getNameMap()
{
    static NameMap names;
    return names;
}

VD* VDFactory::createVD(unsigned char vdId, unsigned short classId, const OstString& name,
                        const OstObjectStructure& structure)
{
    bool registered = false;
    if (VDCreator* creator = creatorOf(classId, registered)) {
        return creator->create(vdId, classId, name, structure);
    }
    return new VD(vdId, classId, name, structure);
}

VD* VDFactory::createVD(unsigned char vdId, unsigned short classId, const OstString& name)
{
    const auto& structures = getStructuresMap();
    const auto found = structures.find(classId);
    return createVD(vdId, classId, name, found != structures.end() ? *found->second : emptyStructure());
}

VD* VDFactory::createVD(unsigned short classId)
{
    bool registered = false;
    if (VDCreator* creator = creatorOf(classId, registered)) {
        return creator->create(classId);
    }
    return new VD(classId);
}

void VDFactory::addStructure(unsigned short classId, const OstString& name,
                             const OstObjectStructure& structure)
{
    removeStructure(classId);
    getStructuresMap()[classId] = structure.cloneStructure().release();
    getNameMap()[name] = classId;
}

void VDFactory::removeStructure(unsigned short classId)
{
    auto& structures = getStructuresMap();
    const auto found = structures.find(classId);
    if (found != structures.end()) {
        delete found->second;
        structures.erase(found);
    }
    auto& names = getNameMap();
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it->second == classId) {
            names.erase(it);
            break;
        }
    }
}

unsigned short VDFactory::getClassID(const OstString& name)
{
    const auto& names = getNameMap();
    const auto found = names.find(name);
    if (found == names.end()) {
        throw BadProcessingObjectTypeException(name);
    }
    return found->second;
}

void VDFactory::startup() {}

void VDFactory::shutdown()
{
    getCreatorsMap().clear();
    auto& structures = getStructuresMap();
    for (auto& [classId, structure] : structures) {
        delete structure;
    }
    structures.clear();
}

} // namespace Sarn
