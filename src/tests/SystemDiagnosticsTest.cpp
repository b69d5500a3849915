// The latency diagnosis the diagnostics dialog runs over the found loudspeakers: one period per
// loudspeaker alone, then one period with all of them, through a scripted latency tester.

#include "ApplicationState.h"
#include "LoudspeakerDeviceFixture.h"
#include "QtTestHelpers.h"

#include "Model/loudspeakers/LatencyDiagnostics.h"
#include "Model/loudspeakers/NetworkLatencyResultSink.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "NetworkLatencyTester.h"
#include "SpeakerDiagnostics.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

using Nestra::INetworkLatencyResultSink;
using Nestra::LatencyDiagnostics;
using Nestra::NetworkLatencyResult;
using Nestra::SpeakerDiagnostics;
using Nestra::SpeakerModel;

// What the tests' testers did: the loudspeakers of each measurement, in order.
struct TesterLog
{
    std::vector<std::vector<SpeakerModel*>> measurements;
    int made = 0;
    int stops = 0;
};

// Reports, when a measurement stops, the latencies the test scripted for each measured
// loudspeaker: its own figures when measured alone, its figures under load when measured with
// others.
class ScriptedTester : public Nestra::ILatencyTester
{
public:
    struct Figures
    {
        int alone[2];
        int loaded[2];
    };

    ScriptedTester(INetworkLatencyResultSink& sink, TesterLog& log,
                   const std::map<SpeakerModel*, Figures>& figures)
        : m_sink(sink)
        , m_log(log)
        , m_figures(figures)
    {}

    void StartReporting(SpeakerModel* speaker) override
    {
        if (m_measuring.empty()) {
            m_log.measurements.emplace_back();
        }
        m_measuring.push_back(speaker);
        m_log.measurements.back().push_back(speaker);
    }

    void StopReporting() override
    {
        ++m_log.stops;
        std::vector<NetworkLatencyResult> results;
        for (SpeakerModel* speaker : m_measuring) {
            const auto it = m_figures.find(speaker);
            if (it != m_figures.end()) {
                const int* figures = m_measuring.size() == 1 ? it->second.alone : it->second.loaded;
                results.push_back({speaker, static_cast<std::uint64_t>(figures[0]),
                                   static_cast<std::uint64_t>(figures[1])});
            }
        }
        m_sink.ReportDeviceLatency(results);
        m_measuring.clear();
    }

private:
    INetworkLatencyResultSink& m_sink;
    TesterLog& m_log;
    const std::map<SpeakerModel*, Figures>& m_figures;
    std::vector<SpeakerModel*> m_measuring;
};

class SystemDiagnosticsTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        diagnostics().setPeriodMs(5);
        diagnostics().setTesterFactory([this](INetworkLatencyResultSink& sink) {
            ++m_log.made;
            return std::make_unique<ScriptedTester>(sink, m_log, m_figures);
        });
    }

    LatencyDiagnostics& diagnostics() { return m_speakers->diagnostics(); }

    SpeakerModel* Found(const QString& name, ScriptedTester::Figures figures)
    {
        auto* speaker = new SpeakerModel(*m_speakers, *m_state);
        speaker->setName(name);
        m_speakers->foundSpeakers()->add(speaker);
        m_figures[speaker] = figures;
        return speaker;
    }

    bool RunEnds()
    {
        return OmbrelTest::waitFor([this] { return !m_speakers->inDiag(); });
    }

    static std::vector<std::tuple<int, QString, double, double, QString>>
    Rows(const QList<SpeakerDiagnostics*>& list)
    {
        std::vector<std::tuple<int, QString, double, double, QString>> rows;
        for (const SpeakerDiagnostics* record : list) {
            rows.emplace_back(record->number(), record->speaker(), record->median(), record->lmax(),
                              record->quality());
        }
        return rows;
    }

    TesterLog m_log;
    std::map<SpeakerModel*, ScriptedTester::Figures> m_figures;
};

// Three loudspeakers: each measured alone in found-list order and numbered 1 to 3 with its own
// figures, then all three at once; the system record is the integer mean of the medians under
// load and the greatest maximum, and the run ends with the tester let go.
TEST_F(SystemDiagnosticsTest, EachLoudspeakerAloneThenAllTogetherGiveTheRecordsAndTheSystemSummary)
{
    SpeakerModel* left = Found("Left", {{4, 150}, {10, 20}});
    SpeakerModel* right = Found("Right", {{5, 151}, {11, 301}});
    SpeakerModel* sub = Found("Sub", {{6, 301}, {12, 40}});
    QSignalSpy inDiag(m_speakers.get(), &Nestra::SpeakersModeModel::inDiagChanged);
    QSignalSpy system(m_speakers.get(), &Nestra::SpeakersModeModel::systemDiagnosticsChanged);

    m_speakers->runDiags();
    EXPECT_TRUE(m_speakers->inDiag());
    ASSERT_TRUE(RunEnds());

    using Row = std::tuple<int, QString, double, double, QString>;
    EXPECT_EQ(Rows(diagnostics().messages()),
              (std::vector<Row>{
                  {1, "Left", 4, 150, "Good"}, {2, "Right", 5, 151, "Fair"}, {3, "Sub", 6, 301, "Poor"}}));
    EXPECT_EQ(m_log.measurements,
              (std::vector<std::vector<SpeakerModel*>>{{left}, {right}, {sub}, {left, right, sub}}));
    EXPECT_EQ(m_log.made, 1);
    SpeakerDiagnostics* summary = m_speakers->systemDiagnostics();
    EXPECT_EQ(Rows({summary}), (std::vector<Row>{{0, "system", 11, 301, "Poor"}}));
    EXPECT_EQ(system.count(), 1);
    EXPECT_EQ(inDiag.count(), 2);
    // The screens read the records through the list property.
    QQmlListProperty<SpeakerDiagnostics> list = m_speakers->diagMsgs();
    ASSERT_EQ(list.count(&list), 3);
    EXPECT_EQ(list.at(&list, 2)->speaker(), QStringLiteral("Sub"));
}

// The system median is an integer mean over the measured loudspeakers.
TEST_F(SystemDiagnosticsTest, SystemMedianIsTheIntegerMeanOfTheMedians)
{
    Found("A", {{1, 1}, {10, 100}});
    Found("B", {{1, 1}, {11, 90}});
    m_speakers->runDiags();
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(m_speakers->systemDiagnostics()->median(), 10.0);
    EXPECT_EQ(m_speakers->systemDiagnostics()->lmax(), 100.0);
}

// Stopping in the middle keeps what was measured and lets the tester go; clearing then empties
// the records and forgets the system record's number and name but not its figures.
TEST_F(SystemDiagnosticsTest, StopKeepsTheRecordsAndClearForgetsThem)
{
    Found("A", {{3, 30}, {4, 40}});
    Found("B", {{5, 50}, {6, 60}});
    Found("C", {{7, 70}, {8, 80}});
    diagnostics().setPeriodMs(60 * 60 * 1000);
    m_speakers->systemDiagnostics()->setSystem(9, 400);
    m_speakers->runDiags();
    ASSERT_EQ(m_log.measurements.size(), 1u);

    diagnostics().setPeriodMs(5); // restarts the running period
    ASSERT_TRUE(OmbrelTest::waitFor([this] { return diagnostics().messages().size() >= 1; }));
    m_speakers->stopDiags();
    EXPECT_FALSE(m_speakers->inDiag());
    const int kept = diagnostics().messages().size();
    EXPECT_GE(kept, 1);
    EXPECT_EQ(m_log.made, 1);
    QTest::qWait(30);
    EXPECT_EQ(diagnostics().messages().size(), kept);

    QSignalSpy changed(m_speakers.get(), &Nestra::SpeakersModeModel::diagMsgsChanged);
    m_speakers->clearDiagMsgs();
    EXPECT_TRUE(diagnostics().messages().isEmpty());
    EXPECT_EQ(changed.count(), 1);
    SpeakerDiagnostics* summary = m_speakers->systemDiagnostics();
    EXPECT_EQ(summary->number(), 0);
    EXPECT_EQ(summary->speaker(), QString());
    EXPECT_EQ(summary->median(), 9.0);
    EXPECT_EQ(summary->lmax(), 400.0);
}

// Without found loudspeakers, or without an application to measure through, the run ends at
// once, says why, and measures nothing; the next run that measures, or clearing, drops the notice.
TEST_F(SystemDiagnosticsTest, ARunThatCannotMeasureEndsAtOnceAndSaysWhy)
{
    QSignalSpy inDiag(m_speakers.get(), &Nestra::SpeakersModeModel::inDiagChanged);
    QSignalSpy notice(m_speakers.get(), &Nestra::SpeakersModeModel::diagNoticeChanged);
    m_speakers->runDiags();
    EXPECT_FALSE(m_speakers->inDiag());
    EXPECT_EQ(inDiag.count(), 1);
    EXPECT_EQ(notice.count(), 1);
    EXPECT_TRUE(m_speakers->diagNotice().contains(QStringLiteral("No loudspeaker")));
    EXPECT_EQ(m_log.made, 0);

    SpeakerModel* a = Found("A", {{1, 1}, {1, 1}});
    diagnostics().setTesterFactory(nullptr); // no tester until the application hands one over
    m_speakers->runDiags();
    EXPECT_FALSE(m_speakers->inDiag());
    EXPECT_TRUE(m_speakers->diagNotice().contains(QStringLiteral("networking")));
    EXPECT_TRUE(diagnostics().messages().isEmpty());

    diagnostics().setTesterFactory([this](INetworkLatencyResultSink& sink) {
        ++m_log.made;
        return std::make_unique<ScriptedTester>(sink, m_log, m_figures);
    });
    m_speakers->runDiags();
    EXPECT_TRUE(m_speakers->inDiag());
    EXPECT_TRUE(m_speakers->diagNotice().isEmpty());
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(diagnostics().messages().size(), 1);
    EXPECT_EQ(diagnostics().messages().at(0)->speaker(), a->name());
}

// A loudspeaker lost and deleted during the run is skipped; the run still ends with a summary
// of the loudspeakers that are left.
TEST_F(SystemDiagnosticsTest, ALoudspeakerDeletedDuringTheRunIsSkipped)
{
    SpeakerModel* first = Found("First", {{2, 20}, {3, 30}});
    SpeakerModel* gone = Found("Gone", {{4, 40}, {5, 50}});
    SpeakerModel* last = Found("Last", {{6, 60}, {9, 90}});
    diagnostics().setPeriodMs(60 * 60 * 1000);
    m_speakers->runDiags();
    m_speakers->foundSpeakers()->remove(gone);
    delete gone;
    diagnostics().setPeriodMs(5); // restarts the running period
    ASSERT_TRUE(RunEnds());
    ASSERT_EQ(diagnostics().messages().size(), 2);
    EXPECT_EQ(diagnostics().messages().at(1)->speaker(), QStringLiteral("Last"));
    EXPECT_EQ(m_log.measurements.back(), (std::vector<SpeakerModel*>{first, last}));
    EXPECT_EQ(m_speakers->systemDiagnostics()->median(), 6.0);
    EXPECT_EQ(m_speakers->systemDiagnostics()->lmax(), 90.0);
}

// Keeps what the tester reports.
class RecordingSink : public INetworkLatencyResultSink
{
public:
    void ReportDeviceLatency(std::vector<NetworkLatencyResult>& results) override
    {
        reports.push_back(results);
    }
    std::vector<std::vector<NetworkLatencyResult>> reports;
};

// A loudspeaker deleted while the tester measures it (a push match deletes the found model) is
// left out of the tester's next report and of its list; a report made before the deletion no
// longer names it when the sink gets it.
TEST_F(SystemDiagnosticsTest, ALoudspeakerDeletedWhileMeasuredIsNotReported)
{
    SpeakerModel kept(*m_speakers, *m_state);
    auto* gone = new SpeakerModel(*m_speakers, *m_state);
    RecordingSink sink;
    Nestra::NetworkLatencyTester tester(nullptr, nullptr, nullptr, &sink);
    int connections[2] = {};
    tester.StartReporting(&connections[0], gone);
    tester.StartReporting(&connections[1], &kept);
    delete gone;

    tester.UpdateStatsHandler();

    ASSERT_EQ(sink.reports.size(), 1u);
    ASSERT_EQ(sink.reports.back().size(), 1u);
    EXPECT_EQ(sink.reports.back().front().speaker.data(), &kept);
    EXPECT_EQ(tester.GetSpeakers(), std::vector<SpeakerModel*>{&kept});

    auto* late = new SpeakerModel(*m_speakers, *m_state);
    std::vector<NetworkLatencyResult> results{{late, 7, 8}, {&kept, 3, 4}};
    delete late;
    EXPECT_TRUE(results.front().speaker.isNull());
    Nestra::NetworkLatencyResultSink().ReportDeviceLatency(results);
    EXPECT_EQ(kept.medianLatencyMS(), 3);
    EXPECT_EQ(kept.maximumLatencyMS(), 4);
}

// The sink writes each result into its loudspeaker, skips results without one, and keeps
// figures beyond the int range at the int maximum.
TEST_F(SystemDiagnosticsTest, SinkWritesTheFiguresIntoTheLoudspeakers)
{
    SpeakerModel speaker(*m_speakers, *m_state);
    std::vector<NetworkLatencyResult> results{{nullptr, 1, 2},
                                              {&speaker, 12, std::numeric_limits<std::uint64_t>::max()}};
    Nestra::NetworkLatencyResultSink().ReportDeviceLatency(results);
    EXPECT_EQ(speaker.medianLatencyMS(), 12);
    EXPECT_EQ(speaker.maximumLatencyMS(), std::numeric_limits<int>::max());
}

} // namespace
