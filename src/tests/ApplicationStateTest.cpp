/*
 * Drives ApplicationState through its setters and checks what comes out: getters, Qt signals,
 * analytics events, stored settings and the lines sent to loudspeakers. The base fixture joins the
 * state to real speaker, file and mixer models; the Wi-Fi fixture adds three found loudspeakers
 * and a fake application link that logs networking calls in order. Provisioning runs from setWAP
 * through that link to RecordingCommands, or ends in wapProvisioningError. The analytics queue
 * belongs to the whole process, so tests look at its last entry or its growth, not at its absolute
 * size.
 */
#include "ApplicationState.h"
#include "App/AppAnalytics.h"
#include "App/AppAnalyticsPrivate.h"
#include "Constants.h"
#include "DriverFixture.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "QtTestHelpers.h"
#include "WifiProvisioning.h"
#include "WpaPassPhraseCases.h"
#include "common/NetworkTargets.h"
#include "ostrel3/runtime/NullCommandResponse.h"
#include "sarn/runtime/Device.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Nestra::ApplicationState;

// Records every Set it is asked to send.
class RecordingCommands : public Ostrel3::NullCommandResponse
{
public:
    // One recorded send. Path and value are copied into strings, so a record stays readable after
    // the caller's buffers are gone; of the format only its presence is kept.
    struct Set
    {
        Ostrel3::ConnectionHandle connection;
        std::string path;
        std::string value;
        bool hasFormat;
    };

    void SendSetValue(Ostrel3::ConnectionHandle connection, const char* path, const char* value,
                      const char* format) override
    {
        // Building the strings needs non-null path and value pointers; only format may be null
        // here.
        sets.push_back({connection, path, value, format != nullptr});
    }

    std::vector<Set> sets;
};

// The application object as the application state sees it: devices with connections, and
// what was asked of networking.
class FakeApplication : public Nestra::IApplicationLink
{
public:
    bool exists() const override { return present; }
    Ostrel3::IOstrelCommandResponse* commandResponse() const override { return commands; }
    Ostrel3::ConnectionHandle connectionOf(const Sarn::Device* device) const override
    {
        // A device that is not in the map yields a null handle, which is how a test makes a
        // loudspeaker unreachable: it erases the entry. find() is used because operator[] would
        // insert one and cannot be called in a const method.
        const auto it = connections.find(device);
        return it == connections.end() ? nullptr : it->second;
    }
    Ostrel3::COstrel3DLL* driver() const override { return protocolDriver; }
    // Stop and start go into one shared list, so a test can check their order as well as the
    // delay, for example "stop" followed by "start 20000".
    void stopNetworking() override { networking.emplace_back("stop"); }
    void startNetworking(int delayMs) override { networking.push_back("start " + std::to_string(delayMs)); }

    // Set to false, this plays a run without an application object, even though the command
    // pointer below is still set.
    bool present = true;
    // The driver and the command sink are borrowed: the test or fixture that sets them keeps them
    // alive.
    Ostrel3::COstrel3DLL* protocolDriver = nullptr;
    RecordingCommands* commands = nullptr;
    std::map<const Sarn::Device*, Ostrel3::ConnectionHandle> connections;
    std::vector<std::string> networking;
};

// Base fixture. Google Test builds a new one for each test, so the models and the state start
// fresh, while the settings store and the analytics service outlive it and are prepared in SetUp.
class ApplicationStateTest : public ::testing::Test
{
protected:
    ApplicationStateTest()
        : m_files(m_speakers)
        , m_state(&m_speakers, &m_files)
    {
        // The mixer starts in edit mode, which always shows the left column; these tests
        // look at the column outside it.
        m_mixer.setEditMixer(false);
        // Handed over here and not in the initializer list, because m_mixer is declared after
        // m_state and does not exist yet while m_state is being built.
        m_state.setMixerModel(&m_mixer);
    }

    void SetUp() override
    {
        // A store left by an earlier test would otherwise feed the tests that read settings, above
        // all the one that expects nothing to be stored.
        QSettings(speakerSettingsOrganization, speakerSettingsApplication).clear();
        // The time-spent events go to the process's analytics service; it posts nowhere but
        // loopback, and not while the tests run.
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AnalyticsUrl,
                                            "http://127.0.0.1:9/collect");
        // With an interval of this length the events stay in the queue, where the tests read them.
        AppAnalytics::getInstance()->setSendInterval(3600 * 1000);
    }

    // Opens the store anew at each call. QSettings cannot be copied, so returning it by value
    // relies on the object being built directly in the caller. As a temporary it also writes
    // pending changes out when the statement ends.
    static QSettings speakerStore()
    {
        return QSettings(speakerSettingsOrganization, speakerSettingsApplication);
    }

    // The declaration order matters: m_files is built from m_speakers, and m_state takes the
    // addresses of both.
    Nestra::SpeakersModeModel m_speakers;
    Nestra::FileService m_files;
    ApplicationState m_state;
    Nestra::MixerModel m_mixer;
};

// --- Update intervals ------------------------------------------------------------------

TEST_F(ApplicationStateTest, UpdateIntervalsRoundToTheirStep)
{
    // One written text with the result expected from each of the two setters.
    struct Case
    {
        const char* written;
        const char* fader; // step 50
        const char* meter; // step 150
    };
    // Values go to the nearest multiple of the step, with halves going up: 74 / 50 = 1.48 gives
    // 50, 75 / 50 = 1.5 gives 100, 225 / 150 = 1.5 gives 300, and 1000 / 150 = 6.67 gives 1050.
    // Text that is no number and negative numbers both end at 0.
    for (const Case& c : {Case{"74", "50", "0"}, Case{"75", "100", "150"}, Case{"224", "200", "150"},
                          Case{"225", "250", "300"}, Case{"0", "0", "0"}, Case{"abc", "0", "0"},
                          Case{"-30", "0", "0"}, Case{"1000", "1000", "1050"}}) {
        QSignalSpy faderChanged(&m_state, &ApplicationState::faderUpdateIntervalChanged);
        m_state.setFaderUpdateInterval(QLatin1String(c.written));
        m_state.setMeterUpdateInterval(QLatin1String(c.written));
        EXPECT_EQ(m_state.faderUpdateInterval(), QLatin1String(c.fader)) << c.written;
        EXPECT_EQ(m_state.meterUpdateInterval(), QLatin1String(c.meter)) << c.written;
        // The signal comes with each write, even when the rounded text stays the same: the row
        // "abc" follows the row "0" and is still announced once.
        EXPECT_EQ(faderChanged.count(), 1);
    }
}

TEST_F(ApplicationStateTest, KeepAliveTimeoutStaysAboveTheDiscoveryInterval)
{
    struct Case
    {
        const char* discovery;
        const char* keepAlive;
        const char* stored;
        int announcements;
    };
    // A time-out at or below the discovery interval is replaced by twice that interval, and the
    // replacement costs a second announcement: 30 against 30 becomes 60. With no discovery
    // interval set the limit behaves as 10, so 5 and 10 become 20 while 11 stays. An empty
    // time-out is stored as it is.
    for (const Case& c : {Case{"", "5", "20", 2}, Case{"", "10", "20", 2}, Case{"", "11", "11", 1},
                          Case{"30", "45", "45", 1}, Case{"30", "30", "60", 2}, Case{"30", "", "", 1}}) {
        ApplicationState state;
        state.setDiscoUpdateInterval(QLatin1String(c.discovery));
        // The spy is made after the discovery interval is written, so that only signals from the
        // time-out setter are counted.
        QSignalSpy keepAliveChanged(&state, &ApplicationState::keepAliveTimeoutIntervalChanged);
        state.setKeepAliveTimeoutInterval(QLatin1String(c.keepAlive));
        EXPECT_EQ(state.keepAliveTimeoutInterval(), QLatin1String(c.stored))
            << c.discovery << "/" << c.keepAlive;
        EXPECT_EQ(keepAliveChanged.count(), c.announcements) << c.discovery << "/" << c.keepAlive;
    }

    // A discovery interval that reaches the time-out pushes it up.
    ApplicationState state;
    // The rule also holds from the other side: 70 is not below 60, so the time-out becomes 2 * 70
    // = 140.
    state.setKeepAliveTimeoutInterval(QStringLiteral("60"));
    state.setDiscoUpdateInterval(QStringLiteral("70"));
    EXPECT_EQ(state.keepAliveTimeoutInterval(), QStringLiteral("140"));
}

// --- Setup and go-live mode ------------------------------------------------------------

TEST_F(ApplicationStateTest, LeavingAModeReportsTheTimeSpentInIt)
{
    struct Case
    {
        qint64 seconds;
        const char* action;
    };
    qint64 now = 1000000;
    // Installing the clock also restarts the measurement: the first row expects 120 seconds
    // counted from the value of now at this point. The lambda holds now by reference, so adding to
    // it moves the time.
    m_state.setClock([&now] { return now; });
    const auto& hits = AppAnalytics::getInstance()->delivery()->queue();
    // Reads one item of the newest event. hits refers to the live queue, so each call sees events
    // added since; an empty queue gives an empty string, which fails the comparison instead of
    // reading past the end.
    const auto lastHitItem = [&hits](const char* name) {
        return hits.isEmpty() ? QString() : hits.last().query.queryItemValue(QLatin1String(name));
    };

    ApplicationState::AppMode mode = ApplicationState::SetupMode;
    // The modes alternate, starting in setup mode: even rows leave setup, odd rows go-live.
    for (const Case& c : {Case{120, "0-120 seconds"}, Case{0, "0-120 seconds"}, Case{121, "2-10 minutes"},
                          Case{600, "2-10 minutes"}, Case{1800, "10-30 minutes"}, Case{3600, "30-60 minutes"},
                          Case{7201, "More than 2 hours"}, Case{7200, "1-2 hours"}}) {
        const ApplicationState::AppMode next =
            mode == ApplicationState::SetupMode ? ApplicationState::GoLiveMode : ApplicationState::SetupMode;
        QSignalSpy modeChanged(&m_state, &ApplicationState::appModeChanged);
        now += c.seconds;
        m_state.setAppMode(next);

        // The event names the mode being left, so it is compared with mode, which moves on to next
        // only at the end of the round.
        EXPECT_EQ(lastHitItem("ec"), mode == ApplicationState::SetupMode
                                         ? QStringLiteral("TimeSpentInSetup")
                                         : QStringLiteral("TimeSpentInGoLive"));
        EXPECT_EQ(lastHitItem("ea"), QLatin1String(c.action)) << c.seconds;
        EXPECT_EQ(lastHitItem("el"), QStringLiteral("%1 seconds").arg(c.seconds));
        // The exact duration travels only as text in "el"; the event has no "ev" item.
        EXPECT_FALSE(hits.last().query.hasQueryItem(QStringLiteral("ev")));
        ASSERT_EQ(modeChanged.count(), 1);
        EXPECT_EQ(m_state.appMode(), next);
        mode = next;
    }

    const int queued = hits.size();
    QSignalSpy modeChanged(&m_state, &ApplicationState::appModeChanged);
    // Writing the current mode again is no change, so it neither queues an event nor signals.
    m_state.setAppMode(mode);
    EXPECT_EQ(hits.size(), queued);
    EXPECT_EQ(modeChanged.count(), 0);
}

TEST_F(ApplicationStateTest, TheModelsUsageReportGoesToTheAnalyticsService)
{
    const auto& hits = AppAnalytics::getInstance()->delivery()->queue();
    const auto lastHitItem = [&hits](const char* name) {
        return hits.isEmpty() ? QString() : hits.last().query.queryItemValue(QLatin1String(name));
    };
    // Other tests may have queued events already, so only the growth from here on is checked.
    const int before = hits.size();
    Nestra::ApplicationContext& context = m_state;
    context.reportInstrumentUsed(QStringLiteral("Drums_Kick"));
    ASSERT_EQ(hits.size(), before + 1);
    EXPECT_EQ(lastHitItem("ec"), QStringLiteral("Instrument"));
    EXPECT_EQ(lastHitItem("ea"), QStringLiteral("Drums_Kick"));

    // Each device once per run, by the kind its id starts with. The devices reported are the
    // process's: this case's device is one no case reported before.
    static int cases = 0;
    // The static counter gives a new id each time this test runs in the process, so a repeated run
    // does not meet a device that was already reported.
    const QString device = QStringLiteral("varet-state-test-%1").arg(++cases);
    // The same id twice in one call adds one event: the total is one for the instrument and one
    // for the device.
    context.reportDevicesUsed({QStringList{device, device}});
    ASSERT_EQ(hits.size(), before + 2);
    EXPECT_EQ(lastHitItem("ec"), QStringLiteral("ioNexaDevice"));
    EXPECT_EQ(lastHitItem("ea"), QStringLiteral("Mic_Varet"));
    // A second call with a known device adds nothing.
    context.reportDevicesUsed({device});
    EXPECT_EQ(hits.size(), before + 2);
}

// --- Wi-Fi provisioning ----------------------------------------------------------------

class ApplicationStateWifiTest : public ApplicationStateTest
{
protected:
    void SetUp() override
    {
        // The base part must run first: it clears the store and holds the analytics events back.
        ApplicationStateTest::SetUp();
        // Three loudspeakers, each with its own device and connection. The id picks the handle: 11
        // uses target 0, 12 target 1 and 13 target 2, so a test can tell which loudspeaker a line
        // went to.
        for (std::uint32_t id : {11u, 12u, 13u}) {
            m_devices.push_back(std::make_unique<Sarn::Device>(id));
            auto* speaker = new Nestra::SpeakerModel(&m_speakers);
            speaker->setDevice(m_devices.back().get(), false);
            speaker->setName(QStringLiteral("Speaker %1").arg(id));
            m_speakers.foundSpeakers()->add(speaker);
            m_application->connections[m_devices.back().get()] = &m_connectionTargets[id - 11];
        }
        m_application->commands = &m_commands;
        // The state owns the fake from here on, and m_application remains a plain pointer for
        // changing it and reading its log. It must not be deleted by a test.
        m_state.setApplicationLink(std::unique_ptr<Nestra::IApplicationLink>(m_application));
        // Without a delay the stop and start happen inside setWAP, so tests can check them right
        // after the call.
        m_state.setProvisioningStopDelayMs(0);
        // The name goes in UTF-8 as typed; a WPA2 pass phrase is ASCII.
        m_state.setWapSSID(QStringLiteral("B\u00fchne Nord"));
        // Nine printable ASCII characters satisfy the WPA2 length rule, so tests that switch the
        // security word need no other pass phrase.
        m_state.setWapPwd(QStringLiteral("pass word"));
    }

    // The values alone, in the order they were sent, for comparing a whole provisioning round at
    // once.
    std::vector<std::string> sentValues() const
    {
        std::vector<std::string> values;
        for (const auto& set : m_commands.sets) {
            values.push_back(set.value);
        }
        return values;
    }

    std::vector<std::unique_ptr<Sarn::Device>> m_devices;
    // Only the addresses are used, as three distinct connection handles; the numbers are not read.
    int m_connectionTargets[3] = {};
    RecordingCommands m_commands;
    FakeApplication* m_application = new FakeApplication;
};

TEST_F(ApplicationStateWifiTest, SendsTheNetworkToEveryFoundLoudspeakerThenRestartsNetworking)
{
    m_state.setWapSecurity(2);
    // True asks for the group mark: the first loudspeaker's line ends in ",1", the other two get
    // the plain line. With false, further down, all three lines are plain.
    m_state.setWAP(true);

    const std::string plain = "B\xc3\xbchne Nord,pass word,wpa";
    EXPECT_EQ(sentValues(), (std::vector<std::string>{plain + ",1", plain, plain}));
    // Handles are compared by index, so this also checks that the loudspeakers are served in the
    // order they were found.
    for (std::size_t i = 0; i < m_commands.sets.size(); ++i) {
        EXPECT_EQ(m_commands.sets[i].connection, &m_connectionTargets[i]);
        EXPECT_EQ(m_commands.sets[i].path, "/Node/Back Panel/WiFiProvisioning");
        EXPECT_FALSE(m_commands.sets[i].hasFormat);
    }
    // Networking is stopped once for the round, not once per loudspeaker, and asked to start again
    // after 20000 ms.
    EXPECT_EQ(m_application->networking, (std::vector<std::string>{"stop", "start 20000"}));

    m_commands.sets.clear();
    m_state.setWAP(false);
    EXPECT_EQ(sentValues(), (std::vector<std::string>{plain, plain, plain}));

    // In the application the sockets close only after the lines had time to leave.
    m_application->networking.clear();
    // With a delay the call returns before anything is stopped, so the log is still empty just
    // after it and fills while waitFor waits.
    m_state.setProvisioningStopDelayMs(20);
    m_state.setWAP(false);
    EXPECT_TRUE(m_application->networking.empty());
    EXPECT_TRUE(OmbrelTest::waitFor([this] { return m_application->networking.size() == 2; }));
    EXPECT_EQ(m_application->networking, (std::vector<std::string>{"stop", "start 20000"}));
}

// A loudspeaker in access-point mode is looked for at the access point's fixed address:
// the driver is told, and its discovery then goes there too. Without a driver nothing happens.
TEST_F(ApplicationStateWifiTest, AnAccessPointModeLoudspeakerIsLookedForAtTheAccessPoint)
{
    // Restores the targets however the test ends.
    struct Targets
    {
        Targets()
        {
            Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AccessPointAddress, "127.0.0.4");
            Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::BroadcastAddress, "127.0.0.5");
            Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AllHostsAddress, "127.0.0.5");
        }
        // The object is declared before the driver and the peer and is therefore destroyed after
        // them, so the redirected addresses stay in force for as long as the driver lives.
        ~Targets()
        {
            for (const char* key :
                 {Ombrel::NetworkTarget::AccessPointAddress, Ombrel::NetworkTarget::BroadcastAddress,
                  Ombrel::NetworkTarget::AllHostsAddress}) {
                Ombrel::NetworkTargets::clearOverride(key);
            }
        }
    } targets;
    // The driver takes a port the system gives it (on 127.0.0.1) and sends to that port.
    Ostrel3Test::RunningDriver node;
    ASSERT_TRUE(node.started);
    // The peer listens on the driver's own port number at another loopback address, because that
    // is the port the driver sends to.
    Ostrel3Test::LoopbackPeer accessPoint =
        Ostrel3Test::LoopbackPeer::Datagram("127.0.0.4", node.DatagramPort());

    // The application object has no driver yet: nobody is told.
    m_state.findAPModeSpeaker(true);
    // An empty string here means that nothing arrived within 300 ms.
    EXPECT_EQ(accessPoint.ReceiveDatagram(nullptr, std::chrono::milliseconds(300)), "");

    m_application->protocolDriver = node.driver.get();
    m_state.findAPModeSpeaker(true);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test; any other result, including no match, differs from 0.
    EXPECT_EQ(accessPoint.ReceiveDatagram().rfind("Disco^", 0), 0u);
}

TEST_F(ApplicationStateWifiTest, SecurityWords)
{
    // Only 0 and 1 have words of their own; 2 and the values outside the range, here 3 and -1, all
    // give "wpa".
    for (const auto& [security, word] : std::vector<std::pair<int, std::string>>{
             {0, "open"}, {1, "wep"}, {2, "wpa"}, {3, "wpa"}, {-1, "wpa"}}) {
        m_commands.sets.clear();
        m_state.setWapSecurity(security);
        m_state.setWAP(false);
        // Stops the test before front() is called on an empty vector.
        ASSERT_FALSE(m_commands.sets.empty());
        EXPECT_EQ(m_commands.sets.front().value, "B\xc3\xbchne Nord,pass word," + word) << security;
    }
}

// A loudspeaker without a connection is passed over and named; the ones after it still get the
// network (the first keeps the group mark), and networking restarts in every case.
TEST_F(ApplicationStateWifiTest, AnUnreachableLoudspeakerIsSkippedAndReportedTheOthersStillGetTheNetwork)
{
    // From now on connectionOf returns null for loudspeaker 11, the first in the list.
    m_application->connections.erase(m_devices[0].get());
    QSignalSpy errors(&m_state, &ApplicationState::wapProvisioningError);

    m_state.setWapSecurity(0);
    m_state.setWAP(true);
    const std::string plain = "B\xc3\xbchne Nord,pass word,open";
    // No line carries ",1" although setWAP(true) was called: the mark belongs to the first
    // loudspeaker in the list and is not passed on to the first one that can be reached.
    EXPECT_EQ(sentValues(), (std::vector<std::string>{plain, plain}));
    ASSERT_EQ(m_commands.sets.size(), 2u);
    EXPECT_EQ(m_commands.sets[0].connection, &m_connectionTargets[1]);
    EXPECT_EQ(m_commands.sets[1].connection, &m_connectionTargets[2]);
    EXPECT_EQ(m_application->networking, (std::vector<std::string>{"stop", "start 20000"}));
    ASSERT_EQ(errors.count(), 1);
    // The loudspeaker is named by its display name, and one that was served must not appear.
    const QString message = errors.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(QStringLiteral("Speaker 11"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Speaker 12")));

    // Without an application object nobody gets the network, all are named, and networking is
    // still restarted.
    m_commands.sets.clear();
    m_application->networking.clear();
    // Commands and two of the connections are still set in the fake, so it is exists() alone that
    // keeps the lines from being sent.
    m_application->present = false;
    m_state.setWAP(true);
    EXPECT_TRUE(m_commands.sets.empty());
    EXPECT_EQ(m_application->networking, (std::vector<std::string>{"stop", "start 20000"}));
    EXPECT_TRUE(
        errors.last().at(0).toString().contains(QStringLiteral("Speaker 11, Speaker 12, Speaker 13")));
}

// What a loudspeaker would read differently, or a pass phrase its WPA2 network cannot take, is
// refused before anything is sent, naming the character and the field or the rule; what it reads
// as it is goes out unchanged.
TEST_F(ApplicationStateWifiTest, RefusesWhatALoudspeakerOrItsNetworkWouldNotTakeAndSaysWhy)
{
    // One attempt: the input and the exact refusal text. security comes last and defaults to 0, so
    // the rows without it are tried with an open network.
    struct Case
    {
        QString ssid;
        QString pwd;
        QString refusal; // empty: sent
        int security = 0;
    };
    const QString name = QStringLiteral("The Wi-Fi network was not sent: the network name ");
    const QString password = QStringLiteral("The Wi-Fi network was not sent: the password ");
    // Takes the rule text from the shared table, so the expected messages follow that table. It is
    // appended to the reason with nothing in between.
    const QString wpaRule = OmbrelTest::WpaPassPhraseTable::read().rule + QLatin1Char('.');
    // The sample has 22 characters; three of them make 66, cut to the 64 of a key in hex, with
    // digits and letters of both cases.
    const QString hex64 = QStringLiteral("0123456789abcdefABCDEF").repeated(3).left(64);
    // The rows also fix which complaint wins. The name comes before the password, so "a,b" is
    // blamed even when the pass phrase is bad as well. Within a field the first bad character is
    // named: a quote before a later backslash. Under WPA2 "p,w" is refused for its 3 characters
    // and not its comma, while "pass,word" is long enough and then fails on the comma. A character
    // outside ASCII is named before the length is counted.
    const Case cases[] = {
        {QStringLiteral("a,b"), QStringLiteral("x"), name + "must not contain a comma (,)."},
        {QStringLiteral("Stage"), QStringLiteral("a^b"), password + "must not contain a caret (^)."},
        {QStringLiteral("a\"b\\c"), QStringLiteral("x"), name + "must not contain a double quote (\")."},
        {QStringLiteral("Stage"), QStringLiteral("p\"w\\"),
         password + "must not contain a double quote (\")."},
        {QStringLiteral("a\\b"), QStringLiteral("x"), name + "must not contain a backslash (\\)."},
        {QStringLiteral(" Home"), QStringLiteral("x"), name + "must not begin or end with a blank."},
        {QStringLiteral("Home"), QStringLiteral("pw "), password + "must not begin or end with a blank."},
        {QStringLiteral("a\nb"), QStringLiteral("x"), name + "must not contain a line break."},
        {QStringLiteral("Stage"), QStringLiteral("a\tb"), password + "must not contain a tab."},
        {QStringLiteral("ab\b"), QStringLiteral("x"),
         name + "must not contain the control character U+0008."},
        {QString(QChar(0xd800)), QStringLiteral("x"),
         name + "must not contain a character that is not valid Unicode."},
        {QStringLiteral("Stage Net"), QStringLiteral("s e;c"), QString()},
        {QStringLiteral("B\u00fchne \u2713"), QStringLiteral("p\u00e4ss w\u00f6rd"), QString()},
        {QString(), QString(), QString()},
        // WPA2: its rule first, then the characters a loudspeaker would read differently; WEP
        // and no security take any pass phrase.
        {QStringLiteral("Stage"), QString(), password + "has 0 characters" + wpaRule, 2},
        {QStringLiteral("Stage"), QStringLiteral("a"), password + "has 1 character" + wpaRule, 2},
        {QStringLiteral("Stage"), QStringLiteral("p,w"), password + "has 3 characters" + wpaRule, 2},
        {QStringLiteral("Stage"), QStringLiteral("pass,word"), password + "must not contain a comma (,).", 2},
        {QStringLiteral("Stage"), QStringLiteral(" password"),
         password + "must not begin or end with a blank.", 2},
        {QStringLiteral("Stage"), QStringLiteral("p\u00e4sswor"),
         password + "contains \"\u00e4\" (U+00E4)" + wpaRule, 2},
        {QStringLiteral("a,b"), QStringLiteral("p\u00e4"), name + "must not contain a comma (,).", 2},
        {QStringLiteral("Stage"), hex64, QString(), 2},
        {QStringLiteral("Stage"), QString(hex64).replace(0, 1, QLatin1Char('g')),
         password + "has 64 characters with \"g\" among them" + wpaRule, 2},
        {QStringLiteral("Stage"), QString(QChar(0xdc00)) + QStringLiteral("1234567"),
         password + "contains a character that is not valid Unicode" + wpaRule, 2},
        {QStringLiteral("Stage"), QStringLiteral("abc"), QString(), 1},
    };
    QSignalSpy errors(&m_state, &ApplicationState::wapProvisioningError);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ssid.toStdString() + " / " + c.pwd.toStdString() + " / " + std::to_string(c.security));
        // Lines and signals of the previous row must go, or the counts below would include them.
        m_commands.sets.clear();
        errors.clear();
        m_state.setWapSSID(c.ssid);
        m_state.setWapPwd(c.pwd);
        m_state.setWapSecurity(c.security);
        m_state.setWAP(false);
        // Asking for the refusal directly must give the same text as the signal, and an empty
        // string when the network may be sent.
        EXPECT_EQ(m_state.provisioningRefusal(c.ssid, c.pwd, c.security), c.refusal);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(errors.count(), 0);
            const QString word = Nestra::WifiProvisioning::securityWord(c.security);
            // Three equal lines, one per loudspeaker and without a group mark. The row with empty
            // name and password goes out as ",,open".
            EXPECT_EQ(sentValues(),
                      std::vector<std::string>(3, (c.ssid + "," + c.pwd + "," + word).toStdString()));
        } else {
            // The check covers the whole round: not even the first loudspeaker gets a line, and
            // there is one message rather than one per loudspeaker.
            EXPECT_TRUE(m_commands.sets.empty());
            ASSERT_EQ(errors.count(), 1);
            EXPECT_EQ(errors.at(0).at(0).toString(), c.refusal);
        }
    }
}

// A WPA2 pass phrase is counted as its network counts it, in bytes of printable ASCII: each one
// of the table the screens are tried with is refused before anything is sent, naming the
// character or the length and the rule, or sent as it is.
TEST_F(ApplicationStateWifiTest, AWpa2PassPhraseIsPrintableAsciiOfItsLengthOrTheKeyInHex)
{
    const OmbrelTest::WpaPassPhraseTable table = OmbrelTest::WpaPassPhraseTable::read();
    // An empty table would let the loop pass without checking anything.
    ASSERT_FALSE(table.cases.empty());
    const QString ssid = QStringLiteral("Stage");
    m_state.setWapSSID(ssid);
    m_state.setWapSecurity(2);
    QSignalSpy errors(&m_state, &ApplicationState::wapProvisioningError);
    for (const OmbrelTest::WpaPassPhraseCase& c : table.cases) {
        SCOPED_TRACE(c.tag);
        m_commands.sets.clear();
        errors.clear();
        m_state.setWapPwd(c.pwd);
        m_state.setWAP(false);
        // An empty culprit marks a pass phrase that is accepted.
        if (c.culprit.isEmpty()) {
            EXPECT_EQ(m_state.provisioningRefusal(ssid, c.pwd, 2), QString());
            EXPECT_EQ(errors.count(), 0);
            EXPECT_EQ(sentValues(), std::vector<std::string>(3, ("Stage," + c.pwd + ",wpa").toStdString()));
        } else {
            // The culprit is the middle of the sentence, the part that differs from row to row;
            // the opening and the rule are the same for each refused pass phrase.
            const QString refusal =
                "The Wi-Fi network was not sent: the password " + c.culprit + table.rule + QLatin1Char('.');
            EXPECT_EQ(m_state.provisioningRefusal(ssid, c.pwd, 2), refusal);
            EXPECT_TRUE(m_commands.sets.empty());
            ASSERT_EQ(errors.count(), 1);
            EXPECT_EQ(errors.at(0).at(0).toString(), refusal);
        }
    }
}

// --- Pages, modes and selection --------------------------------------------------------

TEST_F(ApplicationStateTest, EveryPageChangeIsAnnouncedEvenToTheSamePage)
{
    QSignalSpy page(&m_state, &ApplicationState::pageStateChanged);
    QSignalSpy controls(&m_state, &ApplicationState::inChannelControlsChanged);
    QSignalSpy column(&m_state, &ApplicationState::showLeftColumnChanged);

    m_state.setPageState(ApplicationState::ChEQ);
    // The repeated write is the point here: the page and the two values derived from it are
    // announced again although nothing changed.
    m_state.setPageState(ApplicationState::ChEQ);
    EXPECT_EQ(page.count(), 2);
    EXPECT_EQ(controls.count(), 2);
    EXPECT_EQ(column.count(), 2);
    EXPECT_TRUE(m_state.inChannelControls());

    m_state.setPageState(ApplicationState::Speakers);
    EXPECT_FALSE(m_state.inChannelControls());
    EXPECT_FALSE(m_state.showLeftColumn());
    // On the Speakers page the left column is hidden in mixer mode and appears once that mode
    // ends. The landing page hides it even then.
    m_state.setInMixerMode(false);
    EXPECT_TRUE(m_state.showLeftColumn());
    m_state.setPageState(ApplicationState::SpeakersLanding);
    EXPECT_FALSE(m_state.showLeftColumn());
}

TEST_F(ApplicationStateTest, ForbiddingMixersLeavesMixerModeAndItsPages)
{
    QSignalSpy mixerMode(&m_state, &ApplicationState::inMixerModeChanged);
    m_state.setPageState(ApplicationState::Mixer);
    // One call ends mixer mode, with one signal, and moves the Mixer page to Speakers.
    m_state.setAllowMixers(false);
    EXPECT_FALSE(m_state.inMixerMode());
    EXPECT_EQ(mixerMode.count(), 1);
    EXPECT_EQ(m_state.pageState(), ApplicationState::Speakers);

    // On the channel equaliser page only the mode ends; the page itself stays.
    ApplicationState onEq(&m_speakers, &m_files);
    onEq.setPageState(ApplicationState::ChEQ);
    onEq.setAllowMixers(false);
    EXPECT_FALSE(onEq.inMixerMode());
    EXPECT_EQ(onEq.pageState(), ApplicationState::ChEQ);
}

TEST_F(ApplicationStateTest, PanelsEditTheModelsOfTheSelection)
{
    Nestra::ChModel strip;
    m_state.setSelectedChannel(&strip);
    EXPECT_TRUE(strip.selected());

    QSignalSpy dynChanged(&m_state, &ApplicationState::dynModelChanged);
    m_state.setPageState(ApplicationState::ChDynamics);
    EXPECT_EQ(m_state.dynModel(), strip.dynModel());
    // Unlike the equaliser and delay models on the loudspeaker pages, the dynamics model is
    // announced at each write of its page, so the unchanged model counts twice.
    m_state.setPageState(ApplicationState::ChDynamics);
    EXPECT_EQ(dynChanged.count(), 2);

    m_state.setPageState(ApplicationState::ChEQ);
    EXPECT_EQ(m_state.eqModel(), strip.eqModel());

    QSignalSpy delayChanged(&m_state, &ApplicationState::delayModelChanged);
    // The selection is made on the speaker model and not on the state, which follows it by itself.
    // The mains, the subs and the reset to null make the three announcements counted below.
    m_speakers.setSelectedGroupType(Nestra::QmlEnums::MainsLR);
    EXPECT_EQ(m_state.delayModel(), m_speakers.mainsDelayModel());
    m_speakers.setSelectedGroupType(Nestra::QmlEnums::SubsLR);
    EXPECT_EQ(m_state.delayModel(), m_speakers.subsDelayModel());
    m_state.reset();
    EXPECT_EQ(m_state.delayModel(), nullptr);
    EXPECT_EQ(delayChanged.count(), 3);
}

// The found-loudspeakers panel's list: a switch between found loudspeakers and products drops
// the selection before anyone hears of the new list; writing the same list changes nothing.
TEST_F(ApplicationStateTest, SwitchingTheLoudspeakerListClearsTheSelectionFirst)
{
    EXPECT_EQ(m_state.devPanelState(), ApplicationState::Products);
    Nestra::SpeakerModel speaker(&m_speakers);
    m_speakers.setSelectedSpeaker(&speaker);
    // Keeps the selection as it was at the moment of each announcement. The lambda runs inside the
    // emitting call, so it shows the order of the steps, which a look afterwards could not.
    std::vector<Nestra::SpeakerModel*> selectedWhenAnnounced;
    QObject::connect(&m_state, &ApplicationState::devPanelStateChanged,
                     [&] { selectedWhenAnnounced.push_back(m_speakers.selectedSpeaker()); });

    m_state.setDevPanelState(ApplicationState::Found);
    EXPECT_EQ(m_state.devPanelState(), ApplicationState::Found);
    EXPECT_EQ(m_speakers.selectedSpeaker(), nullptr);
    // A list with one null entry: there was exactly one announcement, and the selection was
    // already gone by then.
    EXPECT_EQ(selectedWhenAnnounced, std::vector<Nestra::SpeakerModel*>{nullptr});

    m_speakers.setSelectedSpeaker(&speaker);
    // Found is already shown, so the selection survives and no further announcement is recorded.
    m_state.setDevPanelState(ApplicationState::Found);
    EXPECT_EQ(m_speakers.selectedSpeaker(), &speaker);
    EXPECT_EQ(selectedWhenAnnounced.size(), 1u);
    // The loudspeaker is a local and m_speakers outlives it, so it is deselected before it goes.
    m_speakers.setSelectedSpeaker(nullptr);
}

// In Go Live the strip always names a selection: when the list switch drops the selected
// loudspeaker (every loudspeaker leaves after new Wi-Fi settings, then comes back), the whole
// system takes its place; a group selected meanwhile stays, and Setup keeps no selection.
TEST_F(ApplicationStateTest, InGoLiveTheSystemTakesOverFromTheLoudspeakerTheListSwitchDrops)
{
    Nestra::SpeakerModel speaker(&m_speakers);
    m_state.setAppMode(ApplicationState::GoLiveMode);
    m_speakers.setSelectedSpeaker(&speaker);
    // The list starts at Products, so this is a real switch and drops the loudspeaker.
    m_state.setDevPanelState(ApplicationState::Found);
    EXPECT_EQ(m_speakers.selectedSpeaker(), nullptr);
    EXPECT_EQ(m_speakers.selectedGroupType(), Nestra::QmlEnums::SystemGroup);

    m_speakers.setSelectedGroupType(Nestra::QmlEnums::MainsLR);
    // Going back to Products shows that a selected group is kept, and it makes the next write of
    // Found a switch again.
    m_state.setDevPanelState(ApplicationState::Products);
    EXPECT_EQ(m_speakers.selectedGroupType(), Nestra::QmlEnums::MainsLR);

    m_state.setAppMode(ApplicationState::SetupMode);
    m_speakers.setSelectedSpeaker(&speaker);
    m_state.setDevPanelState(ApplicationState::Found);
    EXPECT_EQ(m_speakers.selectedSpeaker(), nullptr);
    // The same switch in setup mode leaves neither a loudspeaker nor a group selected.
    EXPECT_EQ(m_speakers.selectedGroupType(), Nestra::QmlEnums::None);
}

// The loudspeaker pages point the equaliser and delay panels at the selection's models; a model
// is announced only when it changes, the page always.
TEST_F(ApplicationStateTest, LoudspeakerPagesPointThePanelsAtTheSelection)
{
    // Outside mixer mode the equaliser panel follows the loudspeaker selection.
    m_state.setInMixerMode(false);
    Nestra::SpeakerModel speaker(&m_speakers);
    m_speakers.setSelectedSpeaker(&speaker);
    // Without this check the comparison below would also pass with two null pointers.
    ASSERT_NE(m_speakers.eqModel(), nullptr);
    EXPECT_EQ(m_state.eqModel(), m_speakers.eqModel());

    // The spies start after the loudspeaker was selected, so they count only what the pages and
    // the later group selection cause.
    QSignalSpy eqChanged(&m_state, &ApplicationState::eqModelChanged);
    QSignalSpy delayChanged(&m_state, &ApplicationState::delayModelChanged);
    QSignalSpy pageChanged(&m_state, &ApplicationState::pageStateChanged);
    m_state.setPageState(ApplicationState::GroupEQ);
    // The selection had already set this model, so opening the page changes nothing and
    // eqModelChanged stays silent.
    EXPECT_EQ(m_state.eqModel(), m_speakers.eqModel());
    EXPECT_EQ(eqChanged.count(), 0);

    // A single loudspeaker has no group delay.
    m_state.setPageState(ApplicationState::GroupDelay);
    EXPECT_EQ(m_state.delayModel(), nullptr);
    EXPECT_EQ(delayChanged.count(), 0);

    // Selecting the group sets the delay model and gives the one announcement; opening the delay
    // page afterwards finds it in place.
    m_speakers.setSelectedGroupType(Nestra::QmlEnums::MainsLR);
    EXPECT_EQ(m_state.delayModel(), m_speakers.mainsDelayModel());
    m_state.setPageState(ApplicationState::GroupDelay);
    EXPECT_EQ(delayChanged.count(), 1);
    m_state.setPageState(ApplicationState::Speakers);
    EXPECT_EQ(m_state.delayModel(), m_speakers.mainsDelayModel());
    // Four page writes in all: GroupEQ, GroupDelay twice and Speakers. The repeated one counts
    // too.
    EXPECT_EQ(pageChanged.count(), 4);
    m_speakers.setSelectedGroupType(Nestra::QmlEnums::None);
}

TEST_F(ApplicationStateTest, TouchTargetsAreAtLeastThirteenMillimetresAcross)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The 13 mm are the diagonal of a square, so dividing by 1.414 gives its side, about 9.19 mm,
    // turned into pixels through dots per inch. At 96 dpi that is 96 / 25.4 * 13 / 1.414, about
    // 34.75.
    const double side = screen->physicalDotsPerInch() / 25.4 * 13 / 1.414;
    QSignalSpy computed(&m_state, &ApplicationState::minimumMouseSideChanged);

    // A size of practically nothing gives 0 and is not enlarged; 5 is raised to the minimum, and a
    // size above the minimum is returned as it is.
    EXPECT_EQ(m_state.scaleMouseArea(0.0005), 0.0);
    EXPECT_NEAR(m_state.scaleMouseArea(5), side, 1e-9);
    EXPECT_EQ(m_state.scaleMouseArea(side + 10), side + 10);
    // Three calls, one signal: the minimum is worked out once and then kept.
    EXPECT_EQ(computed.count(), 1);

    // 132 physical dots per inch give about 47.78.
    m_state.setMinimumMouseSide(132 / 25.4 * 13 / 1.414);
    EXPECT_NEAR(m_state.scaleMouseArea(5), 47.78, 0.005);
}

// --- Settings --------------------------------------------------------------------------

TEST_F(ApplicationStateTest, LoudspeakerSettingsSurviveARestart)
{
    // Nothing stored yet: the help flag and the intervals stay as they are.
    QSignalSpy help(&m_state, &ApplicationState::showHelpChanged);
    // Reading an empty store must not overwrite current values with blanks or false, and must not
    // signal.
    m_state.readSystemSettings();
    m_state.readWapSettings();
    EXPECT_EQ(help.count(), 0);
    EXPECT_TRUE(m_state.showHelpVal());
    EXPECT_TRUE(m_state.faderUpdateInterval().isEmpty());
    EXPECT_TRUE(m_state.wapSSID().isEmpty());

    // writeWapSettings takes only the name and the pass phrase; the security type comes from the
    // state, so it has to be set first.
    m_state.setWapSecurity(1);
    m_state.writeWapSettings(QStringLiteral("Hall"), QStringLiteral("pass phrase"));
    m_state.setAudibleLocate(true);
    m_state.setShowHelp(false);
    // The four intervals are chosen to pass the setters unchanged: 100 and 300 are multiples of
    // their steps, and 30 lies above the discovery interval of 5. The comparison after the restart
    // is thus about storage alone.
    m_state.setFaderUpdateInterval(QStringLiteral("100"));
    m_state.setMeterUpdateInterval(QStringLiteral("300"));
    m_state.setDiscoUpdateInterval(QStringLiteral("5"));
    m_state.setKeepAliveTimeoutInterval(QStringLiteral("30"));
    m_state.writeSystemSettings();

    const QString storeFile = speakerStore().fileName();
    EXPECT_TRUE(storeFile.endsWith(QStringLiteral("/DorvicPro/TarnConnect.conf"))) << storeFile.toStdString();
    QFile file(storeFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* expected : {"[WAP]", "SSID=Hall", "Security=1", "[System]", "AudibleLocate=true",
                                 "FaderUpdateInterval=100", "KeepAliveTimeoutInterval=30"}) {
        EXPECT_TRUE(text.contains(expected)) << expected;
    }
    // Masking leaves just the read bits of group and others; an empty result means that neither is
    // set.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // An object without models and with no values of its own: what it returns after the two reads
    // comes from storage.
    ApplicationState restarted;
    restarted.readWapSettings();
    restarted.readSystemSettings();
    EXPECT_EQ(restarted.wapSSID(), QStringLiteral("Hall"));
    EXPECT_EQ(restarted.wapPwd(), QStringLiteral("pass phrase"));
    EXPECT_EQ(restarted.wapSecurity(), 1);
    EXPECT_TRUE(restarted.audibleLocate());
    // This flag was not changed before writing, so it comes back as false.
    EXPECT_FALSE(restarted.slowMeters());
    EXPECT_FALSE(restarted.showHelpVal());
    EXPECT_EQ(restarted.faderUpdateInterval(), QStringLiteral("100"));
    EXPECT_EQ(restarted.meterUpdateInterval(), QStringLiteral("300"));
    EXPECT_EQ(restarted.discoUpdateInterval(), QStringLiteral("5"));
    EXPECT_EQ(restarted.keepAliveTimeoutInterval(), QStringLiteral("30"));
}

TEST_F(ApplicationStateTest, GoingOfflineRemembersTheVenue)
{
    m_state.setVenueName(QStringLiteral("Club Night"));
    QSignalSpy online(&m_state, &ApplicationState::onlineStateChanged);

    // Going offline writes the venue name to the store at once, under the key that readCurrentFile
    // uses at start.
    m_state.setAppOffline();
    EXPECT_EQ(m_state.onlineState(), ApplicationState::Offline);
    EXPECT_EQ(online.count(), 1);
    EXPECT_EQ(speakerStore().value(QStringLiteral("Venue/Filename")).toString(),
              QStringLiteral("Club Night"));

    m_state.setAppOnline();
    EXPECT_EQ(m_state.onlineState(), ApplicationState::Online);
}

// At start the venue named in the settings is read, but only while its file is there.
TEST_F(ApplicationStateTest, TheRememberedVenueIsReadAtStartWhenItsFileIsThere)
{
    QSignalSpy messages(&m_files, &Nestra::FileService::NotifyStatusMessage);
    speakerStore().setValue(QStringLiteral("Venue/Filename"), QStringLiteral("Gone Away"));
    m_state.readCurrentFile();
    // The default name stays when the remembered file is missing.
    EXPECT_EQ(m_files.fileName(), QStringLiteral("New Show"));
    EXPECT_EQ(messages.count(), 0) << "a venue file that went is no error";

    // A remembered name is the file's own name, dots and all.
    QSignalSpy read(&m_files, &Nestra::FileService::venueChanged);
    // The second name ends in ".03", which must not be cut off as if it were a file extension.
    for (const QString& name : {QStringLiteral("Last Night"), QStringLiteral("Gig 12.03")}) {
        QFile file(m_files.baseFileName(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The smallest venue used here: a version and an empty loudspeaker list. The file is
        // closed before reading so that its content has left the buffer.
        file.write("{\"FileVersion\": \"1.0\", \"Speakers\": []}");
        file.close();
        speakerStore().setValue(QStringLiteral("Venue/Filename"), name);
        // Drops the signals of the previous name, so that exactly one read is counted for each.
        read.clear();
        m_state.readCurrentFile();
        EXPECT_EQ(m_files.fileName(), name);
        EXPECT_EQ(read.count(), 1) << name.toStdString();
        // Removes the venue again, so that a later test or run does not find it.
        file.remove();
    }
}

} // namespace
