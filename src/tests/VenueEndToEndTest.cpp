// The whole application, twice, with two test loudspeakers on loopback addresses: the first run
// finds them, places them, gives them a gain and a mute, runs the show, saves a venue and quits;
// the second run, started while the loudspeakers are offline, shows the saved system with both
// offline in their slots, and when they come back each is matched to its slot that holds what
// the loudspeaker holds.
//
// A loudspeaker that comes back holding the saved values (the first run sent them when the show
// started) is matched automatically: the found loudspeaker takes the slot. One whose value was
// changed on the loudspeaker while it was offline is not: which values win is the user's answer
// to the venue matching prompt, and until then the slot keeps the saved values and nothing is
// sent to the loudspeaker.
//
// Both runs share one temporary home (settings, documents); the loudspeakers live in this
// process for both runs and keep their values in between.

#include "AppEnvironment.h"
#include "LoopbackPeer.h"
#include "QtTestHelpers.h"
#include "TestLoudspeaker.h"

#include "sarn/runtime/Sarn.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <boost/uuid/string_generator.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <signal.h>

using OmbrelTest::TestLoudspeaker;

namespace {

const std::string Gain = "Node/Output Gain/Channel_1_Gain";
const std::string Mute = "Node/Output Gain/Channel_1_Mute";

// One run of the application (the entry runner) in the shared home, its log collected as it
// comes.
class AppProcess
{
public:
    AppProcess(const QTemporaryDir& home, const QProcessEnvironment& targets, const QStringList& arguments)
    {
        QProcessEnvironment environment = OmbrelTest::appEnvironment(home);
        environment.insert(targets);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start(QStringLiteral(OMBREL_ENTRY_RUNNER), arguments);
        m_started = m_process.waitForStarted(10000);
    }

    ~AppProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool started() const { return m_started; }

    // The runner's reports so far ("runner: <text>" lines), in order.
    QStringList reports() const
    {
        static const QRegularExpression report(QStringLiteral("\\[runner: (.*)\\]$"));
        QStringList reports;
        for (const QString& line : QString::fromLocal8Bit(m_output).split(QLatin1Char('\n'))) {
            const auto match = report.match(line);
            if (match.hasMatch()) {
                reports << match.captured(1);
            }
        }
        return reports;
    }

    // The last report that begins with prefix, once one does (the event loop runs meanwhile).
    QString waitForReport(const QString& prefix, const std::function<bool(const QString&)>& accept = {},
                          int timeoutMs = 40000)
    {
        QString found;
        OmbrelTest::waitFor(
            [&] {
                const QStringList all = reports();
                for (auto it = all.rbegin(); it != all.rend(); ++it) {
                    if (it->startsWith(prefix)) {
                        found = *it;
                        return !accept || accept(found);
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }

    // Asks the application to end as the system does (SIGTERM); true once it ended with status 0.
    bool quit()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
        if (!OmbrelTest::waitFor([&] { return m_process.state() == QProcess::NotRunning; }, 30000)) {
            return false;
        }
        m_output += m_process.readAllStandardOutput();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    QString log() const { return QString::fromLocal8Bit(m_output); }

private:
    QProcess m_process;
    QByteArray m_output;
    bool m_started = false;
};

// One loudspeaker of a "venue" report: "[MODEL group=G online=0 matched=0 gain=X mute=0 name=NAME]".
struct Slot
{
    QString model;
    int group = -1;
    bool online = false;
    bool matched = false;
    double gain = -1;
    bool mute = false;
};

QList<Slot> slotsOf(const QString& report)
{
    static const QRegularExpression entry(QStringLiteral(
        "\\[(\\S+) group=(-?\\d+) online=([01]) matched=([01]) gain=([0-9.]+) mute=([01]) name=[^\\]]*\\]"));
    QList<Slot> entries;
    auto matches = entry.globalMatch(report);
    while (matches.hasNext()) {
        const auto match = matches.next();
        entries << Slot{match.captured(1),        match.captured(2).toInt(),    match.captured(3) == "1",
                        match.captured(4) == "1", match.captured(5).toDouble(), match.captured(6) == "1"};
    }
    return entries;
}

// The entry of that model in the list (which must outlive the pointer), or null.
const Slot* slotOf(const QList<Slot>& entries, const QString& model)
{
    for (const Slot& slot : entries) {
        if (slot.model == model) {
            return &slot;
        }
    }
    return nullptr;
}

std::string valueOf(TestLoudspeaker& loudspeaker, const std::string& path)
{
    std::string value;
    loudspeaker.Model().Value(path, value);
    return value;
}

class VenueEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sarn::startup();
        ASSERT_TRUE(m_home.isValid());
        const std::uint16_t port = Ostrel3Test::LoopbackPeer::UnusedPort();
        // The application on 127.0.0.1, the loudspeakers on addresses of their own that the
        // two discovery targets name; all share the protocol port.
        const QString first = QStringLiteral("127.0.23.2");
        const QString second = QStringLiteral("127.0.23.3");
        m_targets.insert(QStringLiteral("OMBREL_ADAPTER"), QStringLiteral("127.0.0.1"));
        m_targets.insert(QStringLiteral("OMBREL_CONTROL_PORT"), QString::number(port));
        m_targets.insert(QStringLiteral("OMBREL_CONSOLE_PORT"),
                         QString::number(Ostrel3Test::LoopbackPeer::UnusedPort()));
        m_targets.insert(QStringLiteral("OMBREL_BROADCAST_ADDRESS"), first);
        m_targets.insert(QStringLiteral("OMBREL_ALL_HOSTS_ADDRESS"), second);
        m_targets.insert(QStringLiteral("OMBREL_AP_ADDRESS"), QStringLiteral("127.0.23.9"));
        m_targets.insert(QStringLiteral("OMBREL_BINARY_BROADCAST_ADDRESS"), QStringLiteral("127.0.23.9"));
        m_targets.insert(QStringLiteral("OMBREL_MIXER_DISCOVERY_ADDRESSES"), QStringLiteral("127.0.23.9"));
        m_targets.insert(QStringLiteral("OMBREL_ANALYTICS_URL"),
                         QStringLiteral("http://127.0.0.1:9/collect"));
        // Discovery every second instead of every ten, so that a loudspeaker that comes back is
        // found soon.
        QSettings settings(m_home.filePath(QStringLiteral("config/DorvicPro/TarnConnect.conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("System/DiscoUpdateInterval"), QStringLiteral("1"));
        settings.sync();

        m_full = MakeLoudspeaker(first, "TarnF1", "0b6c1f2e-3d4a-4b5c-8d6e-7f8091a2b3c4");
        m_sub = MakeLoudspeaker(second, "TarnS1", "1c7d2031-4e5b-4c6d-9e7f-8091a2b3c4d5");
        ASSERT_TRUE(m_full->Start());
        ASSERT_TRUE(m_sub->Start());
    }

    void TearDown() override
    {
        m_full.reset();
        m_sub.reset();
        Sarn::shutdown();
    }

    std::unique_ptr<TestLoudspeaker> MakeLoudspeaker(const QString& address, const std::string& design,
                                                     const char* guid)
    {
        TestLoudspeaker::Options options;
        options.address = address.toStdString();
        options.port = m_targets.value(QStringLiteral("OMBREL_CONTROL_PORT")).toUShort();
        options.design = design;
        options.guid = boost::uuids::string_generator()(guid);
        return std::make_unique<TestLoudspeaker>(options);
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_targets;
    std::unique_ptr<TestLoudspeaker> m_full;
    std::unique_ptr<TestLoudspeaker> m_sub;
};

} // namespace

TEST_F(VenueEndToEnd, ASavedSystemComesBackOfflineAndItsLoudspeakersAreMatchedToTheirSlotsWhenFound)
{
    const std::string defaultFullGain = valueOf(*m_full, Gain);
    const std::string defaultSubGain = valueOf(*m_sub, Gain);

    // First run: find, place, set, run the show, save, quit.
    QString venueFile;
    std::string fullGain;
    std::string subGain;
    {
        AppProcess app(m_home, m_targets,
                       {QStringLiteral("place"), QStringLiteral("Stage"), QStringLiteral("TarnF1:0.3:1"),
                        QStringLiteral("TarnS1:0.6:1")});
        ASSERT_TRUE(app.started());
        const QString saved = app.waitForReport(QStringLiteral("saved "));
        ASSERT_FALSE(saved.isEmpty()) << app.log().toStdString();
        venueFile = saved.mid(6);
        EXPECT_TRUE(venueFile.endsWith(QStringLiteral("/Documents/Tarn/Stage.js")))
            << venueFile.toStdString();

        // Starting the show sent each loudspeaker the layout's values.
        EXPECT_TRUE(OmbrelTest::waitFor(
            [&] {
                return valueOf(*m_full, Gain) != defaultFullGain && valueOf(*m_sub, Gain) != defaultSubGain &&
                       valueOf(*m_full, Mute) == valueOf(*m_sub, Mute) && valueOf(*m_full, Mute) == "On";
            },
            10000))
            << valueOf(*m_full, Gain) << " " << valueOf(*m_sub, Gain) << " " << valueOf(*m_full, Mute);
        fullGain = valueOf(*m_full, Gain);
        subGain = valueOf(*m_sub, Gain);
        EXPECT_TRUE(app.quit()) << app.log().toStdString();
    }

    // The venue file holds both loudspeakers with their slots and values.
    QFile file(venueFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << venueFile.toStdString();
    const QByteArray firstRunFile = file.readAll();
    file.close();
    const QJsonObject document = QJsonDocument::fromJson(firstRunFile).object();
    EXPECT_EQ(document.value(QStringLiteral("FileVersion")).toString(), QStringLiteral("1.0"));
    const QJsonArray saved = document.value(QStringLiteral("Speakers")).toArray();
    ASSERT_EQ(saved.size(), 2) << QJsonDocument(document).toJson().toStdString();
    for (const QJsonValue& record : saved) {
        const QJsonObject speaker = record.toObject();
        const bool sub = speaker.value(QStringLiteral("modelname")).toString() == QStringLiteral("TarnS1");
        EXPECT_EQ(speaker.value(QStringLiteral("group")).toInt(), sub ? 4 : 3);
        EXPECT_NEAR(speaker.value(QStringLiteral("gain")).toDouble(), sub ? 0.6 : 0.3, 0.005);
        EXPECT_TRUE(speaker.value(QStringLiteral("mute")).toVariant().toBool());
    }

    // Second run, the loudspeakers offline at first.
    m_full->SetSilent(true);
    m_sub->SetSilent(true);
    AppProcess app(m_home, m_targets, {QStringLiteral("venue")});
    ASSERT_TRUE(app.started());
    const QString offline = app.waitForReport(QStringLiteral("venue "));
    const QList<Slot> before = slotsOf(offline);
    ASSERT_EQ(before.size(), 2) << offline.toStdString() << app.log().toStdString();
    for (const Slot& slot : before) {
        const bool sub = slot.model == QStringLiteral("TarnS1");
        EXPECT_EQ(slot.group, sub ? 4 : 3) << offline.toStdString();
        EXPECT_FALSE(slot.online) << offline.toStdString();
        EXPECT_FALSE(slot.matched) << offline.toStdString();
        EXPECT_NEAR(slot.gain, sub ? 0.6 : 0.3, 0.005) << offline.toStdString();
        EXPECT_TRUE(slot.mute) << offline.toStdString();
    }

    // While offline, the subwoofer's gain is changed on the loudspeaker itself.
    ASSERT_TRUE(m_sub->Model().SetValue(Gain, defaultSubGain));
    m_full->SetSilent(false);
    m_sub->SetSilent(false);
    // The full-range loudspeaker, which holds what its slot saved, is matched to it; the
    // subwoofer, changed while it was away, is not matched silently: its slot keeps the saved
    // values and the loudspeaker its own until the user answers the venue matching prompt, and
    // nothing is sent to it meanwhile.
    const auto settled = [](const QString& report) {
        const QList<Slot> entries = slotsOf(report);
        const Slot* full = slotOf(entries, QStringLiteral("TarnF1"));
        const Slot* sub = slotOf(entries, QStringLiteral("TarnS1"));
        return entries.size() == 2 && full && sub && full->matched && full->online && !sub->matched;
    };
    const QString matched = app.waitForReport(QStringLiteral("venue "), settled);
    const QList<Slot> after = slotsOf(matched);
    ASSERT_EQ(after.size(), 2) << matched.toStdString() << app.log().toStdString();
    const Slot* full = slotOf(after, QStringLiteral("TarnF1"));
    const Slot* sub = slotOf(after, QStringLiteral("TarnS1"));
    ASSERT_TRUE(full && sub) << matched.toStdString();
    EXPECT_TRUE(full->matched && full->online) << matched.toStdString();
    EXPECT_FALSE(sub->matched) << matched.toStdString();
    EXPECT_EQ(full->group, 3);
    EXPECT_EQ(sub->group, 4);
    // The full-range loudspeaker holds what the first run gave it, and so does its slot.
    EXPECT_EQ(valueOf(*m_full, Gain), fullGain);
    EXPECT_EQ(valueOf(*m_full, Mute), "On");
    EXPECT_NEAR(full->gain, 0.3, 0.005) << matched.toStdString();
    EXPECT_TRUE(full->mute) << matched.toStdString();
    EXPECT_NEAR(sub->gain, 0.6, 0.005) << matched.toStdString();
    EXPECT_TRUE(sub->mute) << matched.toStdString();
    EXPECT_EQ(valueOf(*m_sub, Gain), defaultSubGain);

    // Matching is no edit: quitting leaves the venue file as the first run wrote it.
    EXPECT_TRUE(app.quit()) << app.log().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), firstRunFile);
}
