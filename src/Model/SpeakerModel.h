#pragma once

#include <QObject>
#include <QString>

namespace Sarn {
class Device;
}

namespace Nestra {

// One loudspeaker of the system: a found or saved device with its settings.
class SpeakerModel : public QObject
{
    Q_OBJECT

public:
    explicit SpeakerModel(QObject* parent = nullptr);

    // The framework device this loudspeaker is bound to, or null (not owned).
    Sarn::Device* device() const { return m_device; }
    void setDevice(Sarn::Device* device, bool keepValue);

    // The loudspeaker's display name.
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    Sarn::Device* m_device = nullptr;
    QString m_name;
};

} // namespace Nestra
