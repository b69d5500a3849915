#pragma once

#include "sarn/streams/OstString.h"

#include <map>
#include <memory>

namespace Sarn {

class OstObject;
class OstObjectStructure;

// The process-wide registry of processing-object classes: one class structure per class id, the
// class names and, for classes whose objects are built by code of their own, a creator (an object
// of a class derived from this one). Used on the GUI thread only.
//
// As a creator, a subclass builds the objects and structures of the classes it is registered for;
// with delete-at-shutdown set, shutdown deletes it (once, however many ids it serves).
class OstObjectFactory
{
public:
    using CreatorsMap = std::map<unsigned short, OstObjectFactory*>;
    using StructuresMap = std::map<unsigned short, std::unique_ptr<OstObjectStructure>>;
    using NameMap = std::map<OstString, unsigned short>;

    explicit OstObjectFactory(bool deleteAtShutdown);
    virtual ~OstObjectFactory();

    OstObjectFactory(const OstObjectFactory&) = delete;
    OstObjectFactory& operator=(const OstObjectFactory&) = delete;

    // The creator's own: a plain object (with a copy of the structure), an empty object of the
    // class, an empty structure.
    virtual OstObject* create(unsigned objectId, unsigned short classId, const OstString& name,
                              const OstObjectStructure& structure);
    virtual OstObject* create(unsigned short classId);
    virtual std::unique_ptr<OstObjectStructure> createStructure();

    bool deleteAtShutdown() const { return m_deleteAtShutdown; }

    static CreatorsMap& getCreatorsMap();
    static StructuresMap& getStructuresMap();
    static NameMap& getNameMap();

    // With a creator entry: the creator's object (BadProcessingObjectTypeException for an entry
    // without creator); otherwise a plain object with its own copy of the structure.
    static OstObject* createProcessingObject(unsigned objectId, unsigned short classId, const OstString& name,
                                             const OstObjectStructure& structure);
    // With the registered structure of the class; without one, strict throws
    // BadProcessingObjectTypeException and otherwise the empty default structure is used.
    static OstObject* createProcessingObject(unsigned objectId, unsigned short classId, const OstString& name,
                                             bool strict);
    // An object of the class without structure (or the creator's).
    static OstObject* createProcessingObject(unsigned short classId);
    // The creator's structure, or a new empty one.
    static std::unique_ptr<OstObjectStructure> createStructure(unsigned short classId);
    // Registers a clone of the structure under the id, and the name for the id.
    static void addStructure(unsigned short classId, const OstString& name,
                             const OstObjectStructure& structure);
    // Drops the structure and the first name (in name order) of the id.
    static void removeStructure(unsigned short classId);
    // BadProcessingObjectTypeException (name) for a name nobody registered.
    static unsigned short getClassID(const OstString& name);

    static void startup();
    // Deletes the creators marked delete-at-shutdown (once each) and empties the creators and
    // structures; the class names stay.
    static void shutdown();

private:
    static OstObjectFactory* creatorOf(unsigned short classId, bool& registered);

    bool m_deleteAtShutdown;
};

} // namespace Sarn
