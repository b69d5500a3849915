#pragma once

#include "Model/loudspeakers/TraveskDevice.h"

#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Sarn {
class Device;
class DeviceAbstractionFactory;
} // namespace Sarn

namespace Nestra {

class IValueOutlet;

class DeviceBuilder;

// The application's system information: loads the embedded loudspeaker definitions into the
// device framework and the device builder, keeps a view (TraveskDevice) of every loudspeaker
// device the application knows, found or made offline, and makes offline devices for product
// models.
//
// The devices it keeps are not owned: whoever destroys one takes it out first (removeDevice).
// GUI thread only.
class TraveskInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Nestra::TraveskDevice> devices READ devices NOTIFY devicesChanged)

public:
    // A source of random numbers for the offline devices' node addresses and ids.
    using RandomSource = std::function<unsigned()>;

    explicit TraveskInformation(DeviceBuilder* builder = nullptr, QObject* parent = nullptr);
    ~TraveskInformation() override;

    // Loads the embedded device definitions, once at start-up: every ".xml" document of the
    // folders "DeviceAbstractions", "ProcessingObjects" and "ConfigurationFiles" below the
    // definition root, in that order, with the framework's control types added after the
    // device abstractions. Each document stands on its own: one that fails is reported (see
    // loadErrors) and the others still load; nothing escapes.
    Q_INVOKABLE void initDevices();

    // ":/Device Xml" unless set; tests point it at a folder of their own.
    void setDefinitionRoot(const QString& root) { m_definitionRoot = root; }

    // One line per document that failed: its path, ": " and the reader's message.
    QStringList loadErrors() const { return m_loadErrors; }

    Sarn::DeviceAbstractionFactory& factory() { return *m_factory; }

    // The configuration name of a product model ("TarnS2" gives "My Velk TarnS2"); a model
    // that is not listed, letter case mattering, names itself.
    static std::string ConvertToTraveskModelName(const std::string& model);
    // Builds the device's virtual devices, objects and state variables from the loaded
    // configuration of that name; nothing is built without a device builder.
    void SetupDevice(Sarn::Device& device, const std::string& configurationName) const;

    // Enters a view of the device under that name; nothing for null or when a known device has
    // the same node address.
    void addDevice(Sarn::Device* device, const std::string& name);
    // Where the device views' proxies send their values, present and future (not owned).
    void setOutlet(IValueOutlet* outlet);
    // Takes the device's view out (it stays alive, a child of this object, pointing at no
    // device); nothing for an unknown device.
    void removeDevice(Sarn::Device* device);
    // The first known device, in map order, with that node address or device id; null when none.
    Sarn::Device* findByNodeAddress(unsigned short address) const;
    Sarn::Device* findByDeviceId(std::uint32_t id) const;
    // The view of a known device, or null.
    TraveskDevice* viewOf(Sarn::Device* device) const;

    QQmlListProperty<TraveskDevice> devices();

    // A device for a loudspeaker that is not on the network: a product placed in the layout or a
    // saved loudspeaker restored. It is built from the model's configuration with a node address
    // and a device id (each drawn at random, 0..65535) that no known device has, named name,
    // and entered (its view named after the model when name is empty). Null without a device
    // builder; errors of the configuration propagate. The caller keeps the device and takes it
    // out again before destroying it.
    std::unique_ptr<Sarn::Device> createOfflineDevice(const std::string& name, const std::string& model);

    // Replaces the random source (tests make the draws predictable).
    void setRandomSource(RandomSource source) { m_random = std::move(source); }

signals:
    void devicesChanged();
    // Never raised; the older screens name it.
    void selectedDeviceChanged();

private:
    template <typename Read>
    void readFolder(const QString& folder, Read read);
    void reportFailure(const QString& path, const QString& message);

    DeviceBuilder* m_builder;
    std::unique_ptr<Sarn::DeviceAbstractionFactory> m_factory;
    QString m_definitionRoot = QStringLiteral(":/Device Xml");
    QStringList m_loadErrors;
    std::map<Sarn::Device*, TraveskDevice*> m_devices;
    IValueOutlet* m_outlet = nullptr;
    RandomSource m_random;
};

} // namespace Nestra
