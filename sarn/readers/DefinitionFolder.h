#pragma once

#include "sarn/streams/OstString.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Sarn {

class Configuration;
class Device;
class DeviceAbstractionFactory;

// The device definitions of a folder on disk, in the layout the application ships: the folders
// "DeviceAbstractions", "ProcessingObjects" and "ConfigurationFiles", each of ".xml" documents.
// For programs without the application's embedded resources (the console tool, tests). Loading
// needs the framework started (Sarn::startup); the processing-object classes it reads stay
// registered with the framework.
class DefinitionFolder
{
public:
    explicit DefinitionFolder(std::string root);
    ~DefinitionFolder();

    DefinitionFolder(const DefinitionFolder&) = delete;
    DefinitionFolder& operator=(const DefinitionFolder&) = delete;

    // Reads every document of the three folders, in that order and by file name within a folder,
    // the framework's control types added after the device abstractions. A document that fails is
    // recorded in errors() (its path, ": " and the reader's message) and the others still load.
    void load();
    const std::vector<std::string>& errors() const { return m_errors; }

    DeviceAbstractionFactory& factory() { return *m_factory; }
    const std::list<Configuration>& configurations() const { return m_configurations; }
    // The names of the loudspeaker designs, in reading order.
    std::vector<OstString> designNames() const;

    // Builds the named design into the device (whose device abstractions then come from this
    // folder). SarnException "Design not found : " and the name for an unknown design.
    void activate(const OstString& design, Device& device);

private:
    template <typename Read>
    void readFolder(const std::string& folder, Read read);

    std::string m_root;
    std::unique_ptr<DeviceAbstractionFactory> m_factory;
    std::list<Configuration> m_configurations;
    std::vector<std::string> m_errors;
};

} // namespace Sarn
