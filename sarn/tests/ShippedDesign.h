#pragma once

#include "RegisteredLaws.h"

#include "sarn/readers/DefinitionFolder.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/OstInterface.h"

#include <memory>
#include <stdexcept>
#include <string>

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
        m_definitions = std::make_unique<Sarn::DefinitionFolder>(OMBREL_DEFINITIONS_DIR);
        m_definitions->load();
        ASSERT_TRUE(m_definitions->errors().empty()) << m_definitions->errors().front();
    }

    void TearDown() override
    {
        destroyDevice();
        m_definitions.reset();
        RegisteredLaws::TearDown();
    }

    // Device 1 (replacing an earlier one) with the design of that name activated; its interface.
    Sarn::OstInterface& activate(const std::string& design, std::uint32_t deviceId = 1)
    {
        destroyDevice();
        m_device = std::make_unique<Sarn::Device>(deviceId);
        m_definitions->activate(Sarn::OstString(design), *m_device);
        return m_device->getOstInterface();
    }

    Sarn::Device& device() { return *m_device; }
    // Ends the device (its objects go first, before whatever observes them).
    void destroyDevice() { m_device.reset(); }

private:
    std::unique_ptr<Sarn::DefinitionFolder> m_definitions;
    std::unique_ptr<Sarn::Device> m_device;
};

} // namespace SarnTest
