#include "sarn/core/Device.h"

#include "sarn/core/OstObject.h"
#include "sarn/runtime/SecurityManager.h"

namespace Sarn {

SecurityManager& Device::getSecurityManager() const
{
    if (m_securityManager != nullptr) {
        return *m_securityManager;
    }
    static SecurityManager defaultManager;
    return defaultManager;
}

OstObject* Device::createProcessingObject(unsigned short classId)
{
    return new OstObject(classId);
}

void Device::onSvChange(VD&, OstObject&, SVBase&, bool, const GlobalAddress&) {}

void Device::onAttributeChange(VD&, OstObject&, unsigned short, AttributeBase&, const GlobalAddress&) {}

void Device::onSvAttributeChange(VD&, OstObject&, SVBase&, unsigned short, const GlobalAddress&) {}

void Device::onParameterChange(VD&, OstObject&, unsigned, unsigned, const DAParameterIndex&, DAParameterBase&)
{}

void Device::onPortChange(VD&, OstObject&, OstObjectPort&, const GlobalAddress&) {}

void Device::onCallbackChange(VD&, OstObject&, ObjectCallback*, bool, unsigned) {}

void Device::onVenueTableChange() {}

} // namespace Sarn
