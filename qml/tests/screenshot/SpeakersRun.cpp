// The loudspeaker screens against loudspeakers, end to end: the whole application, started as
// the product starts on a virtual X server, finds two test loudspeaker programs
// (ombrel-test-loudspeaker, a full-range TarnF1 and a TarnS1 subwoofer) on loopback addresses
// that its discovery targets name, as a person does by hand (README, "Trying the loudspeaker
// screens"). The run then uses the window as a person would, with mouse events only:
//  - it switches to the loudspeaker screens, which list both loudspeakers as found, the empty
//    groups' badges holding their texts clear of their frames, and has the tour show its drag
//    tip, which lies inside the window and points at the list;
//  - it drags the full-range loudspeaker from the found list into the left main group and the
//    subwoofer into the left subwoofer group, and answers the group-settings prompts, the first
//    looked at for the layout showing through it;
//  - in set-up mode it selects the placed full-range loudspeaker with a click on its picture;
//  - in go-live mode it opens the delay panel for the mains pair, the equaliser panel for the
//    system and the back-panel settings for the full-range loudspeaker through the channel
//    strip's buttons, and changes a value in each;
//  - it sends Wi-Fi settings with the loudspeaker selected, after "Set" refused a WPA2 pass
//    phrase outside ASCII, every text of the form whole and clear of its neighbours: while the
//    loudspeakers are away the strip stands for the whole system, never for nothing;
//  - it shows the Wi-Fi result page as "Set" does, whose last paragraph ends above its buttons;
// and checks each change in the loudspeaker's model and in the value the loudspeaker itself
// then holds. Pictures app-speakers-*.png, app-wifi-refused.png and app-wifi-result.png go into
// the folder OMBREL_SCREENSHOT_DIR names. The exit status is the number of failed checks.

#include "ApplicationRun.h"
#include "ApplicationState.h"
#include "EntryPoint.h"
#include "QmlEnums.h"
#include "TestEnvironment.h"
#include "TestLoudspeakerProgram.h"
#include "TestLoudspeakerTargets.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The screens' pages (ApplicationState::PageState) and the loudspeaker selections
// (QmlEnums::GroupTypes) are the product's own.
using Nestra::ApplicationState;
using Nestra::QmlEnums;

// The addresses the application's discovery names, one loudspeaker on each.
const char* const FullRangeAddress = "127.0.30.200";
const char* const SubwooferAddress = "127.0.30.201";
const char* const NowhereAddress = "127.0.30.209";

// The value a test loudspeaker holds at a protocol path.
QString valueAt(OmbrelTest::TestLoudspeakerProgram& loudspeaker, const QString& path)
{
    return loudspeaker.ask(QStringLiteral("get ") + path);
}

class SpeakersRun : public AppDriver
{
public:
    SpeakersRun(QQuickWindow* window, QQmlContext* context, OmbrelTest::TestLoudspeakerProgram& full)
        : AppDriver(window, "speakers")
        , m_speakers(context->contextProperty(QStringLiteral("speakersModel")).value<QObject*>())
        , m_appState(context->contextProperty(QStringLiteral("appState")).value<QObject*>())
        , m_found(context->contextProperty(QStringLiteral("foundSpeakers")).value<QObject*>())
        , m_mainsLeft(context->contextProperty(QStringLiteral("mainsLeftGroupModel")).value<QObject*>())
        , m_subsLeft(context->contextProperty(QStringLiteral("subsLeftGroupModel")).value<QObject*>())
        , m_full(full)
    {}

    void run()
    {
        if (!opened({m_speakers, m_appState, m_found, m_mainsLeft, m_subsLeft}, "the scene has the models")) {
            return;
        }
        closeFirstRunPages();
        if (!reached(showLoudspeakerScreens())) {
            return;
        }
        showDragTip();
        if (!reached(placeLoudspeakers())) {
            return;
        }
        selectPlacedInSetup();
        goLive();
        changeDelay();
        changeEqualiser();
        changeBackPanel();
        sendWifiSettings();
        showWifiResult();
    }

private:
    int countOf(QObject* model) const { return model->property("count").toInt(); }

    int appMode() const { return m_appState->property("appMode").toInt(); }
    int pageState() const { return m_appState->property("pageState").toInt(); }
    int groupType() const { return m_speakers->property("selectedGroupType").toInt(); }

    // The mode switch of the top bar, then "Loudspeaker" in its menu.
    bool showLoudspeakerScreens()
    {
        click(item("modeSwitchButton"));
        QQuickItem* entry = item("speakerButton");
        waitFor([&] { return entry->isVisible(); }, 3000);
        check(entry->isVisible(), "the mode menu offers the loudspeakers");
        if (!entry) {
            return false;
        }
        click(entry);
        // On a first run the loudspeaker guidance opens over the screens; the run skips it.
        if (isVisible("onBoardingSpeakerOverlay")) {
            QMetaObject::invokeMethod(
                m_window->findChild<QObject*>(QStringLiteral("onBoardingSpeakerOverlay")), "close");
        }
        // The loudspeaker page is made the first time it is shown.
        waitFor([this] {
            auto* page = m_window->findChild<QQuickItem*>(QStringLiteral("MainPanel"));
            return page && page->isVisible();
        });
        check(item("MainPanel")->isVisible() && !m_appState->property("inMixerMode").toBool(),
              "the loudspeaker screens are shown");

        waitFor([this] { return foundRows().size() == 2; }, 20000);
        check(countOf(m_found) == 2, "both test loudspeakers are found");
        check(foundRows().size() == 2, "the found-loudspeakers panel lists both");
        checkTextsInsideFrames(shownItems("MainPanel", "emptyChnlNumberTxt"),
                               "the empty groups' badges hold their texts clear of their frames");
        shootAs(QStringLiteral("app-speakers-found"));
        return foundRows().size() == 2;
    }

    // The tip that teaches the drag: its bubble is inside the window, beside the list of found
    // loudspeakers, with its icon's tip on the list's edge at a loudspeaker. (The icon, a hand
    // pointing right over a downward arrow turned a quarter to the left, shows the drag to the
    // right rather than an arrow at the list.)
    void showDragTip()
    {
        QObject* bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        QObject* wizard =
            qmlContext(m_window)->contextProperty(QStringLiteral("onBoardingWizard")).value<QObject*>();
        QMetaObject::invokeMethod(wizard, "show", Q_ARG(QString, QStringLiteral("OB_SPEAKER_DRAG_DROP")),
                                  Q_ARG(bool, true));
        waitFor([&] { return bubble->property("opened").toBool(); });
        QQuickItem* panel = item("onboardingPanel");
        checkInsideWindow(panel, "the drag tip is inside the window");
        QQuickItem* icon = item("onboardingIcon");
        const QRectF arrow = sceneRect(icon);
        const QRectF list = sceneRect(item("speakerInstrumentListItem"));
        std::vector<QQuickItem*> rows = foundRows();
        bool atARow = false;
        for (QQuickItem* row : rows) {
            const QRectF r = sceneRect(row);
            atARow = atARow || (arrow.center().y() >= r.top() && arrow.center().y() <= r.bottom());
        }
        qInfo("speakers: the drag tip's arrow at %g,%g; the list %g..%g", arrow.center().x(),
              arrow.center().y(), list.left(), list.right());
        check(arrow.left() >= list.right() - 1 && atARow,
              "the drag tip's arrow points at a found loudspeaker");
        const QImage picture = shootAs(QStringLiteral("app-speakers-drag-tip"));
        const QPointF tip = bubble->property("arrowTip").toPointF();
        check(bubble->property("direction").toInt() == -90 && qAbs(tip.x() - list.right()) <= 3,
              "the drag tip's icon points left, its tip on the list");
        check(countNear(picture, arrow, QColor("#50e3c2")) > 100, "the drag tip's icon is drawn");
        QMetaObject::invokeMethod(bubble, "close");
        waitFor([bubble] { return !bubble->property("visible").toBool(); });
    }

    // The picture of the loudspeaker's tile in the left main group, or null when the group
    // shows none (a failed check, `what`).
    QQuickItem* leftMainTile(const char* what)
    {
        std::vector<QQuickItem*> tiles;
        collect(item("leftMain"), "imageItem", tiles);
        check(!tiles.empty(), what);
        return tiles.empty() ? nullptr : tiles.front();
    }

    // The found panel's rows that show a loudspeaker.
    std::vector<QQuickItem*> foundRows() const
    {
        std::vector<QQuickItem*> rows;
        collect(item("speakers"), "devItem", rows);
        std::vector<QQuickItem*> shown;
        for (QQuickItem* row : rows) {
            if (row->isVisible() && row->property("devmodel").value<QObject*>()) {
                shown.push_back(row);
            }
        }
        return shown;
    }

    QQuickItem* foundRowOf(const QString& modelName) const
    {
        for (QQuickItem* row : foundRows()) {
            if (row->property("devmodel").value<QObject*>()->property("modelName").toString() == modelName) {
                return row;
            }
        }
        return nullptr;
    }

    // Press, a move in steps, release: the way a hand drags.
    void drag(const QPointF& from, const QPointF& to)
    {
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        QTest::qWait(50);
        const int steps = 20;
        for (int step = 1; step <= steps; ++step) {
            const QPointF at = from + (to - from) * step / steps;
            QTest::mouseMove(m_window, at.toPoint(), 15);
        }
        QTest::qWait(50);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
        settle();
    }

    // Drags a found loudspeaker into a drop group; the group-settings prompt that follows is
    // answered "OK" (the loudspeaker takes the group's settings).
    bool dragInto(const QString& modelName, const char* groupName, QObject* groupModel, int groupType)
    {
        QQuickItem* row = foundRowOf(modelName);
        check(row != nullptr, "the found list shows the loudspeaker to drag");
        if (!row) {
            return false;
        }
        QObject* speaker = row->property("devmodel").value<QObject*>();
        drag(centreOf(row), centreOf(item(groupName)));
        waitFor([&] { return countOf(groupModel) == 1; });
        check(countOf(groupModel) == 1, "the drop places the loudspeaker in the group");
        check(speaker->property("group").toInt() == groupType, "the loudspeaker's model names the group");
        waitFor([this] { return isOpened("pushpullclear"); }, 3000);
        check(isOpened("pushpullclear"), "placing an online loudspeaker asks about the group settings");
        if (isOpened("pushpullclear")) {
            if (!m_promptLookedAt) {
                m_promptLookedAt = true;
                checkPromptHidesTheLayout();
            }
            click(child(item("pushpullclear"), "okBtn"));
            waitFor([this] { return !isVisible("pushpullclear"); });
        }
        return countOf(groupModel) == 1;
    }

    bool placeLoudspeakers()
    {
        QObject* full = foundRowOf(QStringLiteral("TarnF1"))->property("devmodel").value<QObject*>();
        m_fullModel = full;
        const bool placed = dragInto(QStringLiteral("TarnF1"), "leftMain", m_mainsLeft, QmlEnums::LeftMain) &&
                            dragInto(QStringLiteral("TarnS1"), "leftSubs", m_subsLeft, QmlEnums::LeftSubs);
        check(m_speakers->property("fullSystemDevicesCount").toInt() == 2,
              "the layout holds both loudspeakers");
        const QImage layout = shootAs(QStringLiteral("app-speakers-layout"));
        checkTopBar(layout, "layout: the top bar is drawn after the drags");
        return placed;
    }

    // In set-up mode a click on the placed full-range loudspeaker's picture selects it: the
    // right column shows its information (the layout narrows beside it) and the loudspeaker's
    // menu is attached to its tile (app-speakers-selected.png). A click beside the tile, in
    // the group's empty part, clears the selection again.
    void selectPlacedInSetup()
    {
        QQuickItem* tile = leftMainTile("set-up: the left main group shows the loudspeaker's tile");
        if (!tile) {
            return;
        }
        QObject* menu = m_window->findChild<QObject*>(QStringLiteral("idDeviceMenu"));
        click(tile);
        check(m_speakers->property("selectedSpeaker").value<QObject*>() == m_fullModel,
              "set-up: a click on the tile's picture selects the loudspeaker");
        check(item("speakerEdit")->isVisible(), "set-up: the right column shows the selected loudspeaker");
        check(menu->property("dropGroup").value<QObject*>() == m_mainsLeft,
              "set-up: the loudspeaker's menu is attached to its tile's group");
        shootAs(QStringLiteral("app-speakers-selected"));
        QQuickItem* group = item("leftMain");
        const QRectF area = sceneRect(group);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          QPointF(area.right() - area.width() * 0.08, area.center().y()).toPoint());
        settle();
        check(m_speakers->property("selectedSpeaker").value<QObject*>() == nullptr,
              "set-up: a click beside the tile clears the selection");
    }

    void goLive()
    {
        click(item("goLiveToggleButton"));
        waitFor([this] { return appMode() == 1; });
        check(appMode() == 1, "the toggle switches to go-live mode");
        waitFor([this] { return item("speakerMasterStrip")->isVisible(); });
        check(item("speakerMasterStrip")->isVisible(), "go-live mode shows the channel strip");
        check(!item("speakers")->isVisible(), "go-live mode hides the found list");
    }

    // A strip button (the strip's alias name) that the selection enables, clicked to open its
    // page; null when it is not there.
    QQuickItem* openWith(const char* name, int page, const char* enabledWhat, const char* openedWhat)
    {
        QQuickItem* button = item("speakerMasterStrip")->property(name).value<QQuickItem*>();
        check(button && button->isEnabled(), enabledWhat);
        if (!button) {
            return nullptr;
        }
        click(button);
        waitFor([this, page] { return pageState() == page; });
        check(pageState() == page, openedWhat);
        return button;
    }

    // Drags a fader's handle by (dx, dy) pixels.
    void moveFader(QQuickItem* fader, const QPointF& by)
    {
        QQuickItem* handle = fader ? fader->property("handleItem").value<QQuickItem*>() : nullptr;
        check(handle != nullptr, "the panel's fader has a handle");
        if (handle) {
            const QPointF from = centreOf(handle);
            drag(from, from + by);
        }
    }

    // A second click on a strip button closes its panel again.
    void closeWith(QQuickItem* button, const char* what)
    {
        click(button);
        waitFor([this] { return pageState() == ApplicationState::Speakers; });
        check(pageState() == ApplicationState::Speakers, what);
    }

    // The mains pair: a click on the left main group beside its loudspeaker; its DELAY opens
    // the delay panel, whose horizontal fader sets the pair's delay.
    void changeDelay()
    {
        QQuickItem* group = item("leftMain");
        const QRectF area = sceneRect(group);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          QPointF(area.right() - area.width() * 0.08, area.center().y()).toPoint());
        settle();
        check(groupType() == QmlEnums::MainsLR, "a click in the main group selects the mains pair");
        const QString before = valueAt(m_full, QStringLiteral("Node/Delay/Amount"));
        QQuickItem* delayButton = openWith("delayButton", ApplicationState::GroupDelay,
                                           "the mains pair enables DELAY", "DELAY opens the delay page");
        if (!delayButton) {
            return;
        }
        QQuickItem* panel = item("delaypanel");
        waitFor([&] {
            return qAbs(sceneRect(panel).left() - sceneRect(item("idSpeakerCentralArea")).left() -
                        60 * scale()) < 1;
        });
        QObject* delayModel = m_appState->property("delayModel").value<QObject*>();
        check(delayModel != nullptr, "the delay panel shows the mains pair's delay model");
        const double delay = delayModel ? delayModel->property("delay").toDouble() : 0;
        moveFader(panel->property("fader").value<QQuickItem*>(), QPointF(panel->width() * 0.25, 0));
        const double after = delayModel ? delayModel->property("delay").toDouble() : 0;
        check(after > delay, "moving the delay fader to the right raises the pair's delay");
        check(m_fullModel->property("delayAmount").toDouble() > 0,
              "the full-range loudspeaker's model takes the delay");
        waitFor([&] { return valueAt(m_full, QStringLiteral("Node/Delay/Amount")) != before; });
        qInfo("speakers: delay %s -> %s", qPrintable(before),
              qPrintable(valueAt(m_full, QStringLiteral("Node/Delay/Amount"))));
        check(valueAt(m_full, QStringLiteral("Node/Delay/Amount")) != before,
              "the loudspeaker holds the new delay");
        shootAs(QStringLiteral("app-speakers-delay"));
        closeWith(delayButton, "a second click on DELAY closes the delay panel");
    }

    // The system: a click on the system area outside the groups; its EQ opens the equaliser
    // panel, whose switch turns the controlling loudspeaker's equaliser on and whose gain fader
    // sets its selected band.
    void changeEqualiser()
    {
        QQuickItem* system = item("systemRect");
        const QRectF area = sceneRect(system);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          QPointF(area.center().x(), area.top() + 8).toPoint());
        settle();
        check(groupType() == QmlEnums::SystemGroup, "a click on the system area selects the system");
        QQuickItem* eqButton =
            openWith("eqButton", ApplicationState::GroupEQ, "the system with loudspeakers enables EQ",
                     "EQ opens the equaliser page");
        if (!eqButton) {
            return;
        }
        QQuickItem* panel = item("speakereqpanel");
        QObject* eqModel = m_appState->property("eqModel").value<QObject*>();
        check(eqModel != nullptr, "the equaliser panel shows the controlling loudspeaker's equaliser");
        if (!eqModel) {
            return;
        }
        const QString bypassPath = QStringLiteral("Node/Peq/Bypass");
        const QString bypassBefore = valueAt(m_full, bypassPath);
        const bool bypassed = eqModel->property("isBypassed").toBool();
        click(child(panel, "bypassSwitch"));
        check(eqModel->property("isBypassed").toBool() != bypassed,
              "the switch changes the equaliser's model");
        waitFor([&] { return valueAt(m_full, bypassPath) != bypassBefore; });
        qInfo("speakers: equaliser bypass %s -> %s", qPrintable(bypassBefore),
              qPrintable(valueAt(m_full, bypassPath)));
        check(valueAt(m_full, bypassPath) != bypassBefore, "the loudspeaker's equaliser is switched");
        click(child(panel, "band0"));
        check(eqModel->property("selectedBand").toInt() == 0, "a band button selects its band");
        const QString path = QStringLiteral("Node/Peq/B_1_Gain");
        const QString before = valueAt(m_full, path);
        const double gain = eqModel->property("selectedGain").toDouble();
        moveFader(child(panel, "gainFader"), QPointF(0, -child(panel, "gainFader")->height() * 0.25));
        check(eqModel->property("selectedGain").toDouble() > gain,
              "the gain fader raises the band's gain in the model");
        waitFor([&] { return valueAt(m_full, path) != before; });
        qInfo("speakers: band 1 gain %s -> %s", qPrintable(before), qPrintable(valueAt(m_full, path)));
        check(valueAt(m_full, path) != before, "the loudspeaker holds the band's new gain");
        const QImage picture = shootAs(QStringLiteral("app-speakers-eq"));
        checkTopBar(picture, "equaliser: the top bar is drawn");
        checkCurve(picture, child(panel, "eqGraph"), eqModel);
        closeWith(eqButton, "a second click on EQ closes the equaliser panel");
    }

    // The full-range loudspeaker: a click on its tile's picture selects it; SETTINGS opens its back-panel
    // settings, whose FRONT LED switch turns the loudspeaker's front light off.
    void changeBackPanel()
    {
        QQuickItem* tile = leftMainTile("the left main group shows the loudspeaker's tile");
        if (!tile) {
            return;
        }
        click(tile);
        check(m_speakers->property("selectedSpeaker").value<QObject*>() == m_fullModel,
              "a click on the tile selects the loudspeaker");
        QQuickItem* settingButton =
            openWith("settingButton", ApplicationState::SpeakerSetting,
                     "a selected loudspeaker enables SETTINGS", "SETTINGS opens the back-panel page");
        if (!settingButton) {
            return;
        }
        const QString path = QStringLiteral("Node/Back Panel/FrontLED");
        const QString before = valueAt(m_full, path);
        const bool ledOn = m_fullModel->property("frontLedOn").toBool();
        QQuickItem* row = child(item("speakerSettingPanel"), "frontLedToggle");
        click(row->property("toggleButton").value<QQuickItem*>());
        check(m_fullModel->property("frontLedOn").toBool() != ledOn,
              "the switch changes the loudspeaker's model");
        waitFor([&] { return valueAt(m_full, path) != before; });
        qInfo("speakers: front LED %s -> %s", qPrintable(before), qPrintable(valueAt(m_full, path)));
        check(valueAt(m_full, path) != before, "the loudspeaker holds the new front LED setting");
        shootAs(QStringLiteral("app-speakers-settings"));
        closeWith(settingButton, "a second click on SETTINGS closes the back-panel panel");
    }

    qreal scale() const { return item("MainPanel")->property("columnWidth").toReal() / 157.0; }

    // The question after a drop stands over the layout: along its title's line, beside the
    // title's own letters, its box shows its black alone.
    void checkPromptHidesTheLayout()
    {
        QQuickItem* prompt = item("pushpullclear");
        waitFor([&] { return prompt->opacity() == 1; }, 1000);
        const QImage picture = shootAs(QStringLiteral("app-speakers-update-prompt"));
        QQuickItem* title = child(prompt, "title");
        const QRectF box = sceneRect(child(prompt, "box"));
        const QRectF letters = paintedRect(title).adjusted(-6, -2, 6, 2);
        checkPanelHides(
            picture,
            QRectF(box.left() + 12, letters.top(), letters.left() - box.left() - 12, letters.height()),
            Qt::black, "the update prompt's title line hides the layout at its left");
        checkPanelHides(
            picture,
            QRectF(letters.right(), letters.top(), box.right() - 12 - letters.right(), letters.height()),
            Qt::black, "the update prompt's title line hides the layout at its right");
    }

    // "Set" in the Wi-Fi settings, with the full-range loudspeaker selected in Go Live: networking
    // starts afresh, the loudspeakers leave the found list, and the strip then names the whole
    // system rather than nothing.
    void sendWifiSettings()
    {
        check(m_speakers->property("selectedSpeaker").value<QObject*>() == m_fullModel,
              "Wi-Fi: the loudspeaker is still selected");
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("wapOverlay")),
                                  "openSettings");
        waitFor([this] { return isOpened("wapOverlay"); });
        QQuickItem* form = item("wapDialog");
        child(form, "ssidField")->setProperty("text", QStringLiteral("Venue"));
        // A WPA2 network takes no pass phrase outside ASCII, whatever its length: Set refuses
        // one of nine characters (eleven bytes), naming the character and the rule, and the form
        // stays for a correction.
        click(child(form, "security2"));
        child(form, "pwdField")->setProperty("text", QStringLiteral("B\u00fchnent\u00fcr"));
        click(child(form, "setButton"));
        QQuickItem* refusal = child(form, "refusalText");
        // Judged as the window shows the refusal, laid out.
        holdsOnScreen([&] {
            return refusal->isVisible() && !refusal->property("text").toString().isEmpty() &&
                   sceneRect(form).contains(paintedRect(refusal));
        });
        const QString refusalText = refusal->property("text").toString();
        check(isVisible("wapOverlay") && form->isVisible() && refusal->isVisible() &&
                  refusalText.contains(QStringLiteral("the password contains \"\u00fc\" (U+00FC)")) &&
                  refusalText.contains(QLatin1String("8 to 63 ASCII characters")),
              "Wi-Fi: Set refuses a WPA2 pass phrase with a character outside ASCII, naming it and the rule");
        check(sceneRect(form).contains(paintedRect(refusal)), "Wi-Fi: the refusal lies inside the form");
        // Each text of the form, the refusal among them, with the font that draws it.
        checkTextsWhole(form, "Wi-Fi: the form's texts are whole");
        checkTextsApart(form, "Wi-Fi: the form's texts are clear of their neighbours, the refusal of Set");
        shootAs(QStringLiteral("app-wifi-refused"));
        child(form, "pwdField")->setProperty("text", QStringLiteral("stage-door"));
        click(child(form, "setButton"));
        waitFor([this] { return countOf(m_found) == 0; }, 10000);
        check(countOf(m_found) == 0, "Wi-Fi: the loudspeakers leave for the new network");
        QQuickItem* heading = item("speakerMasterStrip")->property("header").value<QQuickItem*>();
        check(groupType() == QmlEnums::SystemGroup && heading &&
                  heading->property("text").toString() == "SYSTEM",
              "Wi-Fi: with the selected loudspeaker gone the strip stands for the whole system");
        if (isVisible("wapOverlay")) {
            QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("wapOverlay")), "close");
            waitFor([this] { return !isVisible("wapOverlay"); });
        }
        shootAs(QStringLiteral("app-speakers-wifi-set"));
    }

    // The page after the Wi-Fi settings went out, as "Set" shows it: its last paragraph ends
    // above its buttons, and none of its texts is cut.
    void showWifiResult()
    {
        QObject* overlay = m_window->findChild<QObject*>(QStringLiteral("wapOverlay"));
        QMetaObject::invokeMethod(overlay, "openSettings");
        waitFor([this] { return isOpened("wapOverlay"); });
        QQuickItem* form = item("wapDialog");
        QQuickItem* result = item("wapDialog3");
        form->setVisible(false);
        result->setVisible(true);
        QQuickItem* last = child(result, "secondBlock");
        const auto buttonsTopAt = [this, result] {
            return std::min(sceneRect(child(result, "runAgainButton")).top(),
                            sceneRect(child(result, "doneButton")).top());
        };
        // Judged as the window shows the page, laid out.
        holdsOnScreen([&] { return paintedRect(last).bottom() <= buttonsTopAt(); });
        const qreal lastBottom = paintedRect(last).bottom();
        const qreal buttonsTop = buttonsTopAt();
        qInfo("speakers: the Wi-Fi result's last paragraph ends at %g, its buttons start at %g", lastBottom,
              buttonsTop);
        check(lastBottom <= buttonsTop, "the Wi-Fi result's last paragraph ends above its buttons");
        checkTextsWhole(result, "the Wi-Fi result's texts are whole");
        shootAs(QStringLiteral("app-wifi-result"));
        result->setVisible(false);
        QMetaObject::invokeMethod(overlay, "close");
        waitFor([this] { return !isVisible("wapOverlay"); });
    }

    // The top bar shows its own colour, not a black region over it: a bar without its colour
    // along most of its length fails.
    void checkTopBar(const QImage& picture, const char* what)
    {
        const QRectF bar = sceneRect(item("topMenubar"));
        const QRectF strip(bar.left(), bar.bottom() - 4, bar.width(), 2);
        const int coloured = countNear(picture, strip, QColor("#0C2C40"), 12);
        qInfo("speakers: %d of %d pixels along the top bar in its colour", coloured, int(strip.width() * 2));
        check(coloured > strip.width(), what);
    }

    // The equaliser's curve is drawn: below the selected band's raised peak, between the
    // curve and the 0 dB line, the hump's fill shows instead of the graph's black, which shows
    // above the peak.
    void checkCurve(const QImage& picture, QQuickItem* graph, QObject* eqModel)
    {
        const auto screen = [graph](const char* method, double value) {
            double at = 0;
            QMetaObject::invokeMethod(graph, method, Q_RETURN_ARG(double, at), Q_ARG(double, value));
            return at;
        };
        const double x = screen("normValToScreenX", eqModel->property("selectedFreq").toDouble());
        const double peak = screen("normValToScreenY", eqModel->property("selectedGain").toDouble());
        const double zero = screen("normValToScreenY", 0.5);
        check(zero - peak > 20, "equaliser: the band's peak stands above the 0 dB line");
        const QPointF under = graph->mapToScene(QPointF(x, peak + (zero - peak) * 0.75));
        const QColor seen = picture.pixelColor(under.toPoint());
        qInfo("speakers: under the band's peak at %d,%d: %s", under.toPoint().x(), under.toPoint().y(),
              qPrintable(seen.name()));
        check(seen.red() + seen.green() + seen.blue() > 12, "equaliser: the curve is drawn");
        // Above the peak the graph's own black background shows, in its place.
        const QPointF above = graph->mapToScene(QPointF(x, peak * 0.5));
        checkColour(picture, above, Qt::black, "equaliser: the graph's background is drawn in its place");
    }

    QObject* m_speakers;
    QObject* m_appState;
    QObject* m_found;
    QObject* m_mainsLeft;
    QObject* m_subsLeft;
    QObject* m_fullModel = nullptr;
    OmbrelTest::TestLoudspeakerProgram& m_full;
    bool m_promptLookedAt = false;
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    const quint16 port =
        aimAtTestLoudspeakersAlone(environment, FullRangeAddress, SubwooferAddress, NowhereAddress);

    return runWholeApplication(
        argc, argv, QStringLiteral("app-speakers"), RunNetworking::AtOnce,
        [port](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            OmbrelTest::TestLoudspeakerProgram full;
            OmbrelTest::TestLoudspeakerProgram sub;
            const bool fullStarted = startLoudspeaker(full, FullRangeAddress, port, QStringLiteral("TarnF1"));
            const bool subStarted = startLoudspeaker(sub, SubwooferAddress, port, QStringLiteral("TarnS1"));
            if (!fullStarted || !subStarted) {
                qInfo("speakers: FAIL both test loudspeakers start");
                return 1;
            }
            SpeakersRun run(&window, engine.rootContext(), full);
            run.run();
            return run.finish(log);
        });
}
