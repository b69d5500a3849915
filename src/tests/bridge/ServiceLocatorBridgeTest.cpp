// The service locator and the simulated loudspeakers on the real application object: starting and
// stopping networking drive the online state and the simulated loudspeakers' online flag, the
// command interface exists only while networking runs, and a loudspeaker on an offline device
// gets no connection.

#include "TestApplication.h"

#include "App/ServiceLocator.h"
#include "ApplicationState.h"
#include "Model/loudspeakers/Fakes.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using BridgeTest::TestApplication;
using Nestra::ApplicationState;
using Nestra::ServiceLocator;

TEST(ServiceLocatorOnTheApplication, NetworkingDrivesTheOnlineStateAndTheSimulatedLoudspeakers)
{
    TestApplication application;
    ServiceLocator* locator = ServiceLocator::instance();
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->getAppSink(), &application.app());
    EXPECT_EQ(locator->getConsumer(), nullptr) << "networking has not started";

    auto* fakes = new Nestra::Fakes(*application.speakers().information(), application.speakers());
    QSignalSpy fakesOnline(fakes, &Nestra::Fakes::onlineChanged);

    ASSERT_TRUE(application.StartNetworking());
    EXPECT_EQ(application.state().onlineState(), ApplicationState::Online);
    EXPECT_TRUE(fakes->online());
    ASSERT_NE(locator->getConsumer(), nullptr);

    // A simulated loudspeaker lives on an offline device: no connection carries it.
    Nestra::SpeakerModel* simulated = fakes->simulateFound(QStringLiteral("TarnF3"));
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(locator->getHandle(simulated->device()), nullptr);
    EXPECT_EQ(locator->getHandle(nullptr), nullptr);

    application.app().StopNetworking();
    ASSERT_TRUE(TestApplication::WaitFor([&] { return application.app().IsStopped(); }));
    EXPECT_EQ(application.state().onlineState(), ApplicationState::Offline);
    EXPECT_FALSE(fakes->online());
    EXPECT_EQ(locator->getConsumer(), nullptr);
    EXPECT_EQ(fakesOnline.count(), 2);
}
