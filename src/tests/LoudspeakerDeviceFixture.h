#pragma once

#include "App/ServiceLocator.h"
#include "ApplicationState.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/DeviceBuilder.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/Sarn.h"
#include "sarn/runtime/VD.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Console paths of a full-range loudspeaker's state variables.
namespace LoudspeakerPaths {
inline const std::string Gain = "\\\\Node\\Output Gain\\SV\\Channel_1_Gain";
inline const std::string Mute = "\\\\Node\\Output Gain\\SV\\Channel_1_Mute";
inline const std::string Bypass = "\\\\Node\\Peq\\SV\\Bypass";
inline const std::string Flatten = "\\\\Node\\Peq\\SV\\Flatten";
inline const std::string BandType = "\\\\Node\\Peq\\SV\\B_1_Type";
inline const std::string LocateSweep = "\\\\Node\\Back Panel\\SV\\LocateSweep";
} // namespace LoudspeakerPaths

// The models a state-variable proxy works with, as the application sets them up, without
// networking: the loudspeaker system model (layout being edited, as after start-up), the
// application state, the service locator, and a framework device built from the shipped design
// of a full-range loudspeaker.
class LoudspeakerDeviceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sarn::startup();
        m_builder = std::make_unique<Nestra::DeviceBuilder>();
        m_information = std::make_unique<Nestra::TraveskInformation>(m_builder.get());
        m_information->initDevices();
        ASSERT_TRUE(m_information->loadErrors().isEmpty());
        m_speakers = std::make_unique<Nestra::SpeakersModeModel>(m_information.get());
        m_state = std::make_unique<Nestra::ApplicationState>(m_speakers.get());
        m_locator = std::make_unique<Nestra::ServiceLocator>(nullptr, nullptr, m_speakers.get(),
                                                             m_state.get(), nullptr);
        m_device = NewDevice();
    }

    void TearDown() override
    {
        m_devices.clear();
        m_device.reset();
        m_locator.reset();
        m_state.reset();
        m_speakers.reset();
        m_information.reset();
        m_builder.reset();
        Sarn::shutdown();
    }

    std::unique_ptr<Sarn::Device> NewDevice()
    {
        return m_builder->CreateNewDevice(0, Sarn::OstString("Test"), Sarn::OstString("My Velk TarnF1"));
    }

    // The state variable at a console path of a device.
    static Sarn::SVBase& SV(Sarn::Device& device, const std::string& path)
    {
        const std::size_t split = path.rfind("\\SV\\");
        const std::string objectPath = path.substr(0, split);
        const std::string objectName = objectPath.substr(objectPath.rfind('\\') + 1);
        const Sarn::InternalAddress caller;
        Sarn::VD& vd = device.getNode().findVD(0, caller);
        std::vector<unsigned> ids;
        vd.getObjectIds(ids, caller);
        for (unsigned id : ids) {
            Sarn::OstObject* object = vd.findChildObject(id, caller);
            if (object && object->getName() == Sarn::OstString(objectName)) {
                const unsigned short sv =
                    object->findSV(Sarn::OstString(path.substr(split + 4)), caller, true);
                return *object->findSV(sv, caller);
            }
        }
        throw std::runtime_error("no state variable " + path);
    }

    // A device's state variable in its units.
    static double Units(Sarn::Device& device, const std::string& path)
    {
        return SV(device, path).getValueAsUnits(Sarn::InternalAddress(), true);
    }

    // Changes a value as the protocol bridge applies a loudspeaker's report.
    static void Report(Sarn::Device& device, const std::string& path, const std::string& text)
    {
        SV(device, path).setValueFromString(Sarn::OstString(text), Sarn::InternalAddress(), true);
    }

    std::unique_ptr<Nestra::DeviceBuilder> m_builder;
    std::unique_ptr<Nestra::TraveskInformation> m_information;
    std::unique_ptr<Nestra::SpeakersModeModel> m_speakers;
    std::unique_ptr<Nestra::ApplicationState> m_state;
    std::unique_ptr<Nestra::ServiceLocator> m_locator;
    std::unique_ptr<Sarn::Device> m_device;
    std::vector<std::unique_ptr<Sarn::Device>> m_devices;
};
