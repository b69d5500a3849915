#pragma once

#include "Model/parameters/DeviceDeletionSink.h"
#include "Model/parameters/Serializable.h"

#include <QObject>
#include <QUuid>

namespace Sarn {
class Device;
}

namespace Nestra {

class DeviceSV;
class SVLookup;

// One delay with its own two proxies (amount and bypass), for a model that registers them in
// its loudspeaker's lookup (attachProperty). The amount is a normalised position.
class DelayModel : public QObject, public Serializable, public DeviceDeletionSink
{
    Q_OBJECT
    Q_PROPERTY(float delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool bypassed READ bypassed WRITE setBypassed NOTIFY bypassedChanged)

public:
    static constexpr bool defaultIsBypassed() { return true; }
    static constexpr float defaultDelay() { return 0.0f; }

    explicit DelayModel(QObject* parent = nullptr);

    float delay() const;
    // Sets the amount proxy; the proxy's own change reports follow, no signal here.
    void setDelay(float delay);
    // On above 0.5.
    bool bypassed() const;
    // When different, sets the bypass proxy and emits bypassedChanged.
    void setBypassed(bool bypassed);

    DeviceSV* delaySV() const { return m_delay; }
    DeviceSV* bypassSV() const { return m_bypass; }
    QUuid parentModel() const { return m_parentModel; }
    Sarn::Device* device() const { return m_device; }

    // Registers the proxy in the lookup under the path; its valueChanged raises signal.
    void attachProperty(SVLookup& lookup, DeviceSV& proxy, const char* path, void (DelayModel::*signal)());

    // Bypass off, no delay.
    Q_INVOKABLE void clear();
    // Bypassed, no delay.
    Q_INVOKABLE void ResetToDefault();

    void onDeviceDeleting(Sarn::Device* device) override;
    QVariant serialize() const override;
    void deserialize(const QVariant& value) override;

public slots:
    void setParentModel(QUuid parentModelKey) { m_parentModel = parentModelKey; }
    void subscribeToNewDevices() { m_device = nullptr; }

signals:
    void bypassedChanged();
    void delayChanged();

private:
    QUuid m_parentModel;
    DeviceSV* m_delay;
    DeviceSV* m_bypass;
    Sarn::Device* m_device = nullptr;
};

} // namespace Nestra
