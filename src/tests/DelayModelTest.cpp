#include "Model/DelayModel.h"
#include "ApplicationState.h"
#include "Model/DeviceBuilder.h"
#include "Model/DeviceSV.h"
#include "Model/GroupDelayModel.h"
#include "Model/GroupModel.h"
#include "Model/SVLookup.h"
#include "Model/ServiceLocator.h"
#include "Model/SpeakerModel.h"
#include "Model/SpeakersModeModel.h"
#include "Model/TraveskInformation.h"
#include "sarn/core/Device.h"
#include "sarn/core/Sarn.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Nestra;

namespace {

// A loudspeaker system with three offline TarnF1 built from the shipped designs: two left
// mains and one right main. While the layout is being edited every delay change is written
// into the loudspeakers' own devices.
class DelayModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sarn::startup();
        information = std::make_unique<TraveskInformation>(&builder);
        information->initDevices();
        ASSERT_TRUE(information->loadErrors().isEmpty());
        system = std::make_unique<SpeakersModeModel>(information.get());
        locator = std::make_unique<ServiceLocator>(nullptr, nullptr, system.get(), &state, nullptr);
        const auto design = std::find_if(
            builder.configurations().begin(), builder.configurations().end(),
            [](const Sarn::Configuration& c) { return c.name == Sarn::OstString("My Velk TarnF1"); });
        ASSERT_NE(design, builder.configurations().end());
        for (int i = 0; i < 3; ++i) {
            devices.push_back(std::make_unique<Sarn::Device>(i + 1));
            devices.back()->setDeviceAbstractionFactory(&information->factory());
            design->activate(devices.back()->getNode(), nullptr);
            speakers.push_back(new SpeakerModel(system.get()));
            speakers.back()->setDevice(devices.back().get(), false);
        }
        system->mainsLeftGroup()->insert(0, speakers[0]);
        system->mainsLeftGroup()->insert(1, speakers[1]);
        system->mainsRightGroup()->insert(0, speakers[2]);
    }
    void TearDown() override
    {
        for (SpeakerModel* speaker : speakers) {
            speaker->setDevice(nullptr, false);
        }
        devices.clear();
        locator.reset();
        system.reset();
        information.reset();
        Sarn::shutdown();
    }

    DeviceBuilder builder;
    std::unique_ptr<TraveskInformation> information;
    std::unique_ptr<SpeakersModeModel> system;
    ApplicationState state;
    std::unique_ptr<ServiceLocator> locator;
    std::vector<std::unique_ptr<Sarn::Device>> devices;
    std::vector<SpeakerModel*> speakers;
};

} // namespace

TEST_F(DelayModelTest, AGroupDelayReachesEveryLinkedLoudspeakerAndReadsTheControllingOne)
{
    GroupDelayModel* delay = system->mainsDelayModel();
    system->setSelectedGroupType(QmlEnums::MainsLR);
    ASSERT_EQ(system->controllingSpeaker(), speakers[0]);
    std::vector<std::unique_ptr<QSignalSpy>> amounts;
    for (SpeakerModel* speaker : speakers) {
        amounts.push_back(std::make_unique<QSignalSpy>(speaker, &SpeakerModel::delayAmountChanged));
    }
    QSignalSpy relayed(delay, &GroupDelayModel::delayChanged);
    state.clearModelDirty();

    delay->setDelay(0.25);
    for (size_t i = 0; i < speakers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(speakers[i]->delayAmountSV()->value(), 0.25, 0.01);
        EXPECT_EQ(amounts[i]->count(), 1);
    }
    EXPECT_NEAR(delay->delay(), 0.25, 0.01);
    EXPECT_EQ(relayed.count(), 1);
    EXPECT_TRUE(state.modelDirty());

    // Time, feet and metres, one a line.
    const QString text = delay->delayString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('/')));

    QSignalSpy bypassed(delay, &GroupDelayModel::bypassedChanged);
    delay->setBypassed(true);
    EXPECT_TRUE(delay->bypassed());
    EXPECT_GE(bypassed.count(), 1);
    EXPECT_GT(speakers[2]->delayBypassSV()->value(), 0.5);

    // Another selection stops the relay.
    system->setSelectedGroupType(QmlEnums::SubsLR);
    relayed.clear();
    emit speakers[0]->delayAmountChanged();
    EXPECT_EQ(relayed.count(), 0);
}

TEST_F(DelayModelTest, WithoutAGroupNothingIsWrittenAndWithAnEmptyOneTheModelIsStillDirty)
{
    GroupDelayModel* subs = system->subsDelayModel();
    state.clearModelDirty();
    subs->setDelay(0.5);
    EXPECT_FALSE(state.modelDirty());
    EXPECT_EQ(subs->delay(), 0.0);
    EXPECT_EQ(subs->delayString(), QString());
    EXPECT_FALSE(subs->bypassed());

    system->setSelectedGroupType(QmlEnums::SubsLR);
    subs->setDelay(0.5);
    EXPECT_TRUE(state.modelDirty());
    EXPECT_EQ(system->controllingSpeaker(), nullptr);
}

TEST_F(DelayModelTest, ASelfContainedDelayWorksOnceItsProxiesAreRegistered)
{
    DelayModel model;
    EXPECT_EQ(model.delay(), 0.0f); // unbound: nothing to read
    SVLookup lookup;
    model.attachProperty(lookup, *model.delaySV(), "\\\\Node\\Delay\\SV\\Amount", &DelayModel::delayChanged);
    model.attachProperty(lookup, *model.bypassSV(), "\\\\Node\\Delay\\SV\\Bypass",
                         &DelayModel::bypassedChanged);
    lookup.setDevice(devices[0].get(), false);

    // While the layout is edited the value is written offline and reported as such.
    QSignalSpy offline(model.delaySV(), &DeviceSV::offlineValueChanged);
    model.setDelay(0.5f);
    EXPECT_NEAR(model.delay(), 0.5, 0.01);
    EXPECT_EQ(offline.count(), 1);

    model.ResetToDefault();
    EXPECT_TRUE(model.bypassed());
    EXPECT_EQ(model.delay(), 0.0f);

    const QVariant saved = model.serialize();
    model.clear();
    EXPECT_FALSE(model.bypassed());
    model.deserialize(saved);
    EXPECT_TRUE(model.bypassed());
    lookup.setDevice(nullptr, false);
}
