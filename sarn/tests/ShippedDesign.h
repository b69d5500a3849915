#pragma once

#include "RegisteredLaws.h"

#include "sarn/core/DABuiltInInterfaces.h"
#include "sarn/core/Device.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/OstInterface.h"
#include "sarn/readers/CDesignParser.h"
#include "sarn/readers/CPOClassInfo.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/readers/DAParser.h"
#include "sarn/runtime/Configuration.h"
#include "sarn/runtime/RecallTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace SarnTest {

// A started framework with every shipped definition read (device abstractions, processing-object
// classes, loudspeaker designs), as the application reads them at start-up; activate builds a
// device from one of the designs.
class ShippedDesign : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        RegisteredLaws::SetUp();
        const Sarn::DAParser daParser;
        for (const std::string& text : documents("DeviceAbstractions")) {
            m_factory.addInterface(daParser.vParseDefinitionData(text));
        }
        m_factory.addInterface(std::make_unique<Sarn::DA_HalvenmooSensorInterface>());
        m_factory.addInterface(std::make_unique<Sarn::DA_HalvenmoorParamInterface>());
        const Sarn::CPOParser poParser;
        Sarn::CPOClassInfo classInfo;
        for (const std::string& text : documents("ProcessingObjects")) {
            poParser.vParseDefinitionData(classInfo, text);
        }
        const Sarn::CDesignParser designParser(poParser);
        for (const std::string& text : documents("ConfigurationFiles")) {
            Sarn::RecallTable discarded;
            designParser.vParseString(text, m_designs, discarded);
        }
    }

    void TearDown() override
    {
        m_interface.reset();
        m_device.reset();
        RegisteredLaws::TearDown();
    }

    // Device 1 (replacing an earlier one) with the design of that name activated; its interface.
    Sarn::OstInterface& activate(const std::string& design, std::uint32_t deviceId = 1)
    {
        m_interface.reset();
        m_device = std::make_unique<Sarn::Device>(deviceId);
        m_device->setDeviceAbstractionFactory(&m_factory);
        auto found = std::find_if(m_designs.begin(), m_designs.end(), [&](const Sarn::Configuration& c) {
            return c.name == Sarn::OstString(design);
        });
        if (found == m_designs.end()) {
            throw std::runtime_error("no shipped design " + design);
        }
        found->activate(m_device->getNode(), nullptr);
        m_interface = std::make_unique<Sarn::OstInterface>(*m_device, nullptr);
        return *m_interface;
    }

    Sarn::Device& device() { return *m_device; }
    // Ends the device (its objects go first, before whatever observes them).
    void destroyDevice()
    {
        m_interface.reset();
        m_device.reset();
    }

private:
    static std::vector<std::string> documents(const std::string& folder)
    {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(OMBREL_DEFINITIONS_DIR) + "/" + folder)) {
            if (entry.path().extension() == ".xml") {
                paths.push_back(entry.path());
            }
        }
        std::sort(paths.begin(), paths.end());
        std::vector<std::string> texts;
        for (const auto& path : paths) {
            std::ifstream in(path, std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return texts;
    }

    Sarn::DeviceAbstractionFactory m_factory;
    std::list<Sarn::Configuration> m_designs;
    std::unique_ptr<Sarn::Device> m_device;
    std::unique_ptr<Sarn::OstInterface> m_interface;
};

} // namespace SarnTest
