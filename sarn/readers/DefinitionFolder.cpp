#include "sarn/readers/DefinitionFolder.h"

#include "sarn/core/DABuiltInInterfaces.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/VomoControlLaws.h"
#include "sarn/readers/CDesignParser.h"
#include "sarn/readers/CPOClassInfo.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/readers/DAParser.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/RecallTable.h"
#include "sarn/streams/SarnException.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Sarn {

DefinitionFolder::DefinitionFolder(std::string root)
    : m_root(std::move(root))
    , m_factory(std::make_unique<DeviceAbstractionFactory>())
{}

DefinitionFolder::~DefinitionFolder() = default;

template <typename Read>
void DefinitionFolder::readFolder(const std::string& folder, Read read)
{
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(std::filesystem::path(m_root) / folder, error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".xml") {
            paths.push_back(entry->path());
        }
    }
    if (error) {
        m_errors.push_back(m_root + "/" + folder + ": " + error.message());
        return;
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        // The readers take the text up to its first NUL.
        text.resize(std::min(text.size(), text.find('\0')));
        try {
            read(text);
        } catch (const std::exception& failure) {
            m_errors.push_back(path.string() + ": " + failure.what());
        }
    }
}

void DefinitionFolder::load()
{
    const DAParser daParser;
    readFolder("DeviceAbstractions", [&](const std::string& text) {
        m_factory->addInterface(daParser.vParseDefinitionData(text));
    });
    m_factory->addInterface(std::make_unique<DA_HalvenmooSensorInterface>());
    m_factory->addInterface(std::make_unique<DA_HalvenmoorParamInterface>());

    // The loudspeakers' classes name the signal-processing laws.
    if (!ControlLawFactory::hasControlLaw(OstString("VomoPeqFrequency"))) {
        add_VomoControlLaws();
    }
    const CPOParser poParser;
    CPOClassInfo classInfo;
    readFolder("ProcessingObjects",
               [&](const std::string& text) { poParser.vParseDefinitionData(classInfo, text); });

    const CDesignParser designParser(poParser);
    readFolder("ConfigurationFiles", [&](const std::string& text) {
        RecallTable discarded;
        designParser.vParseString(text, m_configurations, discarded);
    });
}

std::vector<OstString> DefinitionFolder::designNames() const
{
    std::vector<OstString> names;
    for (const Configuration& configuration : m_configurations) {
        names.push_back(configuration.name);
    }
    return names;
}

void DefinitionFolder::activate(const OstString& design, Device& device)
{
    const auto found =
        std::find_if(m_configurations.begin(), m_configurations.end(),
                     [&](const Configuration& configuration) { return configuration.name == design; });
    if (found == m_configurations.end()) {
        throw SarnException("Design not found : " + design);
    }
    device.setDeviceAbstractionFactory(m_factory.get());
    found->activate(device.getNode(), nullptr);
}

} // namespace Sarn
