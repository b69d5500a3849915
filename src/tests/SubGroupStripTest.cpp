/*
 * Tests a sub-group strip created by QML in a context that holds the mixer model: which commands
 * its switches send, what it saves and where its meter values go. The fixture makes the strip
 * after the base set-up and destroys it before the base tear-down. The last test constructs a
 * strip directly in C++, where it has no mixer model.
 */
#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/GroupsModel.h"
#include "Model/mixer/MixerModel.h"
#include "QmlRegistration.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Nestra;

// A sub-group strip made the way a screen makes one: by the scene, in screens whose context
// names the mixer model.
class SubGroupStripTest : public OfflineMixerTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the context property below needs the model. The
        // types must be registered before setData(), or the import would not resolve.
        OfflineMixerTest::SetUp();
        Nestra::registerQmlTypes();
        screens.setContextProperty(QStringLiteral("mixerModel"), model.get());
        QQmlComponent component(&engine);
        component.setData("import DvControls 1.0\nGroupsModel {}", QUrl());
        // The cast gives null if creation failed or made another type, and the assertion then
        // prints the component's errors.
        made.reset(qobject_cast<GroupsModel*>(component.create(&screens)));
        ASSERT_TRUE(made) << component.errorString().toStdString();
    }
    void TearDown() override
    {
        // The strip refers to the mixer model, so it goes before the base fixture is torn down.
        made.reset();
        OfflineMixerTest::TearDown();
    }

    // Members are destroyed in reverse order: strip, context, then engine.
    QQmlEngine engine;
    QQmlContext screens{engine.rootContext()};
    std::unique_ptr<GroupsModel> made;
};

TEST_F(SubGroupStripTest, ItsSwitchesAreSentUnderTheGroupNumberOnEveryChange)
{
    GroupsModel& group = *made;
    EXPECT_EQ(group.mixerModel(), model.get());
    EXPECT_EQ(group.property("grpnum").toInt(), 0);
    QSignalSpy mute(&group, &MixerChModel::muteChanged);

    group.setMute(true);
    group.setMute(true, false, true); // no flags of its own: unchanged is unchanged
    group.setSolo(true, true, false); // from the mixer or not, a change is sent
    group.setProperty("solo", false); // a screen's write
    group.setMute(false);
    // Five calls give four commands, as the repeated mute sends nothing; the 0 after "s." is the
    // group number.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^s.0.mute^1", "SETD^s.0.solo^1", "SETD^s.0.solo^0",
                                                 "SETD^s.0.mute^0"}));
    EXPECT_EQ(mute.size(), 2);
    // Every reader of the strip's mute and solo sees the sub-group's own switches.
    const MixerChModel& strip = group;
    // Both switches were left off above, so the true read below comes from this call.
    group.setSolo(true);
    EXPECT_TRUE(strip.solo());
    EXPECT_TRUE(group.property("solo").toBool());
    EXPECT_FALSE(strip.mute());
}

TEST_F(SubGroupStripTest, ItKeepsNothingAndItsMetersLiveInTheStore)
{
    GroupsModel& group = *made;
    group.setMute(true);
    // Mute is on here, so the empty map shows that it is not saved; the saved false below is
    // likewise ignored.
    EXPECT_TRUE(group.serialize().toMap().isEmpty());
    group.deserialize(QVariantMap{{QStringLiteral("mute"), false}});
    EXPECT_TRUE(group.mute());

    QSignalSpy meters(&group, &ChModel::metersChanged);
    group.setProperty("vuPostFaderR", 0.6);
    // Writing the same value again emits no second signal.
    group.setProperty("vuPostFaderR", 0.6);
    EXPECT_EQ(meters.size(), 1);
    EXPECT_DOUBLE_EQ(model->meterStore()->value(MeterId(MeterId::SubGroup, 0, MeterId::PostFaderR)), 0.6);
}

TEST(SubGroupStripWithoutModelTest, ItSendsNothingAndStillKeepsItsMeters)
{
    GroupsModel group;
    EXPECT_EQ(group.mixerModel(), nullptr);
    // Without a mixer model the switch still holds its state.
    group.setMute(true);
    EXPECT_TRUE(group.mute());
    group.setVuPostL(0.4);
    EXPECT_DOUBLE_EQ(group.vuPostL(), 0.4);
}
