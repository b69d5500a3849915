// The latency reporter over a scripted statistics source: which connection it watches and how it
// switches gathering, the four texts and the order and economy of their signals, stopping, and
// the loudspeaker road to a connection.

#include "LoudspeakerDeviceFixture.h"

#include "Model/loudspeakers/NetworkLatencyReporter.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "ostrel3/wire/IReplyArrived.h"

#include <QSignalSpy>

#include <limits>
#include <map>
#include <optional>

using Nestra::NetworkLatencyReporter;

namespace {

// Two connections as handles that are only compared, never followed; named 1 and 2.
int connections[2];
const Ostrel3::ConnectionHandle First = &connections[0];
const Ostrel3::ConnectionHandle Second = &connections[1];

// Figures set by the test, per connection; records how gathering was switched. A connection
// without figures is unknown: every query answers false with 0, as the command queue does.
class ScriptedStatistics : public Ostrel3::IReplyArrived
{
public:
    struct Figures
    {
        std::optional<unsigned long long> avg, med, max, min;
        unsigned long long count = 0;
    };

    // What the command queue answers for a connection it knows but has no round trip of yet:
    // every query true, the shortest round trip all bits set and the others 0.
    static Figures NoRoundTripsYet() { return {0, 0, 0, std::numeric_limits<unsigned long long>::max(), 0}; }

    void ReplyArrived(Ostrel3::ConnectionHandle) override {}
    void ConnectionClosed(Ostrel3::ConnectionHandle) override {}
    bool GetRoundTripCount(Ostrel3::ConnectionHandle c, unsigned long long& count) override
    {
        const auto entry = figures.find(c);
        count = entry == figures.end() ? 0 : entry->second.count;
        return entry != figures.end();
    }
    bool GetAvgRoundTripMS(Ostrel3::ConnectionHandle c, unsigned long long& ms) override
    {
        return read(&Figures::avg, c, ms);
    }
    bool GetMedRoundTripMS(Ostrel3::ConnectionHandle c, unsigned long long& ms) override
    {
        return read(&Figures::med, c, ms);
    }
    bool GetMaxRoundTripMS(Ostrel3::ConnectionHandle c, unsigned long long& ms) override
    {
        return read(&Figures::max, c, ms);
    }
    bool GetMinRoundTripMS(Ostrel3::ConnectionHandle c, unsigned long long& ms) override
    {
        return read(&Figures::min, c, ms);
    }
    bool SetGatherStats(Ostrel3::ConnectionHandle connection, bool gather) override
    {
        switches.push_back((gather ? "on " : "off ") + name(connection));
        return true;
    }
    void SetGatherStats(bool gather) override { switches.emplace_back(gather ? "all on" : "all off"); }

    static std::string name(Ostrel3::ConnectionHandle connection)
    {
        return connection == First ? "1" : connection == Second ? "2" : "unknown";
    }

    std::map<Ostrel3::ConnectionHandle, Figures> figures;
    std::vector<std::string> switches;

private:
    bool read(std::optional<unsigned long long> Figures::*figure, Ostrel3::ConnectionHandle connection,
              unsigned long long& ms)
    {
        const auto entry = figures.find(connection);
        if (entry == figures.end() || !(entry->second.*figure)) {
            ms = 0;
            return false;
        }
        ms = *(entry->second.*figure);
        return true;
    }
};

// The change signals in the order they come.
class SignalOrder
{
public:
    explicit SignalOrder(NetworkLatencyReporter& reporter)
    {
        record(reporter, &NetworkLatencyReporter::avgRoundTripMSChanged, "avg");
        record(reporter, &NetworkLatencyReporter::medRoundTripMSChanged, "med");
        record(reporter, &NetworkLatencyReporter::minRoundTripMSChanged, "min");
        record(reporter, &NetworkLatencyReporter::maxRoundTripMSChanged, "max");
    }
    QStringList take()
    {
        QStringList taken;
        taken.swap(m_names);
        return taken;
    }

private:
    void record(NetworkLatencyReporter& reporter, void (NetworkLatencyReporter::*signal)(), const char* name)
    {
        QObject::connect(&reporter, signal, &m_context,
                         [this, name] { m_names.append(QLatin1String(name)); });
    }
    QObject m_context;
    QStringList m_names;
};

} // namespace

TEST(NetworkLatencyReporter, WatchesOneConnectionAtATimeWithGatheringForItAlone)
{
    NetworkLatencyReporter reporter;
    ScriptedStatistics statistics;
    reporter.startReporting(First);
    EXPECT_FALSE(reporter.isReporting()) << "no source";

    reporter.SetReporter(&statistics);
    reporter.startReporting(nullptr);
    EXPECT_FALSE(reporter.isReporting());
    EXPECT_TRUE(statistics.switches.empty());

    reporter.startReporting(First);
    EXPECT_TRUE(reporter.isReporting());
    EXPECT_EQ(reporter.watched(), First);
    EXPECT_EQ(statistics.switches, (std::vector<std::string>{"all off", "on 1"}));
    // The same connection again: its statistics are not reset.
    reporter.startReporting(First);
    EXPECT_EQ(statistics.switches.size(), 2u);
    reporter.startReporting(Second);
    EXPECT_EQ(statistics.switches, (std::vector<std::string>{"all off", "on 1", "all off", "on 2"}));
    EXPECT_EQ(reporter.watched(), Second);

    // Stopping leaves gathering as it is and forgets the connection.
    reporter.stopReporting();
    EXPECT_FALSE(reporter.isReporting());
    EXPECT_EQ(reporter.watched(), nullptr);
    EXPECT_EQ(statistics.switches.size(), 4u);
}

TEST(NetworkLatencyReporter, TextsFollowTheFiguresAndAnnounceOnlyWhatChanged)
{
    NetworkLatencyReporter reporter;
    ScriptedStatistics statistics;
    reporter.SetReporter(&statistics);
    reporter.startReporting(First);
    SignalOrder announced(reporter);

    // While the source does not know the connection there is nothing: empty texts, nothing
    // announced.
    reporter.UpdateStatsHandler();
    EXPECT_EQ(reporter.avgRoundTripMS(), "");
    EXPECT_TRUE(announced.take().isEmpty());

    statistics.figures[First] = {12, 10, 40, 3};
    reporter.UpdateStatsHandler();
    EXPECT_EQ(reporter.avgRoundTripMS(), "12ms");
    EXPECT_EQ(reporter.medRoundTripMS(), "10ms");
    EXPECT_EQ(reporter.maxRoundTripMS(), "40ms");
    EXPECT_EQ(reporter.minRoundTripMS(), "3ms");
    EXPECT_EQ(announced.take(), (QStringList{"avg", "max", "min", "med"}));

    reporter.UpdateStatsHandler();
    EXPECT_TRUE(announced.take().isEmpty()) << "nothing changed";

    // One figure changes, one goes away; another connection's figures are not read.
    statistics.figures[First] = {12, std::nullopt, 41, 3};
    statistics.figures[Second] = {99, 99, 99, 99};
    reporter.UpdateStatsHandler();
    EXPECT_EQ(reporter.medRoundTripMS(), "");
    EXPECT_EQ(reporter.maxRoundTripMS(), "41ms");
    EXPECT_EQ(reporter.avgRoundTripMS(), "12ms");
    EXPECT_EQ(announced.take(), (QStringList{"max", "med"}));

    // Stopping empties and announces all four, every time.
    reporter.stopReporting();
    EXPECT_EQ(reporter.avgRoundTripMS(), "");
    EXPECT_EQ(reporter.maxRoundTripMS(), "");
    EXPECT_EQ(announced.take(), (QStringList{"avg", "max", "min", "med"}));
    reporter.stopReporting();
    EXPECT_EQ(announced.take(), (QStringList{"avg", "max", "min", "med"}));

    // The source going away while reporting leaves the texts empty, never a crash.
    reporter.startReporting(First);
    reporter.UpdateStatsHandler();
    reporter.SetReporter(nullptr);
    reporter.UpdateStatsHandler();
    EXPECT_EQ(reporter.avgRoundTripMS(), "");
}

TEST(NetworkLatencyReporter, FiguresAreWrittenAsSignedWholeMilliseconds)
{
    struct Case
    {
        const char* what;
        std::optional<ScriptedStatistics::Figures> figures;
        QStringList texts; // average, median, shortest, longest
    };
    const Case cases[] = {
        {"unknown connection", std::nullopt, {"", "", "", ""}},
        {"known, no round trips yet", ScriptedStatistics::NoRoundTripsYet(), {"0ms", "0ms", "-1ms", "0ms"}},
        {"round trips", ScriptedStatistics::Figures{11, 10, 20, 3, 4}, {"11ms", "10ms", "3ms", "20ms"}},
    };
    for (const Case& c : cases) {
        NetworkLatencyReporter reporter;
        ScriptedStatistics statistics;
        if (c.figures) {
            statistics.figures[First] = *c.figures;
        }
        reporter.SetReporter(&statistics);
        reporter.startReporting(First);
        reporter.UpdateStatsHandler();
        EXPECT_EQ((QStringList{reporter.avgRoundTripMS(), reporter.medRoundTripMS(),
                               reporter.minRoundTripMS(), reporter.maxRoundTripMS()}),
                  c.texts)
            << c.what;
    }
}

TEST(NetworkLatencyReporter, TheTimerRefreshesTheTexts)
{
    NetworkLatencyReporter reporter;
    ScriptedStatistics statistics;
    statistics.figures[First] = {7, 7, 7, 7};
    reporter.SetReporter(&statistics);
    reporter.setUpdateIntervalMs(5);
    QSignalSpy average(&reporter, &NetworkLatencyReporter::avgRoundTripMSChanged);
    reporter.startReporting(First);
    ASSERT_TRUE(average.wait(2000));
    EXPECT_EQ(reporter.avgRoundTripMS(), "7ms");
}

namespace {
using NetworkLatencyReporterSpeakers = LoudspeakerDeviceFixture;
} // namespace

TEST_F(NetworkLatencyReporterSpeakers, ALoudspeakerNeedsADeviceAndAnApplicationObject)
{
    // The fixture's locator has no application object, so no loudspeaker has a connection.
    NetworkLatencyReporter reporter;
    ScriptedStatistics statistics;
    reporter.SetReporter(&statistics);
    auto speaker = std::make_unique<Nestra::SpeakerModel>(m_speakers.get());
    reporter.qmlStartReporting(nullptr);
    reporter.qmlStartReporting(speaker.get()); // no device
    speaker->setDevice(m_device.get(), false);
    reporter.qmlStartReporting(speaker.get()); // no application object
    EXPECT_FALSE(reporter.isReporting());
    EXPECT_EQ(reporter.watched(), nullptr);
    EXPECT_TRUE(statistics.switches.empty());
    speaker->setDevice(nullptr, false);
}
