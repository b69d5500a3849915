#pragma once

#include "ApplicationState.h"
#include "Model/DeviceBuilder.h"
#include "Model/ServiceLocator.h"
#include "Model/SpeakersModeModel.h"
#include "Model/TraveskInformation.h"
#include "sarn/core/Device.h"
#include "sarn/core/Sarn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace OmbrelTest {

// Offline loudspeakers built from the shipped designs, with the loudspeaker system model, the
// application state and the service locator their proxies reach. The layout is being edited,
// so every value a proxy is given is written into the loudspeaker's own device.
class ShippedLoudspeakerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sarn::startup();
        information = std::make_unique<Nestra::TraveskInformation>(&builder);
        information->initDevices();
        ASSERT_TRUE(information->loadErrors().isEmpty());
        system = std::make_unique<Nestra::SpeakersModeModel>(information.get());
        locator = std::make_unique<Nestra::ServiceLocator>(nullptr, nullptr, system.get(), &state, nullptr);
    }

    void TearDown() override
    {
        beforeDevicesGo();
        devices.clear();
        locator.reset();
        system.reset();
        information.reset();
        Sarn::shutdown();
    }

    // Lets go of what is bound to the devices before they are deleted.
    virtual void beforeDevicesGo() {}

    // A new device of the design ("My Velk TarnF1" ...), kept until the test ends.
    Sarn::Device* makeDevice(const char* design)
    {
        const auto configuration = std::find_if(
            builder.configurations().begin(), builder.configurations().end(),
            [design](const Sarn::Configuration& c) { return c.name == Sarn::OstString(design); });
        if (configuration == builder.configurations().end()) {
            ADD_FAILURE() << "no design " << design;
            return nullptr;
        }
        devices.push_back(std::make_unique<Sarn::Device>(unsigned(devices.size() + 1)));
        devices.back()->setDeviceAbstractionFactory(&information->factory());
        configuration->activate(devices.back()->getNode(), nullptr);
        return devices.back().get();
    }

    Nestra::DeviceBuilder builder;
    std::unique_ptr<Nestra::TraveskInformation> information;
    std::unique_ptr<Nestra::SpeakersModeModel> system;
    Nestra::ApplicationState state;
    std::unique_ptr<Nestra::ServiceLocator> locator;
    std::vector<std::unique_ptr<Sarn::Device>> devices;
};

} // namespace OmbrelTest
