#include "sarn/core/ObjectCallback.h"

#include "sarn/core/OstObject.h"

namespace Sarn {

ObjectCallback::~ObjectCallback()
{
    if (m_object != nullptr) {
        m_object->removeCallback(this);
    }
}

void ObjectCallback::onSvChange(OstObject&, SVBase&, bool, const GlobalAddress&) {}

void ObjectCallback::onSvValidate(OstObject&, SVBase&, OstValue&, const GlobalAddress&) {}

void ObjectCallback::onSvAttributeChange(OstObject&, SVBase&, unsigned short, const GlobalAddress&) {}

void ObjectCallback::onAttributeChange(OstObject&, AttributeBase&, const GlobalAddress&) {}

void ObjectCallback::onPortChange(OstObject&, OstObjectPort&, const GlobalAddress&) {}

void ObjectCallback::startSensorRead(OstObject&, SVBase&) {}

bool ObjectCallback::isLocked(OstObject&, SVBase&, const GlobalAddress&)
{
    return false;
}

void ObjectCallback::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_object != nullptr) {
        m_object->onCallbackChange(this, enabled);
    }
}

ObjectCallbackOwner* ObjectCallback::getOwner()
{
    return nullptr;
}

OstString ObjectCallback::toString() const
{
    return "Callback";
}

int ObjectCallback::getType() const
{
    return 0;
}

unsigned short ObjectCallback::getSVId() const
{
    return 0;
}

void ObjectCallback::onPoChange(OstObject&, OstObject&, int) {}

} // namespace Sarn
