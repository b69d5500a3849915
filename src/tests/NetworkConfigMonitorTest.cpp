// The network configuration monitor with a hand-driven configuration source and a recording
// driver: changes take networking down at once, and it comes up once, a delay after the last
// event of a burst.

#include "Model/loudspeakers/NetworkConfigMonitor.h"
#include "Model/loudspeakers/INetworkDriver.h"
#include "Model/loudspeakers/NetworkConfigurationSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Nestra::NetworkConfigMonitor;

namespace {

class ManualSource : public Nestra::NetworkConfigurationSource
{
public:
    void updateConfigurations() override
    {
        ++updates;
        if (completeAtOnce) {
            emit updateCompleted();
        }
    }
    int updates = 0;
    bool completeAtOnce = false;
};

class RecordingDriver : public Nestra::INetworkDriver
{
public:
    void StartNetworking() override
    {
        calls.append(QStringLiteral("start"));
        startedAt.start();
    }
    void StopNetworking() override { calls.append(QStringLiteral("stop")); }
    QStringList calls;
    QElapsedTimer startedAt;
};

constexpr int DelayMs = 400;

class NetworkConfigMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        monitor.setRestartDelayMs(DelayMs);
        monitor.setSourceFactory([this] {
            source = new ManualSource;
            ++made;
            return source.data();
        });
    }

    // Lets the restart happen, if one is due, and a little more.
    void waitOutTheDelay() { QTest::qWait(DelayMs + 200); }

    NetworkConfigMonitor monitor;
    RecordingDriver driver;
    QPointer<ManualSource> source;
    int made = 0;
};

} // namespace

TEST_F(NetworkConfigMonitorTest, StartsOnlyWithAnAdapterNameAndADriver)
{
    monitor.Start(nullptr, &driver);
    monitor.Start("eth0", nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(monitor.isWatching());

    monitor.Start("eth0", &driver);
    ASSERT_FALSE(source.isNull());
    EXPECT_TRUE(monitor.isWatching());
    EXPECT_EQ(monitor.adapterName(), "eth0");
    EXPECT_EQ(source->updates, 1) << "asks for the configurations at once";

    // A second start drops the first source: what it still says is not heard.
    QPointer<ManualSource> first = source;
    monitor.Start("eth1", &driver);
    EXPECT_EQ(made, 2);
    emit first->configurationRemoved();
    EXPECT_TRUE(driver.calls.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "deleted later";
    EXPECT_FALSE(source.isNull());
}

TEST_F(NetworkConfigMonitorTest, ABurstOfChangesStopsEachTimeAndStartsOnceAfterTheLast)
{
    monitor.Start("eth0", &driver);
    emit source->configurationChanged();
    QTest::qWait(100);
    emit source->configurationAdded();
    QTest::qWait(100);
    // Taken before the last event arms the restart, so that a busy machine can only lengthen
    // what is measured, never shorten it.
    QElapsedTimer lastEvent;
    lastEvent.start();
    emit source->configurationRemoved();
    EXPECT_EQ(driver.calls, (QStringList{"stop", "stop"})) << "an addition takes nothing down";
    EXPECT_TRUE(monitor.restartPending());

    waitOutTheDelay();
    EXPECT_EQ(driver.calls, (QStringList{"stop", "stop", "start"}));
    // Qt's coarse timers fire up to a twentieth of their interval early or late: counted from the
    // last event the restart comes no sooner than about 380 ms after it, counted from the first
    // no later than about 220 ms after it (the burst took at least 200 ms).
    EXPECT_GE(lastEvent.msecsTo(driver.startedAt), DelayMs * 3 / 4) << "counted from the last event";
    EXPECT_FALSE(monitor.restartPending());
}

TEST_F(NetworkConfigMonitorTest, ACompletedUpdateArmsTheRestartAndStopLeavesItPending)
{
    monitor.Start("eth0", &driver);
    emit source->updateCompleted();
    EXPECT_TRUE(monitor.restartPending());

    monitor.Stop();
    EXPECT_FALSE(monitor.isWatching());
    waitOutTheDelay();
    EXPECT_EQ(driver.calls, QStringList{"start"}) << "the pending restart still happens";

    // Once stopped, the old source is deaf to the monitor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(source.isNull());
}

TEST_F(NetworkConfigMonitorTest, DeletingTheMonitorCancelsThePendingRestart)
{
    auto owned = std::make_unique<NetworkConfigMonitor>();
    owned->setRestartDelayMs(20);
    owned->setSourceFactory([] {
        auto* made = new ManualSource;
        made->completeAtOnce = true;
        return made;
    });
    owned->Start("eth0", &driver);
    EXPECT_TRUE(owned->restartPending());
    owned.reset();
    QTest::qWait(60);
    EXPECT_TRUE(driver.calls.isEmpty());
}

// The platform's own source answers a request to look again.
TEST(NetworkConfigurationSource, QtsManagerCompletesAnUpdate)
{
    std::unique_ptr<Nestra::NetworkConfigurationSource> source(Nestra::NetworkConfigurationSource::make());
    ASSERT_NE(source, nullptr);
    QSignalSpy completed(source.get(), &Nestra::NetworkConfigurationSource::updateCompleted);
    source->updateConfigurations();
    EXPECT_TRUE(completed.count() > 0 || completed.wait(10000));
}
