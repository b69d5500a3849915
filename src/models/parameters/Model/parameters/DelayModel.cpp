/*
 * Exposes a delay and its bypass as properties whose values live in two DeviceSV proxies, so no
 * copy is held here that could drift from them. attachProperty registers a proxy in a lookup and
 * turns its change reports into this model's signals.
 */
#include "Model/parameters/DelayModel.h"

#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/SVLookup.h"

namespace Nestra {

DelayModel::DelayModel(QObject* parent)
    : QObject(parent)
    , m_delay(new FloatDeviceSV(this))
    , m_bypass(new BoolDeviceSV(this))
{
    // No effect until the proxies are registered and bound.
    clear();
}

float DelayModel::delay() const
{
    return float(m_delay->value());
}

void DelayModel::setDelay(float delay)
{
    m_delay->setValue(delay);
}

bool DelayModel::bypassed() const
{
    return m_bypass->value() > 0.5;
}

void DelayModel::setBypassed(bool bypassed)
{
    // The comparison reads the proxy; one without a variable reads as 0, so setting false on it
    // does nothing.
    if (bypassed != this->bypassed()) {
        m_bypass->setValueByBool(bypassed);
        emit bypassedChanged();
    }
}

void DelayModel::attachProperty(SVLookup& lookup, DeviceSV& proxy, const char* path,
                                void (DelayModel::*signal)())
{
    lookup.addProperty(proxy, path);
    // Each call adds a connection, so attaching the same proxy twice would raise the signal twice
    // per change.
    connect(&proxy, &DeviceSV::valueChanged, this, signal);
}

void DelayModel::clear()
{
    setBypassed(false);
    setDelay(0.0f);
}

void DelayModel::ResetToDefault()
{
    setBypassed(defaultIsBypassed());
    setDelay(defaultDelay());
}

void DelayModel::onDeviceDeleting(Sarn::Device* device)
{
    if (m_device == device) {
        m_device = nullptr;
    }
}

QVariant DelayModel::serialize() const
{
    QVariantMap map;
    qobject2qvariant(this, map, allPropertiesBut(this, {QStringLiteral("objectName")}));
    return map;
}

void DelayModel::deserialize(const QVariant& value)
{
    // Keep this exclusion equal to the one in serialize, so that both work on the same set of
    // properties.
    qvariant2qobject(value.toMap(), this, allPropertiesBut(this, {QStringLiteral("objectName")}));
}

} // namespace Nestra
