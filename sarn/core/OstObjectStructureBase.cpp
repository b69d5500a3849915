#include "sarn/core/OstObjectStructureBase.h"

#include "sarn/streams/SarnException.h"

namespace Sarn {

OstObjectStructureBase::~OstObjectStructureBase() = default;

OstObject& OstObjectStructureBase::getParentObject() const
{
    if (m_parentObject == nullptr) {
        throw ParentPoNotSetException();
    }
    return *m_parentObject;
}

} // namespace Sarn
