/*
 * Numbers definitions parent first: with the counter at 4, a definition takes 4 and passes 5 on.
 * Lookup likewise tests itself before asking StructureMember.
 */
#include "sarn/core/DefinitionBase.h"

namespace Sarn {

void DefinitionBase::initializeDefinitions(OstObject* owner, unsigned& counter)
{
    m_owner = owner;
    m_definitionNumber = counter++;
    StructureMember::initializeDefinitions(owner, counter);
}

DefinitionBase* DefinitionBase::getDefinition(unsigned number)
{
    return number == m_definitionNumber ? this : StructureMember::getDefinition(number);
}

} // namespace Sarn
