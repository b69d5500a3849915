// The tour across the connect-to-mixer wizard, end to end: the whole application, started as the
// product starts on a virtual X server in a data folder of its own, on a first run, with the fake
// mixer on 127.0.143.12 answering the mixer discovery there. The run
//  - creates the first system (a RivoA, no mixer connected) and answers the mixer's first-use
//    explanation, which starts the mixer tour on its first tip;
//  - clicks the discovery indicator during that tip: its own tip opens, and its Done opens the
//    connect-to-mixer wizard, over which no tip opens; the wizard closed, the tour's tip shows
//    again;
//  - starts the tour again with the menu's Tips and goes the same way into the wizard, this time
//    receiving the fake mixer into a new system through the wizard's pages: once the mixer is
//    connected the tour's tip shows again.
// Each time the tour's tip shows again its bubble lies where it lay the first time, its arrow
// under the add-instrument button. It photographs the steps into tour-hold-*.png in the folder
// OMBREL_SCREENSHOT_DIR names. The exit status is the number of failed checks.
//
// With --again the run, once the wizard is closed and the tour's tip back, clicks the discovery
// indicator a second time: its tip seen, the click opens the wizard at once, closing the tour's
// tip beside it; the fake mixer received through the wizard's pages, the tour's tip shows again
// (tour-hold-again-*.png).
//
// With --channel-menu the tour is walked with Next to the tip of the channel menu's pencil, the
// menu open beside it; the discovery indicator's tip, its Done, and the wizard's pages send the
// system to the fake mixer. Once the mixer is connected the tour's tip shows again over the
// channel menu, open again, its arrow on the pencil (tour-hold-menu-*.png).

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "EntryPoint.h"
#include "FakeMixer.h"
#include "TestEnvironment.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

const char* const MixerAddress = "127.0.143.12";

class TourHoldRun : public AppDriver
{
public:
    enum class Route
    {
        Hold,
        Again,
        ChannelMenu
    };

    TourHoldRun(QQuickWindow* window, QQmlContext* context, FakeMixer& fake, Route route)
        : AppDriver(window, route == Route::Again         ? "tour hold again"
                            : route == Route::ChannelMenu ? "tour hold menu"
                                                          : "tour hold")
        , m_wizard(context->contextProperty(QStringLiteral("onBoardingWizard")).value<QObject*>())
        , m_mixer(context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>())
        , m_fake(fake)
        , m_pictures(QLatin1String(route == Route::Again         ? "tour-hold-again-"
                                   : route == Route::ChannelMenu ? "tour-hold-menu-"
                                                                 : "tour-hold-"))
        , m_route(route)
    {}

    void run()
    {
        if (!opened({m_wizard, m_mixer}, "the scene has the wizard and the mixer model")) {
            return;
        }
        m_bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        if (m_route == Route::ChannelMenu) {
            sendFromTheChannelMenusTip();
            return;
        }
        if (!reached(startTheMixerTour()) || !reached(openTheWizardFromTheDiscoveryTip())) {
            return;
        }
        click(child(item("selectMixerDevice"), "wizardCloseButton"));
        waitFor([this] { return !wizardShown(); });
        check(!wizardShown(), "the wizard's close button closes it");
        if (!reached(tourTipShown("the wizard closed, the tour's tip shows again", "after-close"))) {
            return;
        }
        if (m_route == Route::Again) {
            if (reached(openTheWizardFromTheIndicatorAgain())) {
                receiveTheMixerIntoANewSystem();
                checkTheMixerConnects();
                tourTipShown(
                    "the mixer received after the indicator's second click, the tour's tip shows again",
                    "after-receiving");
            }
            return;
        }
        if (!reached(restartTheTourFromTheMenu()) || !reached(openTheWizardFromTheDiscoveryTip())) {
            return;
        }
        receiveTheMixerIntoANewSystem();
        checkTheMixerConnects();
        tourTipShown("the mixer received, the tour's tip shows again", "after-receiving");
    }

private:
    QString stepID() const { return m_wizard->property("stepID").toString(); }
    bool tipOpen() const { return m_bubble->property("opened").toBool(); }
    bool tipShown() const { return m_bubble->property("visible").toBool(); }
    bool wizardShown() const { return isVisible("devicesDiscoveredListPopup"); }

    bool startTheMixerTour()
    {
        createFirstSystem(QStringLiteral("Studio"), 1);
        waitFor([this] { return isOpened("onBoardingMixerOverlay"); }, 10000);
        check(isOpened("onBoardingMixerOverlay"), "first run: the mixer's explanation opens");
        if (!isOpened("onBoardingMixerOverlay")) {
            return false;
        }
        click(child(item("mixerOnBoardingDiag1"), "okBtn"));
        waitFor([this] { return tipOpen(); });
        check(tipOpen() && stepID() == QLatin1String("OB_ADD_INSTRUMENT"),
              "the explanation's OK opens the tour's first tip");
        return tipOpen() && stepID() == QLatin1String("OB_ADD_INSTRUMENT");
    }

    bool openTheWizardFromTheDiscoveryTip()
    {
        click(item("discoImage"));
        waitFor([this] { return tipOpen() && stepID() == QLatin1String("OB_DEVICE_DISCOVERY"); });
        check(tipOpen() && stepID() == QLatin1String("OB_DEVICE_DISCOVERY"),
              "the discovery indicator opens its own tip");
        shootAs(m_pictures + QLatin1String("discovery-tip"));
        QQuickItem* done = child(item("onboardingBase"), "onboardingNext");
        check(done->property("text").toString() == QLatin1String("Done"), "the discovery tip ends with Done");
        click(done);
        waitFor([this] { return wizardShown(); });
        check(wizardShown(), "Done opens the connect-to-mixer wizard");
        check(!tipShown(), "no tip over the wizard");
        return wizardShown();
    }

    // A second click on the discovery indicator, its tip seen: the press closes the tour's tip
    // beside it, and the click opens the connect-to-mixer wizard at once, with no tip over it.
    bool openTheWizardFromTheIndicatorAgain()
    {
        click(item("discoImage"));
        waitFor([this] { return wizardShown(); });
        check(wizardShown(), "the indicator's second click opens the connect-to-mixer wizard");
        check(!tipShown(), "the second click: no tip over the wizard");
        shootAs(m_pictures + QLatin1String("wizard"));
        return wizardShown();
    }

    // The menu's Tips starts the tour again, every tip unseen, on its first tip.
    bool restartTheTourFromTheMenu()
    {
        click(item("hbMenuBtn"));
        waitFor([this] { return isOpened("hmDrawer"); });
        click(child(item("hmListView"), "menuRow4"));
        // The menu closes as the tour starts again; what comes next is pressed once it is gone,
        // as a user does (a press while it closes goes to the menu's shade).
        waitFor([this] {
            return tipOpen() && stepID() == QLatin1String("OB_ADD_INSTRUMENT") && !isVisible("hmDrawer");
        });
        check(tipOpen() && stepID() == QLatin1String("OB_ADD_INSTRUMENT"),
              "the menu's Tips starts the tour again");
        return tipOpen() && stepID() == QLatin1String("OB_ADD_INSTRUMENT");
    }

    // The one mixer found received into a new system of the name the wizard offers, no tip
    // over the wizard's pages.
    void receiveTheMixerIntoANewSystem()
    {
        WizardChecks checks;
        checks.onNamePrompt = [this] {
            check(namePrompt()->property("visible").toBool(), "wizard: the new system's name is asked");
            check(!tipShown(), "no tip over the wizard's pages");
        };
        if (!walkTheWizard(WizardChoice::Receive, QString(), checks)) {
            return;
        }
        waitFor([this] { return !wizardShown(); });
        check(!wizardShown(), "wizard: confirming closes it");
    }

    void checkTheMixerConnects()
    {
        waitFor([this] { return m_fake.clientConnected() && !m_mixer->property("isDisconnected").toBool(); },
                15000);
        check(m_fake.clientConnected(), "the application connects to the mixer");
    }

    // The tour walked to the pencil's tip, the channel menu open; the indicator's tip, its Done
    // and the wizard's pages send the system to the mixer; the pencil's tip shows again over
    // the menu, open again.
    void sendFromTheChannelMenusTip()
    {
        if (!reached(startTheMixerTour())) {
            return;
        }
        for (const char* step : {"OB_INSTRUMENT_TYPE", "OB_INSTRUMENT", "OB_CHANNEL_STRIP", "OB_CHANNEL_MENU",
                                 "OB_EDIT_ACTION"}) {
            click(child(item("onboardingBase"), "onboardingNext"));
            waitFor([this, step] { return tipOpen() && stepID() == QLatin1String(step); });
            if (!reached(tipOpen() && stepID() == QLatin1String(step))) {
                qInfo("%s: Next did not reach %s (at %s)", m_run, step, qPrintable(stepID()));
                return;
            }
        }
        if (!reached(pencilTipShown("Next reaches the pencil's tip over the open channel menu", "pencil"))) {
            return;
        }
        WizardChecks checks;
        checks.onConfirmPage = [this] { check(!tipShown(), "no tip over the wizard's pages"); };
        if (!reached(openTheWizardFromTheDiscoveryTip()) ||
            !walkTheWizard(WizardChoice::Send, QString(), checks)) {
            return;
        }
        waitFor([this] { return !wizardShown(); });
        check(!wizardShown(), "wizard: sending closes it");
        checkTheMixerConnects();
        waitFor([this] { return tipOpen() && !busy(); }, 15000);
        pencilTipShown("the system sent, the pencil's tip shows again over the open channel menu",
                       "after-send");
    }

    // The popup whose content holds `item`, if any.
    static QObject* popupOf(QQuickItem* item)
    {
        for (QQuickItem* at = item; at; at = at->parentItem()) {
            if (at->parent() && at->parent()->inherits("QQuickPopup")) {
                return at->parent();
            }
        }
        return nullptr;
    }

    // The tip of the channel menu's pencil is open over what it explains: the pencil of channel
    // 1's menu, shown in the open menu inside the window, the bubble's arrow on it.
    bool pencilTipShown(const char* what, const char* picture)
    {
        waitFor([this] { return tipOpen() && !busy() && m_bubble->property("opacity").toDouble() == 1; },
                15000);
        QQuickItem* pointedAt = m_bubble->property("hilitItem").value<QQuickItem*>();
        const QObject* menu = pointedAt ? popupOf(pointedAt) : nullptr;
        const QPointF tip = m_bubble->property("arrowTip").toPointF();
        const QRectF pencil = pointedAt ? sceneRect(pointedAt) : QRectF();
        const QRectF window(0, 0, m_window->width(), m_window->height());
        const bool shown = tipOpen() && stepID() == QLatin1String("OB_EDIT_ACTION") && pointedAt &&
                           pointedAt->objectName() == QLatin1String("editActionBtn1") &&
                           pointedAt->isVisible() && menu && menu->property("opened").toBool() &&
                           window.contains(pencil) && pencil.adjusted(-3, -3, 3, 3).contains(tip);
        if (!shown) {
            const char* const menuState = !menu                               ? "none"
                                          : menu->property("opened").toBool() ? "open"
                                                                              : "closed";
            qInfo("%s: %s: step %s, tip %s, pointed at %s (%s), its menu %s", m_run, picture,
                  qPrintable(stepID()), tipOpen() ? "open" : "closed",
                  pointedAt ? qPrintable(pointedAt->objectName()) : "nothing",
                  pointedAt && pointedAt->isVisible() ? "shown" : "hidden", menuState);
            qInfo("%s: %s: the arrow's tip at %g,%g, the pencil at %g,%g %gx%g", m_run, picture, tip.x(),
                  tip.y(), pencil.x(), pencil.y(), pencil.width(), pencil.height());
        }
        check(shown, what);
        shootAs(m_pictures + QLatin1String(picture));
        return shown;
    }

    // The tour's first tip is open and points at the add-instrument button; photographed once
    // no busy notice stands over the window. Its bubble lies where it lay when it first came
    // back, whatever route brought it back this time, its arrow under the button's middle.
    bool tourTipShown(const char* what, const char* picture)
    {
        waitFor([this] { return tipOpen() && !busy(); }, 15000);
        const QObject* pointedAt = m_bubble->property("hilitItem").value<QObject*>();
        const bool shown = tipOpen() && stepID() == QLatin1String("OB_ADD_INSTRUMENT") && pointedAt &&
                           pointedAt->objectName() == QLatin1String("addinstrumentText");
        check(shown, what);
        // The link's busy notices come and go a while longer after the connection.
        waitFor([this] { return !busy(); }, 15000);
        shootAs(m_pictures + QLatin1String(picture));
        if (shown) {
            checkTheBubblesPlace(picture);
        }
        return shown;
    }

    void checkTheBubblesPlace(const char* route)
    {
        const QRectF panel = sceneRect(item("onboardingPanel"));
        const QPointF tip = m_bubble->property("arrowTip").toPointF();
        const QRectF button = sceneRect(item("addinstrumentButton"));
        qInfo("%s: %s: the bubble at %g,%g %gx%g, its arrow's tip at %g,%g; the button from %g to %g", m_run,
              route, panel.x(), panel.y(), panel.width(), panel.height(), tip.x(), tip.y(), button.left(),
              button.right());
        check(qAbs(tip.x() - button.center().x()) <= button.width() / 4 && tip.y() > button.bottom(),
              "the first tip's arrow points up at the middle of the add-instrument button");
        if (m_firstPlace.isEmpty()) {
            m_firstPlace = panel;
            m_firstTip = tip;
            return;
        }
        const bool same = qAbs(panel.x() - m_firstPlace.x()) < 1 && qAbs(panel.y() - m_firstPlace.y()) < 1 &&
                          qAbs(tip.x() - m_firstTip.x()) < 1 && qAbs(tip.y() - m_firstTip.y()) < 1;
        if (!same) {
            qInfo("%s: it came back first at %g,%g, its arrow's tip at %g,%g", m_run, m_firstPlace.x(),
                  m_firstPlace.y(), m_firstTip.x(), m_firstTip.y());
        }
        check(same, "the first tip's bubble lies where it lay the first time it came back");
    }

    QObject* m_wizard;
    QObject* m_mixer;
    QObject* m_bubble = nullptr;
    // Where the first tip's bubble and its arrow's tip lay the first time it came back.
    QRectF m_firstPlace;
    QPointF m_firstTip;
    FakeMixer& m_fake;
    // The start of the pictures' names.
    const QString m_pictures;
    const Route m_route;
};

} // namespace

int main(int argc, char** argv)
{
    // --again: the indicator's second click into the wizard; --channel-menu: the indicator's route
    // from the tip of the channel menu's pencil, sending the system to the mixer.
    TourHoldRun::Route route = TourHoldRun::Route::Hold;
    const auto end = std::remove_if(argv + 1, argv + argc, [&route](const char* argument) {
        if (std::string(argument) == "--again") {
            route = TourHoldRun::Route::Again;
            return true;
        }
        if (std::string(argument) == "--channel-menu") {
            route = TourHoldRun::Route::ChannelMenu;
            return true;
        }
        return false;
    });
    argc = int(end - argv);
    const char* const log = route == TourHoldRun::Route::Again         ? "tour-hold-again-run"
                            : route == TourHoldRun::Route::ChannelMenu ? "tour-hold-menu-run"
                                                                       : "tour-hold-run";
    OmbrelTest::TestEnvironment environment;
    return runWholeApplication(
        argc, argv, QString::fromLatin1(log), RunNetworking::Quiet,
        [route](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            AnsweringMixer mixer(MixerAddress, "rivoa", "FAKE-4312");
            if (!mixer.started()) {
                qInfo("tour hold: FAIL the fake mixer and its discovery answer start");
                return 1;
            }
            FakeMixer& fake = mixer.fake();
            TourHoldRun run(&window, engine.rootContext(), fake, route);
            run.run();
            return run.finish(log);
        });
}
