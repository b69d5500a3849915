/*
 * Checks a delay shared by a group of loudspeakers and a DelayModel used alone on one device.
 * GroupDelayModel writes to the linked loudspeakers of the selected group and reads from the
 * controlling one, and it passes on their change signals while that group is selected, so a test
 * selects the group before it expects an effect. The standalone model instead gets its proxies
 * registered with an SVLookup, which binds them once it is given a device.
 */
#include "Model/parameters/DelayModel.h"
#include "ApplicationState.h"
#include "LoudspeakerDeviceFixture.h"
#include "Model/loudspeakers/GroupDelayModel.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/SVLookup.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using namespace Nestra;

namespace {

// Three offline TarnF1 while the layout is edited: two left mains and one right main.
class DelayModelTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first: the device, the loudspeaker system and the application state
        // used below are its members.
        LoudspeakerDeviceFixture::SetUp();
        m_devices.push_back(NewDevice());
        m_devices.push_back(NewDevice());
        for (Sarn::Device* device : {m_device.get(), m_devices[0].get(), m_devices[1].get()}) {
            speakers.push_back(new SpeakerModel(*m_speakers, *m_state, SpeakerModel::TarnF1));
            speakers.back()->setDevice(device, false);
        }
        // The limits are raised before the loudspeakers are inserted; four leaves room for the two
        // on the left.
        m_speakers->mainsLeftGroup()->setMaxDevices(4);
        m_speakers->mainsRightGroup()->setMaxDevices(4);
        m_speakers->mainsLeftGroup()->insert(0, speakers[0]);
        m_speakers->mainsLeftGroup()->insert(1, speakers[1]);
        m_speakers->mainsRightGroup()->insert(0, speakers[2]);
    }
    void TearDown() override
    {
        // The loudspeakers let go of their devices before the base class tears down, so none is
        // still bound to a device that is being destroyed.
        for (SpeakerModel* speaker : speakers) {
            speaker->setDevice(nullptr, false);
        }
        LoudspeakerDeviceFixture::TearDown();
    }

    // Indices 0 and 1 are on the left, 2 on the right. A test that deletes a loudspeaker must also
    // erase it here, or TearDown would call through a dangling pointer.
    std::vector<SpeakerModel*> speakers;
};

} // namespace

TEST_F(DelayModelTest, AGroupDelayReachesEveryLinkedLoudspeakerAndReadsTheControllingOne)
{
    GroupDelayModel* delay = m_speakers->mainsDelayModel();
    m_speakers->setSelectedGroupType(QmlEnums::MainsLR);
    ASSERT_EQ(m_speakers->controllingSpeaker(), speakers[0]);
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> amounts;
    for (SpeakerModel* speaker : speakers) {
        amounts.push_back(std::make_unique<QSignalSpy>(speaker, &SpeakerModel::delayAmountChanged));
    }
    QSignalSpy relayed(delay, &GroupDelayModel::delayChanged);
    // Placing loudspeakers and selecting a group may already have marked the model, so the flag is
    // cleared to tie the later check to setDelay().
    m_state->clearModelDirty();

    delay->setDelay(0.25);
    for (size_t i = 0; i < speakers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(speakers[i]->delayAmountSV()->value(), 0.25, 0.01);
        EXPECT_EQ(amounts[i]->count(), 1);
    }
    EXPECT_NEAR(delay->delay(), 0.25, 0.01);
    // While the pair is selected, every loudspeaker of it reports its delay change to the model.
    EXPECT_EQ(relayed.count(), int(speakers.size()));
    EXPECT_TRUE(m_state->modelDirty());

    // Time, feet and metres, one a line.
    const QString text = delay->delayString();
    // Two line breaks separate the three lines.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('/')));

    QSignalSpy bypassed(delay, &GroupDelayModel::bypassedChanged);
    delay->setBypassed(true);
    EXPECT_TRUE(delay->bypassed());
    EXPECT_GE(bypassed.count(), 1);
    // The switch is read as a position from 0 to 1, so above one half means on. The right
    // loudspeaker is checked because the controlling one is on the left.
    EXPECT_GT(speakers[2]->delayBypassSV()->value(), 0.5);

    // Another selection stops the relay.
    m_speakers->setSelectedGroupType(QmlEnums::SubsLR);
    relayed.clear();
    // The signal is emitted by hand, so the check depends on the connection alone and not on
    // whether a value changed.
    emit speakers[0]->delayAmountChanged();
    EXPECT_EQ(relayed.count(), 0);
}

TEST_F(DelayModelTest, ADeletedLoudspeakerLeavesItsGroupAndTheNextOneControls)
{
    GroupDelayModel* delay = m_speakers->mainsDelayModel();
    m_speakers->setSelectedGroupType(QmlEnums::MainsLR);
    ASSERT_EQ(m_speakers->controllingSpeaker(), speakers[0]);
    // The system model deletes a loudspeaker that went offline while it was still placed.
    speakers[0]->setDevice(nullptr, false);
    // Deleting the loudspeaker is enough to take it out of its group; the test never removes it.
    // After the erase, speakers[0] is the former second left main, which now has to control.
    delete speakers[0];
    speakers.erase(speakers.begin());
    EXPECT_EQ(m_speakers->controllingSpeaker(), speakers[0]);
    // The linked loudspeakers span both sides: three before the deletion, now one left and one
    // right, although the left group is asked.
    EXPECT_EQ(m_speakers->mainsLeftGroup()->linkedSpeakers().size(), 2);
    delay->setDelay(0.25);
    EXPECT_NEAR(delay->delay(), 0.25, 0.01);
}

TEST_F(DelayModelTest, WithoutAGroupNothingIsWrittenAndWithAnEmptyOneTheModelIsStillDirty)
{
    GroupDelayModel* subs = m_speakers->subsDelayModel();
    m_state->clearModelDirty();
    subs->setDelay(0.5);
    EXPECT_FALSE(m_state->modelDirty());
    EXPECT_EQ(subs->delay(), 0.0);
    EXPECT_EQ(subs->delayString(), QString());
    EXPECT_FALSE(subs->bypassed());

    // From here the subs have a group, but one without loudspeakers: the write reaches no device
    // and still marks the model, unlike the same call above.
    m_speakers->setSelectedGroupType(QmlEnums::SubsLR);
    subs->setDelay(0.5);
    EXPECT_TRUE(m_state->modelDirty());
    EXPECT_EQ(m_speakers->controllingSpeaker(), nullptr);
}

TEST_F(DelayModelTest, ASelfContainedDelayWorksOnceItsProxiesAreRegistered)
{
    DelayModel model;
    EXPECT_EQ(model.delay(), 0.0f); // unbound: nothing to read
    SVLookup lookup;
    model.attachProperty(lookup, *model.delaySV(), "\\\\Node\\Delay\\SV\\Amount", &DelayModel::delayChanged);
    model.attachProperty(lookup, *model.bypassSV(), "\\\\Node\\Delay\\SV\\Bypass",
                         &DelayModel::bypassedChanged);
    // Only now do the registered paths find their variables on the device; both proxies have to be
    // attached before this.
    lookup.setDevice(m_device.get(), false);

    // While the layout is edited the value is written offline and reported as such.
    QSignalSpy offline(model.delaySV(), &DeviceSV::offlineValueChanged);
    model.setDelay(0.5f);
    EXPECT_NEAR(model.delay(), 0.5, 0.01);
    EXPECT_EQ(offline.count(), 1);

    // The default is a bypassed delay of zero, so the reset turns the bypass on.
    model.ResetToDefault();
    EXPECT_TRUE(model.bypassed());
    EXPECT_EQ(model.delay(), 0.0f);

    const QVariant saved = model.serialize();
    // clear() switches the bypass off, so the value read after deserialize() can only come from
    // the saved state.
    model.clear();
    EXPECT_FALSE(model.bypassed());
    model.deserialize(saved);
    EXPECT_TRUE(model.bypassed());
    lookup.setDevice(nullptr, false);
}
