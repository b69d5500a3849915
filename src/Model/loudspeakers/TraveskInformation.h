#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace Sarn {
class Device;
class DeviceAbstractionFactory;
} // namespace Sarn

namespace Nestra {

class DeviceBuilder;

// The loudspeaker products and their definitions, built from the embedded device files.
class TraveskInformation : public QObject
{
    Q_OBJECT

public:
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

private:
    template <typename Read>
    void readFolder(const QString& folder, Read read);
    void reportFailure(const QString& path, const QString& message);

    DeviceBuilder* m_builder;
    std::unique_ptr<Sarn::DeviceAbstractionFactory> m_factory;
    QString m_definitionRoot = QStringLiteral(":/Device Xml");
    QStringList m_loadErrors;
};

} // namespace Nestra
