#pragma once

#include "sarn/core/LocalSVAddress.h"
#include "sarn/streams/OstString.h"

#include "Model/parameters/IValueOutlet.h"

#include <QObject>
#include <QString>

namespace Sarn {
class Device;
class SVBase;
} // namespace Sarn

namespace Nestra {

// The models' proxy of one state variable of one loudspeaker's framework device, addressed by
// its console path ("\\Node\Output Gain\SV\Channel_1_Gain").
//
// It converts between the normalised position 0..1 that models and screens use and the state
// variable's value text (through the variable's control law), sends a change to the loudspeaker
// through its outlet when the outlet allows it and otherwise writes it into the local device
// ("offline"), tells the outlet of every change it makes, and reports the
// values the loudspeaker changes, which reach it through its lookup's observer of the processing
// object (SVLookup).
//
// Every device access passes the one internal caller address. GUI thread only.
class DeviceSV : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString path READ pathText CONSTANT)
    Q_PROPERTY(QString valueString READ getValueAsQString NOTIFY valueChanged)
    Q_PROPERTY(bool isWriteable READ isWriteable CONSTANT)

public:
    // An empty proxy: writeable, no path, no device.
    explicit DeviceSV(QObject* parent = nullptr);
    DeviceSV(const Sarn::OstString& path, const QString& name, bool isWriteable, QObject* parent = nullptr);
    ~DeviceSV() override;

    // Sets path and name (the name read as UTF-8, null as empty) unless both are already set.
    void setTags(const char* path, const char* name);
    // Binds the proxy to a device (null unbinds). The state variable is looked up by the path's
    // processing object and the name; a proxy whose object or variable is missing stays unbound.
    // A bound, disabled variable makes the proxy read-only for good. With keepValue, the
    // position read before the rebinding is set again afterwards (sent or written offline).
    void setDevice(Sarn::Device* device, bool keepValue);
    // Where changed values go (the owning model hands it on; not owned). Without one, a change
    // is only written to the local device and every report of the loudspeaker is passed on.
    void setOutlet(IValueOutlet* outlet) { m_outlet = outlet; }
    IValueOutlet* outlet() const { return m_outlet; }

    const Sarn::OstString& path() const { return m_path; }
    QString pathText() const { return QString::fromStdString(m_path); }
    QString name() const { return m_name; }
    bool isWriteable() const { return m_isWriteable; }
    Sarn::Device* device() const { return m_device; }
    bool isBound() const { return m_bound; }
    const Sarn::LocalSVAddress& svAddress() const { return m_svAddress; }

    // A device is set, the proxy is bound and the variable exists in the device's node.
    bool hasSV() const;
    // The variable, or null when hasSV is false.
    Sarn::SVBase* getSV() const;

    // The normalised position 0..1; 0 without a variable.
    double value() const;
    // The value text (six digits, units appended, the law's own format; a name for an
    // enumerated variable); empty without a variable.
    Sarn::OstString getValueAsStdString() const;
    QString getValueAsQString() const;
    // Whether the variable holds its default; false without a variable.
    bool isDefault() const;
    // The normalised position of the variable's default; 0 without a variable.
    double defaultValue() const;

    // The text as UTF-8, through setValueByString.
    Q_INVOKABLE void setValueString(const QString& text);
    // Sends the text unless the proxy is read-only, has no path or already shows that text.
    void setValueByString(const Sarn::OstString& text);
    // The one place a loudspeaker value leaves the application. When the loudspeaker system
    // allows the path and there is a connection, a "Set" on the protocol path goes to the
    // loudspeaker and nothing is written here (the loudspeaker reports the value back); else the
    // value is written into the device and offlineValueChanged follows. Either way the model is
    // marked dirty. Throws Singleton<SpeakersModeModel>::NoSingletonInstance when the loudspeaker
    // system model does not exist.
    void sendValueByString(const Sarn::OstString& text);

    // The lookup's observer reports a change of the variable (changed: the value differs from
    // the old one). A new value text emits valueFromDeviceChanged, then valueChanged. Ignored for
    // a path the loudspeaker system does not allow now, and when the text did not change.
    void onProxySVChanged(Sarn::SVBase& sv, bool changed);
    // Tells the listeners the value the variable holds now, as a report of the loudspeaker does:
    // after a rebinding that brought other values without one. Nothing without a variable.
    void announceValue();

public slots:
    // 1.0 for true, 0.0 for false.
    void setValueByBool(bool value);
    // A normalised position; outside 0..1 (ends included) or on a read-only proxy, nothing.
    void setValue(double value);

signals:
    void valueChanged();
    void valueFromDeviceChanged();
    void offlineValueChanged();

private:
    bool m_isWriteable = true;
    Sarn::OstString m_path;
    QString m_name;
    Sarn::Device* m_device = nullptr;
    IValueOutlet* m_outlet = nullptr;
    Sarn::LocalSVAddress m_svAddress;
    bool m_bound = false;
    QString m_lastValueText;
};

// Names for the kind of value a model's proxy carries; they add nothing to DeviceSV.
class StringDeviceSV : public DeviceSV
{
public:
    using DeviceSV::DeviceSV;
};

class DoubleDeviceSV : public DeviceSV
{
public:
    using DeviceSV::DeviceSV;
};

class FloatDeviceSV : public DoubleDeviceSV
{
public:
    using DoubleDeviceSV::DoubleDeviceSV;
};

class BoolDeviceSV : public DoubleDeviceSV
{
public:
    using DoubleDeviceSV::DoubleDeviceSV;
};

class RealDeviceSV : public DoubleDeviceSV
{
public:
    using DoubleDeviceSV::DoubleDeviceSV;
};

} // namespace Nestra
