#pragma once

#include "sarn/core/Device.h"
#include "sarn/core/OstInterface.h"
#include "sarn/core/Sarn.h"
#include "sarn/readers/DefinitionFolder.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace SarnTest {

// The model of one shipped loudspeaker design for a test: the framework started, the definitions
// read from the source tree, and the design activated in a device of its own.
class ShippedDesign
{
public:
    explicit ShippedDesign(const char* design = "My Velk TarnF1", std::uint32_t deviceId = 1)
    {
        Sarn::startup();
        m_definitions = std::make_unique<Sarn::DefinitionFolder>(OMBREL_DEFINITIONS_DIR);
        m_definitions->load();
        EXPECT_TRUE(m_definitions->errors().empty()) << m_definitions->errors().front();
        m_device = std::make_unique<Sarn::Device>(deviceId);
        m_definitions->activate(Sarn::OstString(design), *m_device);
    }
    ~ShippedDesign()
    {
        m_device.reset();
        m_definitions.reset();
        Sarn::shutdown();
    }

    ShippedDesign(const ShippedDesign&) = delete;
    ShippedDesign& operator=(const ShippedDesign&) = delete;

    Sarn::Device& device() { return *m_device; }
    Sarn::OstInterface& interface() { return m_device->getOstInterface(); }
    Sarn::DefinitionFolder& definitions() { return *m_definitions; }

private:
    std::unique_ptr<Sarn::DefinitionFolder> m_definitions;
    std::unique_ptr<Sarn::Device> m_device;
};

} // namespace SarnTest
