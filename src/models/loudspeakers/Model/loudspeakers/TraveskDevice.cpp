/*
 * Walks a framework device's virtual devices and their object trees once, on first demand, and
 * makes a proxy for each state variable it finds, for the screens to list and edit. Both list
 * accessors start with buildProperties, which hands each object to the recursive addObject. A
 * device or outlet set before the walk is taken up as the proxies are made; one set later is
 * passed on to the proxies that exist. The device is a plain pointer the view does not own, so it
 * has to be unset before the device goes away.
 */
#include "Model/loudspeakers/TraveskDevice.h"

#include "Model/parameters/DeviceSV.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"

#include <vector>

namespace Nestra {

TraveskDevice::TraveskDevice(QObject* parent)
    : QObject(parent)
{}

TraveskDevice::TraveskDevice(Sarn::Device* device, const std::string& name, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_name(name)
{}

void TraveskDevice::buildProperties() const
{
    // One walk per view: without this flag every listing would append a second set of proxies to
    // the same list.
    if (m_built) {
        return;
    }
    m_built = true;
    if (!m_device) {
        return;
    }
    // The proxies are made the first time a screen asks for them: a view nobody lists costs
    // no object per state variable.
    auto* self = const_cast<TraveskDevice*>(this);
    const Sarn::InternalAddress caller;
    Sarn::Node& node = m_device->getNode();
    std::vector<unsigned char> vdIds;
    node.getVDIds(vdIds, caller);
    for (unsigned char vdId : vdIds) {
        // The ids come from the node itself, so each is looked up again here to get at the virtual
        // device's own objects.
        Sarn::VD& vd = node.findVD(vdId, caller);
        std::vector<unsigned> objectIds;
        vd.getObjectIds(objectIds, caller);
        for (unsigned objectId : objectIds) {
            if (Sarn::OstObject* object = vd.findChildObject(objectId, caller)) {
                self->addObject(*object);
            }
        }
    }
}

void TraveskDevice::addObject(Sarn::OstObject& object)
{
    const Sarn::InternalAddress caller;
    // A virtual device lists itself (object id 0) among its objects: no descent there.
    if (object.getObjectId() != 0) {
        // Children go before the object's own variables, which gives the deepest-first order: an
        // object with children 7 and 9 lists the variables of 7, then those of 9, then its own.
        std::vector<unsigned> childIds;
        object.getObjectIds(childIds, caller);
        for (unsigned childId : childIds) {
            Sarn::OstObject* child = object.findChildObject(childId, caller);
            // An object that returns itself as its child would recurse without end; an id that
            // finds no object is passed over.
            if (child && child != &object) {
                addObject(*child);
            }
        }
    }
    std::vector<unsigned short> svIds;
    object.getSVIds(svIds, caller);
    for (unsigned short svId : svIds) {
        const Sarn::SVBase* sv = object.findSV(svId, caller);
        if (!sv) {
            continue;
        }
        const QString svName = QString::fromUtf8(sv->getName().c_str());
        // Text variables get a string proxy and every other data type a numeric one. The cast
        // gives both branches the common base type the conditional needs, and passing this as
        // parent ties the proxies' lifetime to the view.
        DeviceSV* proxy = sv->getOstDataType() == Sarn::OstDataType::String
                              ? static_cast<DeviceSV*>(
                                    new StringDeviceSV(object.getSVPath(svId), svName, sv->isEnabled(), this))
                              : new DoubleDeviceSV(object.getSVPath(svId), svName, sv->isEnabled(), this);
        proxy->setDevice(m_device, false);
        proxy->setOutlet(m_outlet);
        m_properties.append(proxy);
    }
}

QString TraveskDevice::id() const
{
    return m_device ? QString::number(m_device->getDeviceId()) : QStringLiteral("<id>");
}

QString TraveskDevice::name() const
{
    if (m_device && !m_device->getName().empty()) {
        return QString::fromUtf8(m_device->getName().c_str());
    }
    return QString::fromLatin1(m_name.c_str());
}

void TraveskDevice::setDevice(Sarn::Device* device)
{
    // The same device again would only rebind each proxy to what it already has.
    if (device == m_device) {
        return;
    }
    m_device = device;
    // Proxies not made yet are made for the new device when asked for.
    for (DeviceSV* proxy : m_properties) {
        proxy->setDevice(device, false);
    }
}

const QList<DeviceSV*>& TraveskDevice::propertyList() const
{
    buildProperties();
    return m_properties;
}

void TraveskDevice::setOutlet(IValueOutlet* outlet)
{
    // Proxies made later, when a screen first lists them, take the outlet as they are made.
    m_outlet = outlet;
    // qAsConst keeps the loop from detaching the list, which would copy it if it were shared.
    for (DeviceSV* proxy : qAsConst(m_properties)) {
        proxy->setOutlet(outlet);
    }
}

QQmlListProperty<DeviceSV> TraveskDevice::properties()
{
    buildProperties();
    // The property refers to the member list itself, not to a copy, so it is valid only as long as
    // this view lives.
    return QQmlListProperty<DeviceSV>(this, &m_properties);
}

bool TraveskDevice::ignoreProperty(const QString& name)
{
    static const QStringList ignored{QStringLiteral("reading"), QStringLiteral("active"),
                                     QStringLiteral("identifier"), QStringLiteral("connectedToBackend"),
                                     QStringLiteral("busy")};
    return ignored.contains(name);
}

void TraveskDevice::changePropertyValue(DeviceSV* property, const QString& val)
{
    // The call comes from the screens, which may pass no proxy; that is ignored.
    if (property) {
        property->setValueString(val);
    }
}

} // namespace Nestra
