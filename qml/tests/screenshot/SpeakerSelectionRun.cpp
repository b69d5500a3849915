// Selecting a loudspeaker changes nothing of it, end to end: the whole application, started as the
// product starts on a virtual X server in a data folder of its own, on a first run, with two test
// loudspeaker programs on loopback that keep their settings in files, as scripts/try.sh starts
// them. The run
//  - creates a loudspeaker-only system, goes through its guide and the Wi-Fi settings it ends in,
//    and walks the loudspeaker tour with Next to its Done: the tour places the TarnF1 in Left Main
//    and its prompt, "Your loudspeaker settings are about to be cleared", is answered OK;
//  - in Setup drags the TarnS1 from the found list into Left Sub and answers its prompt OK; in
//    Go Live sets the mains pair's delay and the system's equaliser;
//  - clicks Full System or Left Main beside the loudspeaker (L/R MAINS), then the TarnF1's
//    picture, five times;
//  - switches the TarnF1's SUB FILTER on in SETTINGS, has the TarnF1 change its other back-panel
//    switches (as its own controls do, through its standard input) while it is selected, the LED
//    off, then the LED on again, and clicks again after each; then the same for the TarnS1 with
//    Full System and Left Sub;
//  - after every click on a picture, the loudspeaker holds what it held before, its settings file
//    says so, and the application's model reads it; SETTINGS then shows it.
// With --put-back (or --put-back-ticked) the run instead, after the TarnS1's placement, the delay
// and the equaliser, drags the SYSTEM fader down in Go Live; then in Setup takes the TarnS1 out
// with its tile's cross, leaving Left Sub empty, drags it back from the found list and answers
// its prompt OK (with "Don't show this message again" ticked first); then the same for the
// TarnF1 and Left Main, whose prompt is answered OK again (or, the box ticked, does not come).
// Before the removals the L/R SUBS fader goes further down, so that the subwoofer plays lower
// than the TarnF1. After each, in Go Live, the loudspeaker put back holds the level, equaliser
// and delay the screens show for its place, as before its removal (its pair's level, which its
// pair kept while it stood empty), with the other one's equaliser, through its pipe, its
// settings file and the application's model.
// With --put-back-leave the run takes the TarnS1 out after the SYSTEM fader, changes its level,
// band 1 and delay through its pipe, drags it back and answers LEAVE CURRENT SETTINGS: it keeps
// its own, the TarnF1 takes its band 1 (the system's equaliser), and the screens show what both
// run (speaker-put-back-leave-*.png).
// Pictures speaker-selection-*.png (speaker-put-back-*.png, speaker-put-back-ticked-*.png) go
// into the folder OMBREL_SCREENSHOT_DIR names. The exit status is the number of failed checks.

#include "ApplicationRun.h"
#include "ApplicationState.h"
#include "ConsolePaths.h"
#include "EntryPoint.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/EqParams.h"
#include "Model/parameters/SVLookup.h"
#include "QmlEnums.h"
#include "TestEnvironment.h"
#include "TestLoudspeakerProgram.h"
#include "TestLoudspeakerTargets.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The screens' pages (ApplicationState::PageState) and the loudspeaker selections
// (QmlEnums::GroupTypes) are the product's own.
using Nestra::ApplicationState;
using Nestra::QmlEnums;

// What the run does after the placement: clicks that select (the run's own name), or a removal
// and a put-back of each loudspeaker answered on the prompt, or with the prompt's box ticked.
enum class Mode
{
    Selection,
    PutBack,
    PutBackTicked,
    PutBackLeave
};

// Each mode's loudspeakers on addresses of their own.
struct ModeAddresses
{
    Mode mode;
    const char* argument;
    const char* run;
    const char* fullRange;
    const char* subwoofer;
};
const ModeAddresses Modes[] = {
    {Mode::Selection, "", "speaker-selection", "127.0.30.220", "127.0.30.221"},
    {Mode::PutBack, "--put-back", "speaker-put-back", "127.0.30.222", "127.0.30.223"},
    {Mode::PutBackTicked, "--put-back-ticked", "speaker-put-back-ticked", "127.0.30.224", "127.0.30.225"},
    {Mode::PutBackLeave, "--put-back-leave", "speaker-put-back-leave", "127.0.30.226", "127.0.30.227"},
};
const char* const NowhereAddress = "127.0.30.229";

// The settings a loudspeaker takes from its place: its level, the system's equaliser (its switch
// and band 1) and its pair's delay, as the test loudspeaker names them.
const char* const PlaceSettings[] = {"Node/Output Gain/Channel_1_Gain", "Node/Peq/Bypass",
                                     "Node/Peq/B_1_Gain", "Node/Delay/Amount", "Node/Delay/Bypass"};
// Of those, the ones the whole system shares: its equaliser.
const char* const SystemSettings[] = {"Node/Peq/Bypass", "Node/Peq/B_1_Gain"};
const char* const Level = "Node/Output Gain/Channel_1_Gain";

bool isSystemSetting(const char* path)
{
    return std::any_of(std::begin(SystemSettings), std::end(SystemSettings),
                       [path](const char* s) { return std::strcmp(s, path) == 0; });
}
// The row of the loudspeakers alone on the lobby's selector of primary components.
constexpr int SpeakersOnlyRow = 0;

// A back-panel switch: its protocol path, the loudspeaker model's member that reads it, the row
// of SETTINGS that shows it (checked when the member reads `checkedWhen`), and the value the
// loudspeaker's own controls give it first (none the design's default), as `get` answers it;
// SUB FILTER, which the loudspeaker has no control for, is switched on in SETTINGS instead.
struct Switch
{
    const char* path;
    const char* member;
    const char* row;
    bool checkedWhen;
    const char* own;
};

const std::vector<Switch> FullRangeSwitches = {
    {"Node/Back Panel/Tuning", "tuning", "tuningToggle", true, "Monitor"},
    {"Node/Back Panel/Mix", "mix", "mixToggle", true, "FiftyFifty"},
    {"Node/Back Panel/FrontLED", "frontLedOn", "frontLedToggle", true, "Off"},
    {"Node/Crossover/Bypass", "crossoverBypass", "subFilterToggle", false, nullptr},
};
const std::vector<Switch> SubwooferSwitches = {
    {"Node/Back Panel/Polarity", "polarity", "polarityToggle", true, "Inverted"},
    {"Node/Back Panel/ThruHighpassOnOff", "thruHighpass", "hiPassToggle", true, "On"},
    {"Node/Back Panel/FrontLED", "frontLedOn", "subSpeakerfrontLedToggle", true, "Off"},
};

// A placed loudspeaker as the run follows it: the program, its settings file, where it is placed,
// its switches, the value its marks travel in (an input gain, which only the loudspeaker's own
// knob sets and the application never sends), and its model in the application.
struct Placed
{
    OmbrelTest::TestLoudspeakerProgram& program;
    QString settingsFile;
    const char* group;
    int pairSelection;
    const std::vector<Switch>& switches;
    QString markPath;
    Nestra::SpeakerModel* model = nullptr;

    QString valueAt(const QString& path) { return program.ask(QStringLiteral("get ") + path); }

    // What the settings file keeps, by path; empty when it cannot be read.
    QJsonObject kept() const
    {
        QFile file(settingsFile);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
};

// The number a value text starts with ("-109.0dB", "-109"); NaN for none.
double numberOf(const QString& text)
{
    bool ok = false;
    const double number =
        QString(text).remove(QRegularExpression(QStringLiteral("[^-0-9.].*$"))).toDouble(&ok);
    return ok ? number : std::nan("");
}

// The paths whose values differ between two settings files, with both values, but the marks'.
QString differences(const QJsonObject& before, const QJsonObject& after, const QString& markPath)
{
    QStringList differing;
    QStringList paths = before.keys() + after.keys();
    paths.removeDuplicates();
    for (const QString& path : paths) {
        if (path != markPath && before.value(path) != after.value(path)) {
            differing << QStringLiteral("%1: %2 -> %3")
                             .arg(path, before.value(path).toString(), after.value(path).toString());
        }
    }
    return differing.join(QStringLiteral("; "));
}

class SpeakerSelectionRun : public AppDriver
{
public:
    SpeakerSelectionRun(QQuickWindow* window, QQmlContext* context, Mode mode, const char* run, Placed& full,
                        Placed& sub, const std::function<bool()>& startTheSubwoofer)
        : AppDriver(window, run)
        , m_mode(mode)
        , m_name(QLatin1String(run))
        , m_speakers(qobject_cast<Nestra::SpeakersModeModel*>(
              context->contextProperty(QStringLiteral("speakersModel")).value<QObject*>()))
        , m_appState(context->contextProperty(QStringLiteral("appState")).value<QObject*>())
        , m_wizard(context->contextProperty(QStringLiteral("onBoardingWizard")).value<QObject*>())
        , m_full(full)
        , m_sub(sub)
        , m_startTheSubwoofer(startTheSubwoofer)
    {}

    void run()
    {
        if (!opened({m_speakers, m_appState, m_wizard}, "the scene has the models and the tour")) {
            return;
        }
        createFirstSystem(QStringLiteral("Stage"), SpeakersOnlyRow);
        if (!reached(startTheTour() && walkTheTour())) {
            return;
        }
        m_full.model = m_speakers->mainsLeftGroup()->groupDeviceAt(0);
        check(m_full.model && m_full.model->modelName() == QLatin1String("TarnF1"),
              "the tour places the TarnF1 in Left Main");
        if (!reached(m_full.model && placeTheSubwoofer())) {
            return;
        }
        shootAs(m_name + QStringLiteral("-placed"));
        setDelayAndEqualiser();
        if (m_mode != Mode::Selection) {
            putBackEach();
            return;
        }

        // The TarnF1 as the tour placed it, the LED on; then its own controls change its
        // switches, the LED off; then the LED on again.
        selectAgain(m_full, 5, "after the tour's placement");
        switchTheSubFilterOn();
        changeOwnSwitches(m_full, false);
        selectAgain(m_full, 3, "after the loudspeaker's own change");
        changeOwnSwitches(m_full, true);
        selectAgain(m_full, 3, "after the loudspeaker's own LED on");
        showSettings(m_full, "speaker-selection-settings-full-range");

        changeOwnSwitches(m_sub, false);
        selectAgain(m_sub, 3, "the subwoofer after its own change");
        showSettings(m_sub, "speaker-selection-settings-subwoofer");
    }

private:
    QString stepID() const { return m_wizard->property("stepID").toString(); }
    bool tipOpen() const
    {
        const QObject* bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        return bubble && bubble->property("opened").toBool();
    }
    int selectedGroupType() const { return m_speakers->property("selectedGroupType").toInt(); }

    // The loudspeakers' guide, the Wi-Fi settings it ends in closed once the loudspeakers are
    // found (the TarnF1 first, the one the tour then places): the loudspeaker tour begins.
    bool startTheTour()
    {
        waitFor([this] { return !busy() && isOpened("onBoardingSpeakerOverlay"); }, 15000);
        check(isOpened("onBoardingSpeakerOverlay"), "the loudspeakers' guide opens");
        QQuickItem* pages = item("speakerOnBoardingDiag1");
        for (int page = 0; page < 4 && isOpened("onBoardingSpeakerOverlay"); ++page) {
            click(child(pages, "nextBtn"));
        }
        waitFor([this] { return isOpened("wapOverlay"); });
        check(isOpened("wapOverlay"), "the guide ends in the Wi-Fi settings");
        waitFor([this] { return m_speakers->foundSpeakers()->count() == 1; }, 20000);
        check(m_speakers->foundSpeakers()->count() == 1 && m_startTheSubwoofer(),
              "the TarnF1 is found, then the TarnS1 starts");
        waitFor([this] { return m_speakers->foundSpeakers()->count() == 2; }, 20000);
        check(m_speakers->foundSpeakers()->count() == 2, "both loudspeakers are found");
        click(item("wapCloseButton"));
        waitFor([this] { return tipOpen(); });
        check(tipOpen(), "closing the Wi-Fi settings starts the loudspeaker tour");
        return tipOpen() && m_speakers->foundSpeakers()->count() == 2;
    }

    // Next on every tip, and Done on the last; the loudspeaker the tour places asks whether its
    // settings are cleared, and OK answers.
    bool walkTheTour()
    {
        bool answered = false;
        QString pressed;
        for (int tips = 0; tips < 20; ++tips) {
            waitFor([&] { return isOpened("pushpullclear") || (tipOpen() && stepID() != pressed); });
            if (isOpened("pushpullclear")) {
                check(m_window->findChild<QObject*>(QStringLiteral("pushpullclear"))
                              ->property("prompt")
                              .toString() == QLatin1String("be cleared"),
                      "the tour's placement says the loudspeaker's settings are about to be cleared");
                click(child(item("pushpullclear"), "okBtn"));
                waitFor([this] { return !isVisible("pushpullclear"); });
                answered = true;
                continue;
            }
            if (!tipOpen()) {
                break;
            }
            pressed = stepID();
            QQuickItem* next = item("onboardingNext");
            const bool last = next->property("text").toString() == QLatin1String("Done");
            click(next);
            if (last) {
                waitFor([this] { return !tipOpen(); });
                check(answered && !tipOpen(), "the tour places a loudspeaker, is answered and ends");
                return answered && !tipOpen();
            }
        }
        check(false, "the tour ends with Done");
        return false;
    }

    void goLive(bool live)
    {
        if ((m_appState->property("appMode").toInt() == 1) != live) {
            click(item("goLiveToggleButton"));
            waitFor([this, live] { return (m_appState->property("appMode").toInt() == 1) == live; });
        }
        check((m_appState->property("appMode").toInt() == 1) == live, live ? "Go Live" : "Setup");
    }

    // In Setup, the loudspeaker of the model dragged from the found list into the group as a
    // hand drags it.
    bool dragFromTheFoundList(const char* modelName, const char* group)
    {
        std::vector<QQuickItem*> rows;
        collect(item("speakers"), "devItem", rows);
        QQuickItem* row = nullptr;
        for (QQuickItem* candidate : rows) {
            const auto* shown = candidate->property("devmodel").value<Nestra::SpeakerModel*>();
            if (candidate->isVisible() && shown && shown->modelName() == QLatin1String(modelName)) {
                row = candidate;
            }
        }
        check(row != nullptr, "the found list shows the loudspeaker");
        if (!row) {
            return false;
        }
        const QPointF from = centreOf(row);
        const QPointF to = centreOf(item(group));
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(m_window, (from + (to - from) * step / 20).toPoint(), 15);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
        return true;
    }

    // The group-settings prompt answered OK, the box ticked first when asked.
    void answerOk(bool tick)
    {
        QQuickItem* prompt = item("pushpullclear");
        if (tick) {
            click(child(prompt, "chkBtn"));
            check(m_window->findChild<QObject*>(QStringLiteral("pushpullclear"))
                      ->property("doNotShowAgain")
                      .toBool(),
                  "the prompt's box is ticked");
        }
        click(child(prompt, "okBtn"));
        waitFor([this] { return !isVisible("pushpullclear"); });
    }

    // In Setup, the TarnS1 dragged from the found list into Left Sub; its prompt answered OK;
    // then Go Live.
    bool placeTheSubwoofer()
    {
        goLive(false);
        if (!dragFromTheFoundList("TarnS1", m_sub.group)) {
            return false;
        }
        waitFor([this] { return isOpened("pushpullclear"); });
        check(isOpened("pushpullclear"), "the dragged TarnS1 asks about the group's settings");
        if (isOpened("pushpullclear")) {
            answerOk(false);
        }
        m_sub.model = m_speakers->subsLeftGroup()->groupDeviceAt(0);
        check(m_sub.model && m_sub.model->modelName() == QLatin1String("TarnS1"),
              "the TarnS1 is placed in Left Sub");
        goLive(true);
        return m_sub.model != nullptr;
    }

    // A click on a strip button opens its page.
    bool open(const char* button, int page)
    {
        auto* pressed = item("speakerMasterStrip")->property(button).value<QQuickItem*>();
        if (!pressed || !pressed->isEnabled()) {
            return false;
        }
        click(pressed);
        waitFor([this, page] { return m_appState->property("pageState").toInt() == page; });
        return m_appState->property("pageState").toInt() == page;
    }

    void clickBesideTheTile(const char* group)
    {
        const QRectF area = sceneRect(item(group));
        clickAt(QPointF(area.right() - area.width() * 0.08, area.center().y()));
    }

    void clickTheSystemFrame()
    {
        const QRectF area = sceneRect(item("systemRect"));
        clickAt(QPointF(area.center().x(), area.top() + 8));
    }

    // The mains pair's delay and the system's band 1, set while their panels are open, as the
    // README's trial sets them: the loudspeakers then hold values of their own there too.
    void setDelayAndEqualiser()
    {
        clickBesideTheTile(m_full.group);
        check(selectedGroupType() == QmlEnums::MainsLR && open("delayButton", ApplicationState::GroupDelay),
              "L/R MAINS opens DELAY");
        if (auto* delay = m_appState->property("delayModel").value<QObject*>()) {
            delay->setProperty("bypassed", false);
            delay->setProperty("delay", 0.2792);
        }
        close("delayButton");
        clickTheSystemFrame();
        check(selectedGroupType() == QmlEnums::SystemGroup && open("eqButton", ApplicationState::GroupEQ),
              "Full System opens EQ");
        if (auto* eq = m_appState->property("eqModel").value<QObject*>()) {
            eq->setProperty("isBypassed", false);
            QMetaObject::invokeMethod(eq, "setBandGain", Q_ARG(int, 0), Q_ARG(double, 0.9),
                                      Q_ARG(bool, false));
        }
        close("eqButton");
        waitFor([this] {
            return m_full.valueAt(QStringLiteral("Node/Delay/Bypass")) == QLatin1String("Off") &&
                   m_full.valueAt(QStringLiteral("Node/Peq/B_1_Gain")) != QLatin1String("0");
        });
        check(m_full.valueAt(QStringLiteral("Node/Delay/Bypass")) == QLatin1String("Off") &&
                  m_full.valueAt(QStringLiteral("Node/Peq/B_1_Gain")) != QLatin1String("0"),
              "the TarnF1 takes the delay and the equaliser");
    }

    // The SYSTEM fader dragged down from the top: both loudspeakers go down with it.
    void lowerTheSystemFader()
    {
        clickTheSystemFrame();
        check(selectedGroupType() == QmlEnums::SystemGroup, "a click on the frame selects Full System");
        dragTheFader(0.4);
        const auto lowered = [this] {
            const double full = numberOf(m_full.valueAt(QLatin1String(Level)));
            return full < -10 && full == numberOf(m_sub.valueAt(QLatin1String(Level)));
        };
        waitFor(lowered);
        check(lowered(), "the SYSTEM fader takes both loudspeakers down together");
        m_systemGain = m_speakers->systemGroup()->gain();
        qInfo("%s: the SYSTEM fader at %.3f, the loudspeakers at %s", m_run, m_systemGain,
              qPrintable(m_full.valueAt(QLatin1String(Level))));
    }

    // A group's fader dragged down by the given share of its height from where it stands.
    void dragTheFader(double share)
    {
        QQuickItem* fader = child(item("speakerMasterStrip"), "fader");
        QQuickItem* handle = fader ? fader->property("handle").value<QQuickItem*>() : nullptr;
        check(handle != nullptr, "the fader has a handle");
        if (!handle) {
            return;
        }
        const QPointF from = centreOf(handle);
        const QPointF to = from + QPointF(0, fader->height() * share);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(m_window, (from + (to - from) * step / 20).toPoint(), 15);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    }

    // The L/R SUBS fader dragged further down: the subwoofer plays lower than the TarnF1.
    void lowerTheSubsFader()
    {
        clickBesideTheTile(m_sub.group);
        check(selectedGroupType() == QmlEnums::SubsLR, "a click beside the TarnS1 selects L/R SUBS");
        dragTheFader(0.3);
        const auto lowered = [this] {
            return numberOf(m_sub.valueAt(QLatin1String(Level))) <
                   numberOf(m_full.valueAt(QLatin1String(Level))) - 10;
        };
        waitFor(lowered);
        check(lowered(), "the L/R SUBS fader takes the subwoofer down alone");
        qInfo("%s: the L/R SUBS fader at %.3f, the TarnS1 at %s, the TarnF1 at %s", m_run,
              m_speakers->subsLeftGroup()->gain(), qPrintable(m_sub.valueAt(QLatin1String(Level))),
              qPrintable(m_full.valueAt(QLatin1String(Level))));
    }

    // Each loudspeaker taken out and put back in turn.
    void putBackEach()
    {
        lowerTheSystemFader();
        if (m_mode == Mode::PutBackLeave) {
            shootAs(m_name + QStringLiteral("-lowered"));
            putBackLeft(m_sub, m_full);
            return;
        }
        lowerTheSubsFader();
        shootAs(m_name + QStringLiteral("-lowered"));
        putBack(m_sub, m_full, true);
        putBack(m_full, m_sub, false);
    }

    // In Setup, the loudspeaker taken out with its tile's cross, leaving its group (and pair)
    // empty; its group, or null when it could not be taken out.
    Nestra::GroupModel* takeOut(Placed& put)
    {
        goLive(false);
        check(select(put), "a click on the picture selects the loudspeaker in Setup");
        QQuickItem* cross = nullptr;
        std::vector<QQuickItem*> crosses;
        collect(item(put.group), "deletionBtn", crosses);
        for (QQuickItem* candidate : crosses) {
            if (candidate->isVisible()) {
                cross = candidate;
            }
        }
        check(cross != nullptr, "the selected tile shows its cross");
        if (!cross) {
            return nullptr;
        }
        click(cross);
        Nestra::GroupModel* group =
            put.model == m_full.model ? m_speakers->mainsLeftGroup() : m_speakers->subsLeftGroup();
        waitFor([group] { return group->count() == 0; });
        check(group->count() == 0, "the cross takes the loudspeaker out of its group");
        shootAs(m_name + QStringLiteral("-removed-") + QLatin1String(put.group));
        return group;
    }

    // The loudspeaker taken out, changed through its own controls (its pipe) meanwhile, dragged
    // back and answered LEAVE CURRENT SETTINGS: in Go Live it holds its own, as its pipe, its file
    // and the model say, and the other loudspeaker runs the system's equaliser it shares with it
    // (its own level and delay, of the other pair, unchanged); the screens show what both run.
    void putBackLeft(Placed& put, Placed& other)
    {
        const QJsonObject otherBefore = held(other);
        Nestra::GroupModel* group = takeOut(put);
        if (!group) {
            return;
        }
        const char* const own[][2] = {
            {Level, "-12"}, {"Node/Peq/B_1_Gain", "-6"}, {"Node/Delay/Amount", "50"}};
        for (const auto& [path, value] : own) {
            const QString answer = put.program.ask(
                QStringLiteral("set %1 %2\nget %1").arg(QLatin1String(path), QLatin1String(value)));
            check(numberOf(answer) == numberOf(QLatin1String(value)),
                  "the loudspeaker's own controls change its level, band 1 and delay");
        }
        // What it holds once its settings file has them.
        const auto keeps = [&] {
            const QJsonObject file = put.kept();
            return std::all_of(std::begin(own), std::end(own), [&file](const auto& change) {
                return numberOf(file.value(QLatin1String(change[0])).toString()) ==
                       numberOf(QLatin1String(change[1]));
            });
        };
        waitFor(keeps);
        check(keeps(), "the loudspeaker's settings file keeps its own change");
        const QJsonObject before = put.kept();
        if (!dragFromTheFoundList(qPrintable(put.model->modelName()), put.group)) {
            return;
        }
        waitFor([this] { return isOpened("pushpullclear"); });
        check(isOpened("pushpullclear"),
              "the put-back asks whether the loudspeaker inherits the group settings");
        shootAs(m_name + QStringLiteral("-prompt-") + QLatin1String(put.group));
        click(child(item("pushpullclear"), "currentSettingBtn"));
        waitFor([this] { return !isVisible("pushpullclear"); });
        check(group->groupDeviceAt(0) == put.model, "the loudspeaker is back in its group");
        goLive(true);

        // The other one takes the system's equaliser of the one put back, once that has reported.
        const auto shared = [&] {
            return other.valueAt(QStringLiteral("Node/Peq/B_1_Gain")) ==
                   put.valueAt(QStringLiteral("Node/Peq/B_1_Gain"));
        };
        waitFor(shared);
        check(shared(), "the other loudspeaker runs the equaliser of the one put back");
        const QJsonObject after = held(put);
        const QJsonObject others = held(other);
        for (const char* path : PlaceSettings) {
            const QString name = QLatin1String(path);
            const QString value = put.valueAt(name);
            const bool system = isSystemSetting(path);
            qInfo("%s: %s left: %s %s (before %s; the other %s, before %s)", m_run, put.group, path,
                  qPrintable(value), qPrintable(before.value(name).toString()),
                  qPrintable(others.value(name).toString()), qPrintable(otherBefore.value(name).toString()));
            check(value == before.value(name).toString(), "the loudspeaker left keeps its own");
            check(after.value(name).toString() == value, "its settings file holds what it holds");
            check(readsAs(put, name, value),
                  "the application's model reads what the loudspeaker put back holds");
            const QString otherValue = other.valueAt(name);
            check(readsAs(other, name, otherValue), "the application's model reads what the other holds");
            check(others.value(name).toString() == otherValue,
                  "the other's settings file holds what it holds");
            check(otherValue == (system ? value : otherBefore.value(name).toString()),
                  system ? "the other loudspeaker runs the system's equaliser of the one put back"
                         : "the other loudspeaker keeps its own level and delay");
        }

        // The screens: the SYSTEM fader at the louder loudspeaker's level, the system's equaliser
        // and the pair's fader and delay as the loudspeakers run them.
        clickTheSystemFrame();
        check(selectedGroupType() == QmlEnums::SystemGroup, "a click on the frame selects Full System");
        const double loudest = std::max(put.model->gain(), other.model->gain());
        check(std::abs(item("speakerMasterStrip")->property("modelGain").toDouble() - loudest) < 0.01,
              "the SYSTEM fader stands at the louder loudspeaker's level");
        check(open("eqButton", ApplicationState::GroupEQ), "Full System opens EQ");
        auto* eq = qobject_cast<Nestra::EqModel*>(m_appState->property("eqModel").value<QObject*>());
        check(eq && std::abs(numberOf(eq->band(0)->sv(Nestra::EqParams::Gain).getValueAsQString()) -
                             numberOf(put.valueAt(QStringLiteral("Node/Peq/B_1_Gain")))) < 0.05,
              "EQ shows band 1 as both loudspeakers run it");
        shootAs(m_name + QStringLiteral("-eq"));
        close("eqButton");
        clickBesideTheTile(put.group);
        check(selectedGroupType() == put.pairSelection,
              "a click beside the tile selects the loudspeaker's pair");
        check(std::abs(item("speakerMasterStrip")->property("modelGain").toDouble() - put.model->gain()) <
                  0.01,
              "the pair's fader stands at the level the loudspeaker put back runs");
        check(open("delayButton", ApplicationState::GroupDelay), "the loudspeaker's pair opens DELAY");
        auto* delay = m_appState->property("delayModel").value<QObject*>();
        check(delay &&
                  std::abs(delay->property("delay").toDouble() - put.model->delayAmountSV()->value()) < 1e-6,
              "DELAY shows the delay the loudspeaker put back runs");
        shootAs(m_name + QStringLiteral("-delay"));
        close("delayButton");
    }

    // In Setup, the loudspeaker taken out with its tile's cross, leaving its group empty, then
    // dragged back from the found list; the prompt answered OK, or, the box ticked the first
    // time, not shown the second. Then in Go Live it holds what it held before, as the other
    // one holds the system's settings, and the screens show it.
    void putBack(Placed& put, Placed& other, bool first)
    {
        const QJsonObject before = held(put);
        Nestra::GroupModel* group = takeOut(put);
        if (!group) {
            return;
        }
        const bool ticked = m_mode == Mode::PutBackTicked;
        if (!dragFromTheFoundList(qPrintable(put.model->modelName()), put.group)) {
            return;
        }
        if (ticked && !first) {
            waitFor([group] { return group->count() == 1; });
            check(!isVisible("pushpullclear"), "with the box ticked the put-back asks nothing");
        } else {
            waitFor([this] { return isOpened("pushpullclear"); });
            check(isOpened("pushpullclear") &&
                      m_window->findChild<QObject*>(QStringLiteral("pushpullclear"))
                              ->property("prompt")
                              .toString() == QLatin1String("inherit the group settings"),
                  "the put-back asks whether the loudspeaker inherits the group settings");
            shootAs(m_name + QStringLiteral("-prompt-") + QLatin1String(put.group));
            if (isOpened("pushpullclear")) {
                answerOk(ticked);
            }
        }
        check(group->groupDeviceAt(0) == put.model, "the loudspeaker is back in its group");
        goLive(true);

        // Through the pipe, the settings file and the model, and against the other loudspeaker.
        const QJsonObject after = held(put);
        const QJsonObject others = held(other);
        for (const char* path : PlaceSettings) {
            const QString name = QLatin1String(path);
            const QString value = put.valueAt(name);
            const bool shared = isSystemSetting(path);
            qInfo("%s: %s put back: %s %s (before %s, the other %s)", m_run, put.group, path,
                  qPrintable(value), qPrintable(before.value(name).toString()),
                  qPrintable(others.value(name).toString()));
            check(after.value(name).toString() == value,
                  "the settings file holds what the loudspeaker holds");
            check(readsAs(put, name, value), "the application's model reads what the loudspeaker holds");
            check(value == before.value(name).toString(),
                  "the loudspeaker put back holds what it held before");
            if (shared) {
                check(value == other.valueAt(name), "the loudspeaker put back holds the system's setting");
            }
        }

        // The screens: the SYSTEM fader where it was, the system's equaliser as the
        // loudspeakers run it, and the loudspeaker's pair's delay as it runs it.
        clickTheSystemFrame();
        check(selectedGroupType() == QmlEnums::SystemGroup, "a click on the frame selects Full System");
        const double shownGain = item("speakerMasterStrip")->property("modelGain").toDouble();
        check(std::abs(shownGain - m_systemGain) < 0.01, "the SYSTEM fader stands where it was set");
        check(open("eqButton", ApplicationState::GroupEQ), "Full System opens EQ");
        auto* eq = m_appState->property("eqModel").value<QObject*>();
        check(eq && !eq->property("isBypassed").toBool() &&
                  put.valueAt(QStringLiteral("Node/Peq/Bypass")) == QLatin1String("Off"),
              "EQ shows ON and the loudspeaker put back runs it");
        shootAs(m_name + QStringLiteral("-eq-") + QLatin1String(put.group));
        close("eqButton");
        clickBesideTheTile(put.group);
        check(std::abs(item("speakerMasterStrip")->property("modelGain").toDouble() - put.model->gain()) <
                  0.01,
              "the pair's fader stands at the level the loudspeaker put back runs");
        check(selectedGroupType() == put.pairSelection && open("delayButton", ApplicationState::GroupDelay),
              "the loudspeaker's pair opens DELAY");
        auto* delay = m_appState->property("delayModel").value<QObject*>();
        check(delay && delay->property("bypassed").toBool() ==
                           (put.valueAt(QStringLiteral("Node/Delay/Bypass")) == QLatin1String("On")),
              "DELAY shows the pair's delay switched as the loudspeaker put back runs it");
        check(delay &&
                  std::abs(delay->property("delay").toDouble() - put.model->delayAmountSV()->value()) < 1e-6,
              "DELAY shows the delay the loudspeaker put back runs");
        shootAs(m_name + QStringLiteral("-delay-") + QLatin1String(put.group));
        close("delayButton");
    }

    // Whether the model's value at a path of the loudspeaker reads as the value text it holds.
    static bool readsAs(Placed& placed, const QString& path, const QString& value)
    {
        const Nestra::DeviceSV* proxy =
            placed.model->svLookup().proxy(Nestra::ConsolePaths::traveskFromOstrel(path.toStdString()));
        if (!proxy) {
            return false;
        }
        if (value == QLatin1String("On") || value == QLatin1String("Off")) {
            return (proxy->value() != 0.0) == (value == QLatin1String("On"));
        }
        return std::abs(numberOf(proxy->getValueAsQString()) - numberOf(value)) < 0.05;
    }

    // A second click on a strip button closes its page.
    void close(const char* button)
    {
        click(item("speakerMasterStrip")->property(button).value<QQuickItem*>());
        waitFor([this] { return m_appState->property("pageState").toInt() == ApplicationState::Speakers; });
        check(m_appState->property("pageState").toInt() == ApplicationState::Speakers,
              "a second click closes the page");
    }

    // SUB FILTER switched on in SETTINGS: the user's click reaches the loudspeaker.
    void switchTheSubFilterOn()
    {
        check(select(m_full) && open("settingButton", ApplicationState::SpeakerSetting),
              "SETTINGS opens for the TarnF1");
        click(child(item("speakerSettingPanel"), "subFilterToggle")
                  ->property("toggleButton")
                  .value<QQuickItem*>());
        waitFor([this] {
            return m_full.valueAt(QStringLiteral("Node/Crossover/Bypass")) == QLatin1String("Off");
        });
        check(m_full.valueAt(QStringLiteral("Node/Crossover/Bypass")) == QLatin1String("Off") &&
                  !m_full.model->crossoverBypass(),
              "a click on SUB FILTER switches the loudspeaker's crossover on");
        close("settingButton");
    }

    QQuickItem* picture(const Placed& placed)
    {
        std::vector<QQuickItem*> tiles;
        collect(item(placed.group), "imageItem", tiles);
        return tiles.empty() ? nullptr : tiles.front();
    }

    // A click on the loudspeaker's picture selects it.
    bool select(Placed& placed)
    {
        QQuickItem* tile = picture(placed);
        if (tile) {
            click(tile);
        }
        return m_speakers->selectedSpeaker() == placed.model;
    }

    // A mark sent through the application's link behind whatever it sent the loudspeaker before,
    // on the same connection: a new value of the loudspeaker's input gain. Once the settings file
    // holds it the loudspeaker has taken, and the file holds, everything sent before it; once the
    // application reads it, the application has heard whatever the loudspeaker reported before.
    bool markBehind(Placed& placed)
    {
        const double mark = -110.0 + ++m_marks;
        Nestra::DeviceSV* proxy = placed.model->svLookup().proxy(
            Nestra::ConsolePaths::traveskFromOstrel(placed.markPath.toStdString()));
        Nestra::ISpeakerLink* link = m_speakers->speakerLink();
        if (!proxy || !link ||
            !link->setValue(placed.model->device(), placed.markPath.toStdString(),
                            std::to_string(int(mark)))) {
            check(false, "the mark is sent");
            return false;
        }
        const auto arrived = [&] {
            return numberOf(placed.kept().value(placed.markPath).toString()) == mark &&
                   numberOf(proxy->getValueAsQString()) == mark;
        };
        waitFor(arrived);
        check(arrived(), "the mark reaches the loudspeaker and its settings file, and comes back");
        return arrived();
    }

    // What the loudspeaker holds now, once everything sent to it has arrived.
    QJsonObject held(Placed& placed)
    {
        markBehind(placed);
        return placed.kept();
    }

    // The loudspeaker changes its switches as its own controls do, while it is selected: first to
    // values none of which is the design's default, the LED off; then the LED on again.
    void changeOwnSwitches(Placed& placed, bool ledOn)
    {
        check(select(placed), "a click on the picture selects the loudspeaker");
        for (const Switch& own : placed.switches) {
            const bool led = QLatin1String(own.path).endsWith(QLatin1String("FrontLED"));
            if (!own.own || (ledOn && !led)) {
                continue;
            }
            const QString value = QLatin1String(led && ledOn ? "On" : own.own);
            const QString path = QLatin1String(own.path);
            check(placed.program.ask(QStringLiteral("set %1 %2\nget %1").arg(path, value)) == value,
                  "the loudspeaker's own controls change a switch");
        }
        waitFor([&] { return readsTheLoudspeaker(placed).isEmpty(); });
        check(readsTheLoudspeaker(placed).isEmpty(), "the application reads the loudspeaker's own change");
    }

    // The switches whose model member does not read what the loudspeaker holds.
    QString readsTheLoudspeaker(Placed& placed)
    {
        QStringList unlike;
        for (const Switch& shown : placed.switches) {
            const QString value = placed.valueAt(QLatin1String(shown.path));
            const bool on = value == QLatin1String("On") || value == QLatin1String("Monitor") ||
                            value == QLatin1String("FiftyFifty") || value == QLatin1String("Inverted");
            if (placed.model->property(shown.member).toBool() != on) {
                unlike << QStringLiteral("%1 %2").arg(QLatin1String(shown.member), value);
            }
        }
        return unlike.join(QStringLiteral(", "));
    }

    // Rounds of a click on Full System or beside the tile in the loudspeaker's group (its pair),
    // then one on its picture: after each the loudspeaker and its settings file hold what they
    // held before, and the application reads it.
    void selectAgain(Placed& placed, int rounds, const char* when)
    {
        const QJsonObject before = held(placed);
        check(!before.isEmpty(), "the loudspeaker's settings file is read");
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) {
                clickTheSystemFrame();
                check(selectedGroupType() == QmlEnums::SystemGroup,
                      "a click on the frame selects Full System");
            } else {
                clickBesideTheTile(placed.group);
                check(selectedGroupType() == placed.pairSelection,
                      "a click beside the tile selects the loudspeaker's pair");
            }
            check(select(placed), "a click on the picture selects the loudspeaker");
            const QString changed = differences(before, held(placed), placed.markPath);
            const QString unlike = readsTheLoudspeaker(placed);
            qInfo("speaker selection: %s, round %d: %s; %s", when, round + 1,
                  changed.isEmpty() ? "the loudspeaker keeps its settings" : qPrintable(changed),
                  unlike.isEmpty() ? "the model reads them" : qPrintable(unlike));
            check(changed.isEmpty(), "selecting a loudspeaker changes nothing it holds");
            check(unlike.isEmpty(), "the application reads what the loudspeaker holds");
        }
    }

    // SETTINGS shows the selected loudspeaker's switches as it holds them; the picture shows the
    // on/off knobs in their colours.
    void showSettings(Placed& placed, const char* name)
    {
        check(select(placed) && open("settingButton", ApplicationState::SpeakerSetting),
              "SETTINGS opens for the loudspeaker");
        QQuickItem* panel = item("speakerSettingPanel");
        const QImage shot = shootAs(QLatin1String(name));
        for (const Switch& shown : placed.switches) {
            auto* toggle = child(panel, shown.row)->property("toggleButton").value<QQuickItem*>();
            const bool checked = placed.model->property(shown.member).toBool() == shown.checkedWhen;
            check(toggle->property("checked").toBool() == checked,
                  (QByteArray("SETTINGS shows the loudspeaker's ") + shown.member).constData());
            if (toggle->property("colorChecked").value<QColor>() !=
                toggle->property("colorUnChecked").value<QColor>()) {
                checkColour(shot, centreOf(child(toggle, "toggleItem")),
                            toggle->property(checked ? "colorChecked" : "colorUnChecked").value<QColor>(),
                            (QByteArray("the picture shows ") + shown.row + " in its colour").constData());
            }
        }
        close("settingButton");
    }

    Mode m_mode;
    QString m_name;
    Nestra::SpeakersModeModel* m_speakers;
    QObject* m_appState;
    QObject* m_wizard;
    Placed& m_full;
    Placed& m_sub;
    std::function<bool()> m_startTheSubwoofer;
    int m_marks = 0;
    double m_systemGain = 0.0;
};

} // namespace

int main(int argc, char** argv)
{
    const ModeAddresses* chosen = &Modes[0];
    for (const ModeAddresses& mode : Modes) {
        if (argc > 1 && std::strcmp(argv[1], mode.argument) == 0) {
            chosen = &mode;
        }
    }
    OmbrelTest::TestEnvironment environment;
    const quint16 port =
        aimAtTestLoudspeakersAlone(environment, chosen->fullRange, chosen->subwoofer, NowhereAddress);
    const QDir home(QString::fromStdString(environment.root()));

    int applicationArgc = 1;
    return runWholeApplication(
        applicationArgc, argv, QLatin1String(chosen->run), RunNetworking::AtOnce,
        [port, &home, chosen](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            OmbrelTest::TestLoudspeakerProgram fullProgram;
            OmbrelTest::TestLoudspeakerProgram subProgram;
            Placed full{fullProgram,       home.filePath(QStringLiteral("left-main.settings.json")),
                        "leftMain",        QmlEnums::MainsLR,
                        FullRangeSwitches, QStringLiteral("Node/Back Panel/XLR1InputGain")};
            Placed sub{subProgram,        home.filePath(QStringLiteral("left-sub.settings.json")),
                       "leftSubs",        QmlEnums::SubsLR,
                       SubwooferSwitches, QStringLiteral("Node/Back Panel/XLRInputGains")};
            const auto start = [port](Placed& placed, const char* address, const char* design) {
                return placed.program
                    .start(QLatin1String(address), port, 0, QLatin1String(design),
                           {QStringLiteral("--settings"), placed.settingsFile})
                    .contains(QLatin1String(address));
            };
            if (!start(full, chosen->fullRange, "TarnF1")) {
                qInfo("%s: FAIL the TarnF1 starts", chosen->run);
                return 1;
            }
            SpeakerSelectionRun run(&window, engine.rootContext(), chosen->mode, chosen->run, full, sub,
                                    [&] { return start(sub, chosen->subwoofer, "TarnS1"); });
            run.run();
            return run.finish(log);
        });
}
