// The loudspeakers' Wi-Fi set-up in a mixer system, end to end: the whole application, started as
// the product starts on a virtual X server in a data folder of its own, on a first run, with the
// fake mixer on loopback (the network targets name it, a RivoC, which the start takes into a
// system of its own) and two test loudspeaker programs on loopback addresses that the loudspeaker
// discovery names. The run
//  - switches to the loudspeakers for the first time, which opens their Wi-Fi settings, the mixer
//    being connected and no network stored;
//  - fills in a network and presses Set: the loudspeakers are sent it and the application's
//    loudspeaker networking starts afresh, the found list empty until they are found again;
//  - throughout, until both are found again, the top bar tells the mixer's state as it is
//    (the indicator lit, no "Offline"; "Go Offline" is the mixer side's), the mixer stays
//    connected on the one connection it had, and no tip of the tour opens;
//  - switches to the mixer and back to the loudspeakers: the loudspeaker tour the Set left due
//    starts at its first tip;
//  - opens the firmware page from the menu, whose instructions read whole inside the page.
// Pictures wifi-step-*.png go into the folder OMBREL_SCREENSHOT_DIR names. The exit status is the
// number of failed checks.

#include "ApplicationRun.h"
#include "EntryPoint.h"
#include "FakeMixerThread.h"
#include "LoopbackPeer.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "TestEnvironment.h"
#include "TestLoudspeakerProgram.h"
#include "TestLoudspeakerTargets.h"
#include "common/NetworkTargets.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <string>

namespace {

const char* const MixerAddress = "127.0.0.1";
const char* const FullRangeAddress = "127.0.30.220";
const char* const SubwooferAddress = "127.0.30.221";
const char* const NowhereAddress = "127.0.30.229";
const char* const OnlineIcon = "qrc:///Icons/Ico_OnlineActive.png";
// The RivoC's systemTypeIndex.
constexpr int RivoCType = 3;

class WifiStepRun : public AppDriver
{
public:
    WifiStepRun(QQuickWindow* window, QQmlContext* context, Nestra::LobbySystemListModel* systems,
                FakeMixer& fake)
        : AppDriver(window, "wifi step")
        , m_systems(systems)
        , m_mixer(context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>())
        , m_appState(context->contextProperty(QStringLiteral("appState")).value<QObject*>())
        , m_found(context->contextProperty(QStringLiteral("foundSpeakers")).value<QObject*>())
        , m_fake(fake)
    {}

    void run()
    {
        if (!opened({m_systems, m_mixer, m_appState, m_found}, "the scene has the models")) {
            return;
        }
        m_bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        if (!reached(startConnected()) || !reached(openTheWifiSettings())) {
            return;
        }
        setTheNetwork();
        checkTheTourWaits();
        showTheFirmwarePage();
    }

private:
    int foundCount() const { return m_found->property("count").toInt(); }
    bool connected() const { return !m_mixer->property("isDisconnected").toBool(); }
    bool tipShown() const { return m_bubble->property("visible").toBool(); }

    // What the loudspeaker side's top bar says of the mixer, as a person reads it: nothing when it
    // tells the mixer connected and online (lit, no "Offline", and the mixer side's "Go Offline"
    // not offered here); else what it says instead.
    QStringList barProblems() const
    {
        QStringList problems;
        if (item("goOfflineButton")->isVisible()) {
            problems << QStringLiteral("\"Go Offline\" on the loudspeaker side");
        }
        if (item("offlineLabel")->isVisible()) {
            problems << QStringLiteral("\"Offline\" shown");
        }
        QObject* icon = item("discoImage")->property("backgroundImage").value<QObject*>();
        if (!icon || icon->property("source").toString() != QLatin1String(OnlineIcon)) {
            problems << QStringLiteral("the indicator is grey");
        }
        if (!connected() || m_mixer->property("inOfflineMode").toBool()) {
            problems << QStringLiteral("the mixer model is not connected");
        }
        return problems;
    }

    // The mixer the network targets name is taken at start into a system of its own; its
    // explanation over the mixer page is closed.
    bool startConnected()
    {
        closeFirstRunPages();
        waitFor([this] { return m_fake.clientConnected() && connected(); }, 15000);
        check(m_fake.clientConnected() && connected(), "the application connects to the mixer");
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        // The system in use is the application's own, stored: its folder and its row in the index.
        const QString name = m_systems->currentSystemName();
        QFile index(m_systems->indexFilePath());
        const bool listed = index.open(QIODevice::ReadOnly) && index.readAll().contains(name.toUtf8());
        check(m_systems->currentSystemTypeIndex() == RivoCType && !name.isEmpty() && listed &&
                  !QDir(m_systems->systemFolder(name)).isEmpty(),
              "the start makes a RivoC system of the mixer and stores it in My Systems");
        return connected();
    }

    // The first switch to the loudspeakers, the mixer connected and no network stored, opens the
    // loudspeakers' Wi-Fi settings; they are left open until both loudspeakers are found.
    bool openTheWifiSettings()
    {
        click(item("modeSwitchButton"));
        QQuickItem* entry = item("speakerButton");
        waitFor([entry] { return entry->isVisible(); }, 3000);
        click(entry);
        waitFor([this] { return isOpened("wapOverlay"); }, 5000);
        check(isOpened("wapOverlay") && item("wapDialog")->isVisible(),
              "the first switch to the loudspeakers opens their Wi-Fi settings");
        waitFor([this] { return foundCount() == 2; }, 20000);
        check(foundCount() == 2, "both test loudspeakers are found");
        const QStringList before = barProblems();
        check(before.isEmpty(), "before Set the top bar says the mixer is connected");
        for (const QString& problem : before) {
            qInfo("wifi step: before Set: %s", qPrintable(problem));
        }
        return isOpened("wapOverlay") && foundCount() == 2;
    }

    // Set, and the top bar, the mixer's link and the tour watched until both loudspeakers are
    // found again.
    void setTheNetwork()
    {
        const int connections = m_fake.connectionCount();
        QQuickItem* form = item("wapDialog");
        child(form, "ssidField")->setProperty("text", QStringLiteral("Venue"));
        child(form, "pwdField")->setProperty("text", QStringLiteral("stage-door"));
        shootAs(QStringLiteral("wifi-step-form"));

        QStringList seen;
        int looks = 0;
        bool tipOpened = false;
        // More often than the window draws a frame, so that nothing it shows goes unseen.
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            ++looks;
            for (const QString& problem : barProblems()) {
                if (!seen.contains(problem)) {
                    seen << problem;
                }
            }
            tipOpened = tipOpened || tipShown();
        });
        watch.start();
        click(child(form, "setButton"));
        waitFor([this] { return foundCount() == 0; }, 10000);
        check(foundCount() == 0 && !isVisible("wapOverlay"),
              "Set closes the settings, and the loudspeakers leave for the new network");
        shootAs(QStringLiteral("wifi-step-restart"));
        waitFor([this] { return foundCount() == 2; }, 40000);
        check(foundCount() == 2, "both loudspeakers are found again after the restart");
        // A while longer: what finding them again sets off is watched too.
        QTest::qWait(2000);
        watch.stop();
        qInfo("wifi step: the top bar looked at %d times through the restart", looks);
        for (const QString& problem : seen) {
            qInfo("wifi step: during the restart: %s", qPrintable(problem));
        }
        check(looks > 0 && seen.isEmpty(),
              "through the restart the top bar reads no \"Offline\", lit, with the mixer connected");
        check(connected() && m_fake.clientConnected() && m_fake.connectionCount() == connections &&
                  connections == 1,
              "the mixer keeps its one connection through the restart");
        check(!tipOpened, "the restart of the loudspeakers' networking opens no tip of the tour");
        shootAs(QStringLiteral("wifi-step-found-again"));
    }

    // The tour the Set left due starts at the next switch to the loudspeakers, at its first tip.
    void checkTheTourWaits()
    {
        QObject* wizard =
            qmlContext(m_window)->contextProperty(QStringLiteral("onBoardingWizard")).value<QObject*>();
        for (const char* side : {"mixerButton", "speakerButton"}) {
            click(item("modeSwitchButton"));
            QQuickItem* entry = item(side);
            waitFor([entry] { return entry->isVisible(); }, 3000);
            click(entry);
        }
        waitFor([this] { return m_bubble->property("opened").toBool(); });
        check(m_bubble->property("opened").toBool() &&
                  wizard->property("stepID").toString() == QLatin1String("OB_DISCOVERED_SPEAKERS"),
              "the next switch to the loudspeakers starts their tour at the loudspeakers found");
        shootAs(QStringLiteral("wifi-step-tour"));
    }

    // The firmware page from the menu: its instructions whole, their last line inside the page,
    // clear of its bottom edge, and clear of the buttons beside them.
    void showTheFirmwarePage()
    {
        closeGuidance();
        click(item("hbMenuBtn"));
        waitFor([this] { return isOpened("hmDrawer"); });
        click(child(item("hmListView"), "menuRow3"));
        waitFor([this] {
            QQuickItem* page = m_window->findChild<QQuickItem*>(QStringLiteral("firmwareDialog"));
            return isOpened("spkFirmwareOverlay") && page && page->isVisible();
        });
        QQuickItem* page = m_window->findChild<QQuickItem*>(QStringLiteral("firmwareDialog"));
        check(page && page->isVisible(), "the menu's Firmware Update opens the firmware page");
        if (!reached(page != nullptr)) {
            return;
        }
        QQuickItem* instructions = child(page, "firmwareInstructions");
        checkTextWhole(instructions, "firmware: the instructions are whole");
        checkOnScreen(
            [&] {
                const QRectF lines = paintedRect(instructions);
                const QRectF inside = sceneRect(page).adjusted(0, 0, 0, -TextClearance);
                if (inside.contains(lines)) {
                    return QStringList();
                }
                return QStringList{QStringLiteral("the instructions drawn from %1 to %2, the page ends at %3")
                                       .arg(lines.top())
                                       .arg(lines.bottom())
                                       .arg(sceneRect(page).bottom())};
            },
            "firmware: the instructions' last line stands inside the page, clear of its edge");
        checkTextsApart(child(page, "firmwareFooter"),
                        "firmware: the instructions keep clear of the Wi-Fi Settings button");
        QQuickItem* update = child(page, "updateBtn");
        checkOnScreen(
            [&] {
                const QRectF near =
                    sceneRect(update).adjusted(-TextClearance, -TextClearance, TextClearance, TextClearance);
                return paintedRect(instructions).intersects(near)
                           ? QStringList{QStringLiteral("the instructions run into the Update button")}
                           : QStringList();
            },
            "firmware: the instructions keep clear of the Update button");
        shootAs(QStringLiteral("wifi-step-firmware"));
    }

    Nestra::LobbySystemListModel* m_systems;
    QObject* m_mixer;
    QObject* m_appState;
    QObject* m_found;
    QObject* m_bubble = nullptr;
    FakeMixer& m_fake;
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    const quint16 port =
        aimAtTestLoudspeakers(environment, FullRangeAddress, SubwooferAddress, NowhereAddress);
    const quint16 mixerPort = Ostrel3Test::LoopbackPeer::UnusedPort();
    using namespace Ombrel;
    NetworkTargets::setOverride(NetworkTarget::MixerPort, std::to_string(mixerPort));
    NetworkTargets::setOverride(NetworkTarget::MixerAddress, MixerAddress);
    NetworkTargets::setOverride(NetworkTarget::MixerModel, "rivoc");
    // No other mixer answers the discovery.
    NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryAddresses, NowhereAddress);
    NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryPorts,
                                std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));

    return runWholeApplication(
        argc, argv, QStringLiteral("wifi-step"), RunNetworking::AtOnce,
        [port, mixerPort](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            FakeMixerThread mixer("SETS^model^rivoc\n", QHostAddress(QString::fromLatin1(MixerAddress)),
                                  mixerPort, [](FakeMixer& fake) { fake.answerKeepAlive = true; });
            FakeMixer& fake = mixer.fake();
            OmbrelTest::TestLoudspeakerProgram full;
            OmbrelTest::TestLoudspeakerProgram sub;
            const bool fullStarted = startLoudspeaker(full, FullRangeAddress, port, QStringLiteral("TarnF1"));
            const bool subStarted = startLoudspeaker(sub, SubwooferAddress, port, QStringLiteral("TarnS1"));
            if (!fake.listening() || !fullStarted || !subStarted) {
                qInfo("wifi step: FAIL the fake mixer and both loudspeakers start");
                return 1;
            }
            WifiStepRun run(&window, engine.rootContext(),
                            sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"), fake);
            run.run();
            return run.finish(log);
        });
}
