#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// A member that objects refer back to by its definition number: the state-variable, attribute,
// device-abstraction, input and output definitions. initializeDefinitions gives it the owner
// (the object the structure is initialised for) and the next number, in tree order from 1.
class DefinitionBase : public StructureMember
{
public:
    void initializeDefinitions(OstObject* owner, unsigned& counter) override;
    // This definition for its own number, else the children's answer.
    DefinitionBase* getDefinition(unsigned number) override;
    virtual unsigned getDefinitionNumber() const { return m_definitionNumber; }

protected:
    DefinitionBase() = default;

    // The object the definition was numbered for, or none.
    OstObject* getNumberedObject() const { return m_owner; }
    void setDefinitionNumber(unsigned number) { m_definitionNumber = number; }

private:
    OstObject* m_owner = nullptr;
    unsigned m_definitionNumber = 0;
};

} // namespace Sarn
