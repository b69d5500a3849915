#pragma once

#include "sarn/streams/OstString.h"

#include <map>

namespace Sarn {

class OstObjectStructure;
class VD;
class VDCreator;

// The process-wide registry of VD classes: a structure (owned clone) and a name per class id, and
// optional creators. The definition readers register classes; configurations and node reading
// create VDs through it. The maps are made on first use; only the device-model thread uses them.
class VDFactory
{
public:
    using CreatorsMap = std::map<unsigned short, VDCreator*>;
    using StructuresMap = std::map<unsigned short, OstObjectStructure*>;
    using NameMap = std::map<OstString, unsigned short>;

    VDFactory() = delete;

    // A new VD owned by the caller: the creator's, else a plain VD. A creator entry without a
    // creator: BadProcessingObjectTypeException for the class id.
    static VD* createVD(unsigned char vdId, unsigned short classId, const OstString& name,
                        const OstObjectStructure& structure);
    // With the registered structure of the class, or an empty one.
    static VD* createVD(unsigned char vdId, unsigned short classId, const OstString& name);
    // An empty VD to be read from a stream.
    static VD* createVD(unsigned short classId);

    // Replaces the class's structure (by a clone) and maps the name to the class.
    static void addStructure(unsigned short classId, const OstString& name,
                             const OstObjectStructure& structure);
    // Drops the class's structure and its name.
    static void removeStructure(unsigned short classId);
    // BadProcessingObjectTypeException "Unknown processing object type = " and the name.
    static unsigned short getClassID(const OstString& name);

    static CreatorsMap& getCreatorsMap();
    static StructuresMap& getStructuresMap();
    static NameMap& getNameMap();

    // Nothing: the definition readers register the classes.
    static void startup();
    // Forgets the creators and destroys the structures; the names stay.
    static void shutdown();
};

} // namespace Sarn
