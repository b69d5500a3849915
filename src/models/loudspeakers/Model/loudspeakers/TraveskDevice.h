#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include <string>

namespace Sarn {
class Device;
class OstObject;
} // namespace Sarn

namespace Nestra {

class IValueOutlet;

class DeviceSV;

// A view of one loudspeaker's framework device for the screens: its id, its name and a proxy
// for every state variable of the device, the deepest processing objects' first, in tree order.
// The system information keeps one per device it knows; the proxies are children of the view.
class TraveskDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QQmlListProperty<Nestra::DeviceSV> properties READ properties NOTIFY propertiesChanged)

public:
    // No device, no name, no proxies (the screens may make one).
    explicit TraveskDevice(QObject* parent = nullptr);
    // A view of the device (not owned; may be null) with a proxy for each of its state
    // variables, made when a screen first asks for them.
    TraveskDevice(Sarn::Device* device, const std::string& name, QObject* parent = nullptr);

    Sarn::Device* device() const { return m_device; }
    // The device id in decimal, or "<id>" without a device.
    QString id() const;
    // The device's own name when it has one (UTF-8), otherwise the view's name (ASCII).
    QString name() const;
    // Points every proxy at another device (null unbinds them); the list is not rebuilt.
    void setDevice(Sarn::Device* device);
    // Where the proxies send the values the debug window edits (not owned).
    void setOutlet(IValueOutlet* outlet);

    QQmlListProperty<DeviceSV> properties();
    // The proxies, made on the first call.
    const QList<DeviceSV*>& propertyList() const;

    // The state variables the screens leave out of their lists.
    static bool ignoreProperty(const QString& name);

public slots:
    void changePropertyValue(Nestra::DeviceSV* property, const QString& val);

signals:
    void propertiesChanged();

private:
    void buildProperties() const;
    void addObject(Sarn::OstObject& object);

    Sarn::Device* m_device = nullptr;
    std::string m_name;
    IValueOutlet* m_outlet = nullptr;
    // Made on demand by the const accessors.
    mutable QList<DeviceSV*> m_properties;
    mutable bool m_built = false;
};

} // namespace Nestra
