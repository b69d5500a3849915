#pragma once

#include <QObject>

namespace Nestra {

class DeviceBuilder;

// The loudspeaker products and their definitions, built from the embedded device files.
class TraveskInformation : public QObject
{
    Q_OBJECT

public:
    explicit TraveskInformation(DeviceBuilder* builder = nullptr, QObject* parent = nullptr);

    // Loads the embedded device definitions. Called once at start-up.
    Q_INVOKABLE void initDevices();

private:
    DeviceBuilder* m_builder;
};

} // namespace Nestra
