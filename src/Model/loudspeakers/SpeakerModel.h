#pragma once

#include "Model/parameters/SVLookup.h"

#include <QObject>
#include <QString>
#include <QUuid>

namespace Sarn {
class Device;
}

namespace Nestra {

class DeviceSV;

// One loudspeaker of the system: a found or saved device with its settings.
class SpeakerModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelNameChanged)
    Q_PROPERTY(QString ipString READ ipString NOTIFY ipChanged)
    Q_PROPERTY(QString fwVersion READ fwVersion NOTIFY fwVersionChanged)
    Q_PROPERTY(QString mac READ mac NOTIFY macChanged)
    Q_PROPERTY(bool wasMatched READ wasMatched NOTIFY wasMatchedChanged)

public:
    explicit SpeakerModel(QObject* parent = nullptr);
    ~SpeakerModel() override;

    // The framework device this loudspeaker is bound to, or null (not owned).
    Sarn::Device* device() const { return m_device; }
    // Binds the device and every registered proxy to it (with keepValue, each proxy keeps its
    // position).
    void setDevice(Sarn::Device* device, bool keepValue);
    // The loudspeaker's proxies by console path.
    SVLookup& svLookup() { return m_svLookup; }

    // The delay (time alignment) proxies: "\\Node\Delay\SV\Amount" and "...\Bypass".
    DeviceSV* delayAmountSV() const { return m_delayAmount; }
    DeviceSV* delayBypassSV() const { return m_delayBypass; }

    // The loudspeaker's display name.
    QString name() const { return m_name; }
    void setName(const QString& name);

    // The product's model name ("TarnF1" ...).
    QString modelName() const { return m_modelName; }
    void setModel(const QString& modelName);
    // The key of the loudspeaker's connection (its node's uuid); null for a saved one never found.
    QUuid key() const { return m_key; }
    void setKey(const QUuid& key) { m_key = key; }
    // Whether a saved loudspeaker has been matched to a found one.
    bool wasMatched() const { return m_wasMatched; }
    void setWasMatched(bool matched);

    // The address the loudspeaker announced.
    QString ipString() const { return m_ipString; }
    void setIpString(const QString& ip);
    QString fwVersion() const { return m_fwVersion; }
    void setFWVersion(const QString& version);
    QString mac() const { return m_mac; }
    void setMac(const QString& mac);

signals:
    void nameChanged();
    void modelNameChanged();
    void ipChanged();
    void fwVersionChanged();
    void macChanged();
    void wasMatchedChanged();
    void delayAmountChanged();
    void delayBypassChanged();

private:
    Sarn::Device* m_device = nullptr;
    QString m_name;
    QString m_modelName;
    QUuid m_key;
    bool m_wasMatched = false;
    QString m_ipString;
    QString m_fwVersion;
    QString m_mac;
    SVLookup m_svLookup;
    DeviceSV* m_delayAmount;
    DeviceSV* m_delayBypass;
};

} // namespace Nestra
