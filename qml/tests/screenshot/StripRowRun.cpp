// The mixer screen against a mixer, end to end: the whole application, started as the product
// starts on a virtual X server, connects to the fake mixer on loopback that the network targets
// name (MIXER_ADDRESS, MIXER_PORT, MIXER_MODEL), as a person does by hand with
// ombrel-fake-mixer (testsupport/mixer/README.md). The fake says it is a twenty-input mixer and
// names an instrument on every input; the run then checks that
//  - the strip row shows twenty input strips, each with its fader;
//  - moving a fader, pressing mute and loading a preset from a strip's preset menu send the
//    mixer their lines (the preset's own values follow the fake's answer);
//  - the mixer's lines move the strips' fader, with its fill drawn at once, and mute, also the
//    desk's unmute made right after the mixer ran the user's mute (its values asked again); a long
//    channel name the mixer holds shows elided at the size of the lines under it, and nothing
//    goes back to the mixer;
//  - the expanded strip's headings (the instrument's name, the input types'), the instrument
//    cluster's caption and its types' names read whole at 1024x768, 1366x768 and 1920x1080,
//    the type list keeps clear of the view switch, and as it opens shows no type cut by its
//    end (an icon without its name);
//  - the output section's tab beside the row's end, with its press area, lies over no strip,
//    the panel open and closed, and the rightmost whole strip's menu button stands clear of it;
//  - the device view's first tip lies inside the window and hides what it covers;
//  - with the row at its end, FX 1's menu opens its settings page wholly in view;
//  - two channels paired through their strips' actions show one pair strip, and the pair
//    dissolved shows their own strips again, with no error in the log;
//  - channels 1 and 2 grouped through their strips' actions show the group's strip, whose fold
//    arrow unfolds and folds the group with a click and stands on the group's own strip, clear
//    of every text of the row (channel 2's input name among them), folded and unfolded, and
//    folded it tags its members inside its strip, clear of the strip's edges;
//  - live, the media player's header reads whole at every window size, and its tag holds its
//    text clear of its frame;
//  - back in Setup, Check Connections with no Wi-Fi network stored goes through the discovery
//    tip's Done, the Wi-Fi form filled in and Set, and the caution's OK to the discovery, which
//    sends the mixer its set-up;
//  - in loudspeaker mode the mixer's output section at the window's left edge opens with a
//    click anywhere across its tab, a drag from there opens no main menu, and its title reads
//    "MIXER OUTPUT" whole;
// and photographs the connected row into strip-row.png (its action popup open into
// strip-row-actions.png, the mixer's level into strip-row-mixer-level.png, the long name into
// strip-row-long-name.png, the desk's unmute right after the user's mute into
// strip-row-desk-right-after.png, the instrument types into strip-row-instruments.png, the device
// view's tip into app-device-view-tip.png, FX 1's page into strip-row-return-page.png, the
// pair into strip-row-paired.png, the group into strip-row-group-folded.png and
// strip-row-group-unfolded.png, the live player into strip-row-live-player.png, the Wi-Fi
// form, the caution and the discovery running into app-check-connections-*.png, the open
// output section in loudspeaker mode into strip-row-mixer-output.png) in the folder
// OMBREL_SCREENSHOT_DIR names. The exit status is the number of failed checks.

#include "ApplicationRun.h"
#include "EntryPoint.h"
#include "FakeMixerPresets.h"
#include "FakeMixerThread.h"
#include "LoopbackPeer.h"
#include "MixerLink/MixerConnect.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "TestEnvironment.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr int Inputs = 20;

// One instrument per input, as the mixer names them ("type:instrument").
const char* const Instruments[] = {"Vocal:Male",
                                   "Vocal:Female",
                                   "Guitar:AcousticGuitar",
                                   "Guitar:ElectricGuitar",
                                   "Bass:ElectricBass",
                                   "Drums:Kick",
                                   "Drums:Snare",
                                   "Drums:HiHat",
                                   "Drums:Tom",
                                   "Drums:Overhead",
                                   "Keyboard:Piano",
                                   "Keyboard:Organ",
                                   "Brass:Trumpet",
                                   "Woodwinds:Saxophone",
                                   "Strings:Violin",
                                   "Percussion:Conga",
                                   "Vocal:Background",
                                   "Others:Mic",
                                   "Others:DI",
                                   "Vocal:Speech"};

class StripRowRun : public AppDriver
{
public:
    StripRowRun(QQuickWindow* window, Nestra::MixerModel* model, FakeMixer& fake)
        : AppDriver(window, "strip row")
        , m_model(model)
        , m_fake(fake)
    {}

    void run()
    {
        if (!opened({m_model}, "the scene has the mixer model")) {
            return;
        }
        // The loudspeaker notice of a first run, and the lobby when it follows, give way to the
        // mixer page.
        closeFirstRunPages();

        waitFor(
            [this] { return m_fake.clientConnected() && m_model->rivoModel() == Nestra::MixerModel::RIVOC; },
            15000);
        check(m_fake.clientConnected(), "the application connects to the mixer the network targets name");
        check(m_model->rivoModel() == Nestra::MixerModel::RIVOC && m_model->numInputs() == Inputs,
              "the mixer is taken for a twenty-input mixer");
        // The application sends its state when the session starts; the mixer then names the
        // instrument on each input.
        waitFor([this] { return quietFor(600); }, 15000);
        for (int i = 0; i < Inputs; ++i) {
            m_fake.send(QByteArrayLiteral("SETD^i.") + QByteArray::number(i) + ".instrument^" +
                        Instruments[i] + '\n');
        }
        waitFor([this] { return stripsWithFaders() == Inputs; });
        check(stripsWithFaders() == Inputs, "the row shows twenty input strips, each with its fader");
        // The window's busy notices ("Sending...", "Receiving...") take the pointer while up.
        waitFor([this] { return !busy(); }, 15000);
        check(!busy(), "the busy notices of the session's start close");
        if (stripsWithFaders() != Inputs) {
            for (int i = 0; i < Inputs; ++i) {
                qInfo("strip row: channel %d: strip %s, fader %s", i + 1, strip(i) ? "yes" : "no",
                      fader(i) ? "shown" : "none");
            }
            shootAs(QStringLiteral("strip-row-missing"));
            return;
        }

        moveFader();
        pressMute();
        loadPreset();
        checkEditHeading();
        followTheMixer();
        followTheDeskRightAfterTheUser();
        showALongNameFromTheMixer();
        checkInstrumentCluster();
        showDeviceViewTip();
        openAReturnsPageAtTheRowsEnd();

        show(0);
        const QImage picture = shootAs(QStringLiteral("strip-row"));
        checkTheTabCoversNoStrip("the row");
        check(countNear(picture, sceneRect(fader(3)), QColor("#33B5E5")) > 20,
              "picture: the strips' faders are drawn");

        pairAndUnpair();
        groupAndUnfold();
        checkPlayerInGoLive();
        checkConnectionsThroughTheWifiForm();
        checkTheMixerOutputInLoudspeakerMode();
    }

private:
    QQuickItem* fader(int channel) const { return control(channel, "fader"); }

    // The strips the row keeps beyond its view are hidden: each is brought into view to be
    // looked at, and the row goes back to its beginning.
    int stripsWithFaders()
    {
        QQuickItem* row = item("chList");
        int count = 0;
        for (int i = 0; i < Inputs; ++i) {
            QMetaObject::invokeMethod(row, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2 /*Center*/));
            count += fader(i) ? 1 : 0;
        }
        QMetaObject::invokeMethod(row, "positionViewAtBeginning");
        return count;
    }

    // Brings a strip into the window's view.
    void show(int channel)
    {
        QQuickItem* row = item("chList");
        QMetaObject::invokeMethod(row, "positionViewAtIndex", Q_ARG(int, channel), Q_ARG(int, 2 /*Center*/));
        settle();
    }

    // No line has reached the fake for the last ms milliseconds.
    bool quietFor(qint64 ms) const
    {
        const QList<FakeMixer::Line> lines = m_fake.lines();
        return !lines.isEmpty() && m_fake.nowMs() - lines.constLast().atMs >= ms;
    }

    QList<QByteArray> linesSince(int from) const { return m_fake.commands().mid(from); }

    void moveFader()
    {
        const int channel = 2;
        show(channel);
        QQuickItem* f = fader(channel);
        const int seen = m_fake.commands().size();
        // A press takes hold on the handle only; it is drawn up by half the fader's travel.
        const QPoint start = centreOf(child(f, "sliderHandle")).toPoint();
        const QPoint end(start.x(), start.y() - int(sceneRect(f).height() / 2));
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(m_window, start + (end - start) * step / 10, 20);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, end, 20);
        waitFor([&] { return !linesSince(seen).isEmpty() && quietFor(400); });
        const QList<QByteArray> lines = linesSince(seen);
        bool allLevels = !lines.isEmpty();
        for (const QByteArray& line : lines) {
            allLevels = allLevels && line.startsWith("SETD^i.2.mix^");
        }
        check(allLevels, "a fader move sends the channel's level lines");
        if (!allLevels) {
            for (const QByteArray& line : lines.mid(0, 10)) {
                qInfo("strip row: after the fader move: %s", line.constData());
            }
            shootAs(QStringLiteral("strip-row-fader"));
        }
        const double sent = lines.isEmpty() ? -1 : lines.constLast().split('^').value(2).toDouble();
        const double shown = f->property("value").toDouble();
        qInfo("strip row: fader let go at %f, last level sent %f", shown, sent);
        check(sent > 0.3 && qAbs(sent - shown) < 1e-3, "the last level sent is where the fader was let go");
    }

    void pressMute()
    {
        const int seen = m_fake.commands().size();
        click(control(2, "mute"));
        waitFor([&] { return linesSince(seen).contains("SETD^i.2.mute^1"); });
        check(linesSince(seen) == QList<QByteArray>{"SETD^i.2.mute^1"}, "mute sends the channel's mute line");
        check(control(2, "mute")->property("checked").toBool(), "the mute button stays lit");
    }

    // The strip's edit action opens its expanded view, whose preset column loads a preset with
    // one click.
    void loadPreset()
    {
        const int channel = 3;
        show(channel);
        click(control(channel, "btnChannelActions4"));
        waitFor([this] {
            QQuickItem* edit = visualChild(m_window->contentItem(), QStringLiteral("editActionBtn4"));
            return edit && edit->isVisible();
        });
        shootAs(QStringLiteral("strip-row-actions"));
        click(visualChild(m_window->contentItem(), QStringLiteral("editActionBtn4")));
        QQuickItem* list = control(channel, "presetListView");
        waitFor([&] { return list && list->isVisible() && list->property("count").toInt() > 0; });
        check(list && list->isVisible(), "the edit action opens the strip's preset column");
        if (!list || list->property("count").toInt() == 0) {
            check(false, "the column lists the channel's presets");
            return;
        }
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 0 /*Beginning*/));
        settle();
        QQuickItem* first = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
        const QString name = first ? first->property("selectedText").toString() : QString();
        check(!name.isEmpty(), "the column lists the channel's presets");
        const int seen = m_fake.commands().size();
        click(first);
        waitFor([&] { return linesSince(seen).size() > 2 && quietFor(400); });
        const QList<QByteArray> lines = linesSince(seen);
        check(!lines.isEmpty() && lines.constFirst() == "READPRESET^ch^f:" + name.toUtf8(),
              "a click on a preset asks the mixer for it");
        int values = 0;
        for (const QByteArray& line : lines.mid(1)) {
            values += line.startsWith("SETD^i.3.") ? 1 : 0;
        }
        qInfo("strip row: %d preset value line(s) after the mixer's answer to %s", values, qPrintable(name));
        check(values > 10 && values == lines.size() - 1,
              "the preset's values go to the channel, one line each");
        check(m_model->channelAt(channel)->presetName() == name,
              "the channel takes the loaded preset's name");
    }

    // The window sizes a person uses; the strips' texts are to be whole at each.
    static const QList<QSize>& windowSizes()
    {
        static const QList<QSize> sizes{{1024, 768}, {1366, 768}, {1920, 1080}};
        return sizes;
    }

    template <typename Check>
    void atEveryWindowSize(Check&& each)
    {
        const QSize before = m_window->size();
        for (const QSize& size : windowSizes()) {
            m_window->resize(size);
            waitFor([&] { return m_window->size() == size; }, 2000);
            qInfo("strip row: at %dx%d", size.width(), size.height());
            each(size);
        }
        m_window->resize(before);
        waitFor([&] { return m_window->size() == before; }, 2000);
    }

    // The expanded strip's headings read whole: the instrument's name beside its picture
    // ("Electric Guitar") and the one over its input types.
    void checkEditHeading()
    {
        QQuickItem* heading = control(3, "inputTypeHeading");
        QQuickItem* instrument = control(3, "instrumentHeading");
        check(heading != nullptr && instrument != nullptr,
              "the expanded strip shows its instrument's name and its input type heading");
        if (!heading || !instrument) {
            return;
        }
        atEveryWindowSize([&](const QSize&) {
            checkTextWhole(instrument, "the expanded strip's instrument name is whole");
            checkTextWhole(heading, "the expanded strip's input type heading is whole");
        });
    }

    void closeTip()
    {
        QObject* bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        if (bubble->property("visible").toBool()) {
            QMetaObject::invokeMethod(bubble, "close");
            waitFor([bubble] { return !bubble->property("visible").toBool(); });
        }
    }

    // Each type's name in the instrument list, and the caption under the closed cluster's
    // button, read whole at their own size: nothing clips them, the view switch at the
    // window's corner covers none of them.
    void checkInstrumentCluster()
    {
        closeTip();
        QQuickItem* caption = item("addinstrumentText");
        const qreal fontFactor = m_window->property("fontFactor").toReal();
        atEveryWindowSize([&](const QSize&) {
            checkOnScreen(
                [&] {
                    QStringList problems;
                    const QString why = cutText(caption);
                    if (!why.isEmpty()) {
                        problems << why;
                    }
                    if (caption->property("contentHeight").toReal() <
                        caption->property("lineCount").toInt() * 14 * fontFactor) {
                        problems << QStringLiteral("the caption is drawn smaller than its size");
                    }
                    return problems;
                },
                "the ADD INSTRUMENT caption is whole, at its own size");
        });
        click(item("addinstrumentButton"));
        QQuickItem* list = item("instrumentsListView");
        waitFor([&] { return list->isVisible() && list->property("count").toInt() == 12; });
        check(list->property("count").toInt() == 12, "the cluster opens to the instrument types");
        QQuickItem* viewSwitch = item("deviceViewButton");
        atEveryWindowSize([&](const QSize& size) {
            const bool clear = !viewSwitch->isVisible() || !sceneRect(list).intersects(sceneRect(viewSwitch));
            if (!clear) {
                qInfo("strip row: at %dx%d the list ends at %g, the view switch starts at %g", size.width(),
                      size.height(), sceneRect(list).bottom(), sceneRect(viewSwitch).top());
            }
            check(clear, "the instrument list ends above the view switch");
            // As the list opens: no type it shows is cut by its end.
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
            checkOnScreen([&] { return typesCut(list); },
                          "every type the opened list shows shows its icon and its name whole");
            int whole = 0;
            for (int row = 1; row < 12; ++row) {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row),
                                          Q_ARG(int, 0 /*Beginning*/));
                // Why the type's name is not whole, as the window shows it.
                const auto notWhole = [&] {
                    QQuickItem* rowItem = visualChild(list, QStringLiteral("typeRow%1").arg(row));
                    QList<QQuickItem*> texts;
                    if (rowItem) {
                        collectTexts(rowItem, texts);
                    }
                    QString why =
                        texts.size() == 1 ? cutText(texts.constFirst()) : QStringLiteral("no name shown");
                    if (why.isEmpty() && viewSwitch->isVisible() &&
                        sceneRect(viewSwitch).intersects(paintedRect(texts.constFirst()))) {
                        why = texts.constFirst()->property("text").toString() +
                              QStringLiteral(" lies under the view switch");
                    }
                    return why;
                };
                holdsOnScreen([&] { return notWhole().isEmpty(); });
                const QString why = notWhole();
                if (!why.isEmpty()) {
                    qInfo("strip row: at %dx%d type %d: %s", size.width(), size.height(), row,
                          qPrintable(why));
                }
                whole += why.isEmpty() ? 1 : 0;
            }
            check(whole == 11, "every instrument type's name is whole");
        });
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        settle();
        shootAs(QStringLiteral("strip-row-instruments"));
        click(child(visualChild(list, QStringLiteral("typeRow0")), "typeIcon"));
        waitFor([this] { return item("addinstrumentButton")->isVisible(); });
    }

    // The types of the instrument list that show only in part: an icon or a name reaching out
    // of the list's view, or an icon shown without its name.
    QStringList typesCut(QQuickItem* list) const
    {
        QStringList problems;
        const QRectF view = sceneRect(list);
        const int count = list->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QQuickItem* rowItem = visualChild(list, QStringLiteral("typeRow%1").arg(row));
            if (!rowItem || !rowItem->isVisible()) {
                continue;
            }
            QQuickItem* icon = child(rowItem, "typeIcon");
            QQuickItem* name = child(rowItem, "typeName");
            const QRectF iconBox = sceneRect(icon);
            const QRectF nameBox = paintedRect(name);
            // A part thinner than a pixel is not shown.
            const QRectF shown = view.adjusted(0, 1, 0, -1);
            if (!iconBox.intersects(shown) && !nameBox.intersects(shown)) {
                continue;
            }
            const QString text = name->property("text").toString();
            if (!view.contains(iconBox.adjusted(1, 1, -1, -1))) {
                problems << QStringLiteral("type %1 (%2): its icon %3 reaches out of the list's view %4")
                                .arg(row)
                                .arg(text, describe(iconBox), describe(view));
            }
            const QString why = cutText(name);
            if (!why.isEmpty()) {
                problems << QStringLiteral("type %1: %2").arg(row).arg(why);
            }
        }
        return problems;
    }

    static QString describe(const QRectF& box)
    {
        return QStringLiteral("(%1, %2, %3 x %4)")
            .arg(box.x())
            .arg(box.y())
            .arg(box.width())
            .arg(box.height());
    }

    // The output section's tab, hanging beside the row's end, neither covers anything of a strip
    // the row shows nor takes its presses (the tab's press area reaches beyond it): the rightmost
    // whole strip's menu button, and its texts, are in view beside it and take their presses.
    void checkTheTabCoversNoStrip(const char* when)
    {
        QQuickItem* tab = item("openMasterPanel");
        QQuickItem* row = item("chList");
        if (!tab->isVisible()) {
            check(false, qPrintable(QStringLiteral("%1: the output section's tab is shown").arg(when)));
            return;
        }
        const QRectF pressed = sceneRect(child(tab, "openMasterPanelArea"));
        const QRectF cover = pressed.united(sceneRect(tab)).intersected(sceneRect(row));
        QStringList covered;
        QQuickItem* rightmost = nullptr;
        for (int i = 0; i < Inputs; ++i) {
            QQuickItem* s = strip(i);
            if (!s || !s->isVisible()) {
                continue;
            }
            const QRectF box = sceneRect(s);
            if (sceneRect(row).contains(box.adjusted(1, 1, -1, -1)) &&
                (!rightmost || box.right() > sceneRect(rightmost).right())) {
                rightmost = s;
            }
            if (cover.isEmpty()) {
                continue;
            }
            const QRectF hidden = hiddenPart(s, cover);
            if (!hidden.isEmpty()) {
                covered << QStringLiteral("CH %1 %2").arg(i + 1).arg(describe(hidden));
            }
        }
        if (!covered.isEmpty()) {
            qInfo("strip row: %s: the tab %s, pressed within %s, lies over %s", when,
                  qPrintable(describe(sceneRect(tab))), qPrintable(describe(pressed)),
                  qPrintable(covered.join(QStringLiteral(", "))));
        }
        check(covered.isEmpty(),
              qPrintable(QStringLiteral("%1: the output section's tab and its press area lie over no strip")
                             .arg(when)));
        QQuickItem* menu =
            rightmost
                ? shownChild(rightmost, rightmost->objectName().replace(QLatin1String("channelStrip"),
                                                                        QLatin1String("btnChannelActions")))
                : nullptr;
        check(menu != nullptr,
              qPrintable(QStringLiteral("%1: the rightmost whole strip shows its menu button").arg(when)));
        if (menu) {
            const QRectF button = sceneRect(menu);
            qInfo("strip row: %s: %s's menu button %s, the tab %s", when, qPrintable(rightmost->objectName()),
                  qPrintable(describe(button)), qPrintable(describe(sceneRect(tab))));
            check(!button.intersects(pressed),
                  qPrintable(
                      QStringLiteral(
                          "%1: the rightmost whole strip's menu button stands clear of the tab's press area")
                          .arg(when)));
        }
    }

    // Live, the media player's header reads whole at every window size: the stick's state
    // ("USB Not Present" without a stick) is not cut by the header's clip.
    void checkPlayerInGoLive()
    {
        closeTip();
        click(item("goLiveToggleButton"));
        closeTip();
        check(!item("goLiveToggleButton")->property("checked").toBool(), "the mixer page goes live");
        const int player = Inputs + 1;
        show(player);
        QQuickItem* header = control(player, "cStripInfo");
        check(header != nullptr, "the row shows the media player's strip");
        if (!header) {
            return;
        }
        QQuickItem* stick = shownChild(header, QStringLiteral("channelNameLine"));
        check(stick != nullptr, "the player's header shows the stick's line");
        if (stick) {
            checkTextWhole(stick, "the player's header says the stick is missing",
                           QStringLiteral("USB Not Present"));
        }
        atEveryWindowSize([&](const QSize&) {
            // The row lays itself out for the window's new size after the window has it, and a
            // strip out of its view is hidden: the player is brought into view again until the
            // row shows it, and its header and tag are the ones the row shows now.
            QQuickItem* shown = nullptr;
            waitFor([&] {
                show(player);
                shown = control(player, "cStripInfo");
                return shown != nullptr;
            });
            check(shown != nullptr, "the row shows the media player's strip at every window size");
            if (!shown) {
                return;
            }
            checkTextsWhole(shown, "the player's header texts are whole");
            QQuickItem* tag = control(player, "playerLabel");
            checkTextsInsideFrames(tag ? tag->childItems() : QList<QQuickItem*>{},
                                   "the player's tag holds \"PLAYER L-R\" clear of its frame");
        });
        show(player);
        shootAs(QStringLiteral("strip-row-live-player"));
    }

    // Check Connections on a first run, no Wi-Fi network stored: the first click shows the
    // discovery tip, whose Done runs the click again; that asks for the network on the Wi-Fi
    // form, whose Set goes on to the discovery's caution popup, and its OK switches the
    // discovery on: the mixer is sent its safe set-up. A second click switches it off.
    void checkConnectionsThroughTheWifiForm()
    {
        constexpr int SetupMode = 0;
        QObject* state = context("appState");
        QObject* discovery = context("ioNexaDiscoveryThread");
        QObject* wizard = context("onBoardingWizard");
        closeTip();
        if (state->property("appMode").toInt() != SetupMode) {
            click(item("goLiveToggleButton"));
            closeTip();
        }
        check(state->property("appMode").toInt() == SetupMode, "check connections: back in Setup mode");
        click(item("deviceViewButton"));
        waitFor([this] { return m_model->inDeviceView(); });
        closeTip();
        QQuickItem* button = item("checkConnectionsArea");
        click(button);
        QObject* bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        waitFor([&] {
            return bubble->property("opened").toBool() &&
                   wizard->property("stepID").toString() == QLatin1String("OB_IONEXA");
        });
        auto* done = qvariant_cast<QQuickItem*>(bubble->property("nextButton"));
        check(bubble->property("opened").toBool() && done &&
                  done->property("text").toString() == QLatin1String("Done"),
              "check connections: the first click shows the discovery tip with Done");
        if (!reached(done != nullptr)) {
            return;
        }
        click(done);
        waitFor([this] { return isOpened("wapOverlay"); });
        QQuickItem* form = item("wapDialog");
        check(isOpened("wapOverlay") && form->isVisible(),
              "check connections: with no network stored the Wi-Fi form asks for one");
        if (!reached(form->isVisible())) {
            return;
        }
        child(form, "ssidField")->setProperty("text", QStringLiteral("Venue"));
        child(form, "pwdField")->setProperty("text", QStringLiteral("stage-door"));
        shootAs(QStringLiteral("app-check-connections-wifi"));
        // Set hides the form as it takes the network, or names why not: a form still shown with
        // nothing named never had the press (on a busy machine under AddressSanitizer one was
        // lost now and then), and the user presses again.
        QQuickItem* refusal = child(form, "refusalText");
        for (int press = 0; press < 3 && form->isVisible() && refusal->property("text").toString().isEmpty();
             ++press) {
            click(child(form, "setButton"));
        }
        waitFor([this] {
            QObject* caution = madePopup("ioNexaDiscoveryPopup");
            return !isVisible("wapOverlay") && caution && caution->property("opened").toBool();
        });
        QObject* caution = madePopup("ioNexaDiscoveryPopup");
        check(!isVisible("wapOverlay") && caution && caution->property("opened").toBool(),
              "check connections: Set goes on to the discovery's caution");
        if (!reached(caution && caution->property("opened").toBool())) {
            return;
        }
        shootAs(QStringLiteral("app-check-connections-caution"));
        const int seen = m_fake.commands().size();
        click(child(item("ioNexaDiscoveryPopup"), "discoveryOkButton"));
        waitFor(
            [&] { return discovery->property("startDiscovery").toBool() && linesSince(seen).size() > 2; });
        check(discovery->property("startDiscovery").toBool() &&
                  state->property("wapSSID").toString() == QLatin1String("Venue"),
              "check connections: the caution's OK switches the discovery on with the network set");
        check(linesSince(seen).size() > 2, "check connections: the discovery sends the mixer its set-up");
        shootAs(QStringLiteral("app-check-connections-discovering"));
        click(button);
        waitFor([&] { return !discovery->property("startDiscovery").toBool(); });
        check(!discovery->property("startDiscovery").toBool(),
              "check connections: a second click switches it off");
        click(item("deviceViewButton"));
        waitFor([this] { return !m_model->inDeviceView(); });
    }

    // In loudspeaker mode the mixer's output section hangs at the window's left edge, its tab
    // outside it: a click anywhere across the tab's width opens and closes it (none goes to the
    // main menu, nor does a drag from there), and open, its title reads "MIXER OUTPUT" whole,
    // clear of the tab.
    void checkTheMixerOutputInLoudspeakerMode()
    {
        QObject* state = context("appState");
        closeTip();
        click(item("modeSwitchButton"));
        QQuickItem* entry = item("speakerButton");
        waitFor([entry] { return entry->isVisible(); }, 3000);
        click(entry);
        waitFor([state] { return !state->property("inMixerMode").toBool(); });
        // The first switch may bring the loudspeakers' guide or the Wi-Fi set-up with it.
        waitFor([this] { return isOpened("wapOverlay") || isOpened("onBoardingSpeakerOverlay"); }, 2000);
        if (isOpened("wapOverlay")) {
            click(item("wapCloseButton"));
        }
        closeGuidance();
        check(!state->property("inMixerMode").toBool(), "mixer output: the window is in loudspeaker mode");
        QObject* panel = item("masterPanel");
        QQuickItem* tab = item("openMasterPanel");
        QObject* drawer = m_window->findChild<QObject*>(QStringLiteral("hmDrawer"));
        const auto drawerShut = [drawer] { return !drawer->property("visible").toBool(); };
        const QRectF band = sceneRect(tab);
        qInfo("strip row: the output section's tab from %g to %g, %g to %g", band.left(), band.right(),
              band.top(), band.bottom());
        const auto openIs = [panel](bool open) {
            return [panel, open] { return panel->property("expanded").toBool() == open; };
        };
        // Closes the section with a click on its tab, which hangs beside it where it now ends.
        const auto closeSection = [&] {
            if (panel->property("expanded").toBool()) {
                clickAt(centreOf(tab));
                waitFor(openIs(false), 1500);
            }
        };
        int opened = 0;
        int menus = 0;
        // At its left edge and within its left eight pixels, in its middle and at its right edge.
        const qreal across[] = {band.left() + 1, band.left() + 5, band.center().x(), band.right() - 1};
        for (const qreal x : across) {
            const QPoint at(int(x), int(band.center().y()));
            clickAt(at);
            waitFor(openIs(true), 1500);
            const bool open = panel->property("expanded").toBool();
            opened += open ? 1 : 0;
            menus += drawerShut() ? 0 : 1;
            if (!open || !drawerShut()) {
                qInfo("strip row: a click at %d,%d: the output section %s, the main menu %s", at.x(), at.y(),
                      open ? "opens" : "stays shut", drawerShut() ? "stays shut" : "opens");
            }
            closeMainMenu(drawer);
            closeSection();
        }
        check(opened == int(std::size(across)) && menus == 0,
              "mixer output: a click across the tab's whole width opens the section");
        // A drag from the tab's left edge into the window.
        const QPoint from(int(band.left() + 2), int(band.center().y()));
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(m_window, from + QPoint(step * 25, 0), 15);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, from + QPoint(250, 0), 15);
        settle();
        check(drawerShut(), "mixer output: a drag from the tab opens no main menu");
        closeMainMenu(drawer);
        closeSection();
        // Open, its title whole and clear of the tab.
        clickAt(band.center());
        waitFor(openIs(true), 1500);
        QQuickItem* title = item("menuBarTxt");
        checkTextWhole(title, "mixer output: the open section's title reads MIXER OUTPUT whole",
                       QStringLiteral("MIXER OUTPUT"));
        checkOnScreen(
            [&] {
                return paintedRect(title).intersects(sceneRect(tab))
                           ? QStringList{QStringLiteral("the title runs under the tab")}
                           : QStringList();
            },
            "mixer output: the title lies clear of the tab");
        shootAs(QStringLiteral("strip-row-mixer-output"));
    }

    // The main menu, should a press have opened it, is closed again.
    void closeMainMenu(QObject* drawer)
    {
        if (drawer->property("visible").toBool()) {
            QMetaObject::invokeMethod(drawer, "close");
            waitFor([drawer] { return !drawer->property("visible").toBool(); });
        }
    }

    QObject* context(const char* name) const
    {
        return qmlContext(m_window)->contextProperty(QLatin1String(name)).value<QObject*>();
    }

    // The device view's first tip: the bubble is whole inside the window at every size, and
    // its panel hides the top bar beneath it.
    void showDeviceViewTip()
    {
        closeTip();
        QObject* bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        QObject* wizard =
            qmlContext(m_window)->contextProperty(QStringLiteral("onBoardingWizard")).value<QObject*>();
        click(item("deviceViewButton"));
        waitFor([&] {
            return bubble->property("opened").toBool() &&
                   wizard->property("stepID").toString() == QLatin1String("OB_DEVICE_VIEW");
        });
        check(m_model->inDeviceView() &&
                  wizard->property("stepID").toString() == QLatin1String("OB_DEVICE_VIEW") &&
                  bubble->property("opened").toBool(),
              "the device view opens with its first tip");
        QQuickItem* panel = item("onboardingPanel");
        atEveryWindowSize(
            [&](const QSize&) { checkInsideWindow(panel, "the device view's tip is inside the window"); });
        const QImage picture = shootAs(QStringLiteral("app-device-view-tip"));
        // The panel's padding away from the arrow (at the bottom when the arrow points up from
        // its top edge, otherwise at the top) holds none of the tip's own parts.
        const QRectF area = sceneRect(panel);
        const bool arrowAtTop = bubble->property("direction").toInt() == 0;
        const qreal padding = bubble->property(arrowAtTop ? "bottomPadding" : "topPadding").toReal();
        const qreal bandTop = arrowAtTop ? area.bottom() - padding + 4 : area.top() + 4;
        checkPanelHides(picture, QRectF(area.left() + 20, bandTop, area.width() - 40, padding - 8), Qt::black,
                        "the tip's panel hides what lies beneath it");
        closeTip();
        click(item("deviceViewButton"));
        waitFor([&] { return !m_model->inDeviceView(); });
    }

    // The shown item of that name anywhere in the window (popups included), or null.
    QQuickItem* shownAnywhere(const char* name) const
    {
        return shownChild(m_window->contentItem(), QLatin1String(name));
    }

    // Clicks `opener` and returns the item of that name it shows (null, and a failed check,
    // when none shows).
    QQuickItem* clickForShown(QQuickItem* opener, const char* name, const char* what)
    {
        if (opener) {
            click(opener);
        }
        waitFor([this, name] { return shownAnywhere(name) != nullptr; });
        QQuickItem* found = shownAnywhere(name);
        check(found != nullptr, what);
        return found;
    }

    // With the row at its end, FX 1's menu opens its dynamics view on the effect's settings page:
    // the row moves so that the whole page lies in view, its value boxes and preset selector
    // with it (photographed into strip-row-return-page.png); the page's collapse button folds
    // the strip again.
    void openAReturnsPageAtTheRowsEnd()
    {
        closeTip();
        QQuickItem* row = item("chList");
        QMetaObject::invokeMethod(row, "positionViewAtEnd");
        settle();
        QList<QQuickItem*> infos;
        collectShown(row, QStringLiteral("fxStripInfo"), infos);
        std::sort(infos.begin(), infos.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        check(!infos.isEmpty(), "return page: the row's end shows the effects returns");
        if (infos.isEmpty()) {
            return;
        }
        QQuickItem* fxStrip = infos.first()->parentItem();
        QObject* menu = fxStrip->findChild<QObject*>(QStringLiteral("fxActionPopup"));
        if (!menu) {
            qFatal("strip row: FX 1's strip holds no menu");
        }
        click(shownChild(infos.first(), QStringLiteral("editButton")));
        waitFor([menu] { return menu->property("opened").toBool(); });
        check(menu->property("opened").toBool(), "return page: FX 1's menu opens");
        QQuickItem* pageButton = nullptr;
        for (QQuickItem* candidate : menu->findChildren<QQuickItem*>()) {
            if (candidate->isVisible() &&
                candidate->objectName().startsWith(QLatin1String("dynamicsActionBtn"))) {
                pageButton = candidate;
            }
        }
        check(pageButton != nullptr, "return page: FX 1's menu offers its dynamics view");
        if (!pageButton) {
            return;
        }
        click(pageButton);
        QQuickItem* page = nullptr;
        waitFor([&] {
            page = shownChild(fxStrip, QStringLiteral("fxSettingsPage"));
            return page != nullptr && !row->property("moving").toBool();
        });
        settle();
        check(page != nullptr, "return page: the dynamics view opens on the effect's settings");
        if (!page) {
            return;
        }
        const QRectF view = sceneRect(row);
        const QRectF window(0, 0, m_window->width(), m_window->height());
        const QRectF strip = sceneRect(fxStrip);
        // The readouts are named after their sliders ("reverbTimeSliderReadout").
        QList<QQuickItem*> parts;
        for (QQuickItem* part : page->findChildren<QQuickItem*>()) {
            if (part->isVisible() && (part->objectName().endsWith(QLatin1String("Readout")) ||
                                      part->objectName() == QLatin1String("fxReturnPresetControl"))) {
                parts << part;
            }
        }
        QStringList outside;
        for (QQuickItem* part : qAsConst(parts)) {
            if (!view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(part))) {
                outside << part->objectName();
            }
        }
        qInfo("strip row: the return page at %g..%g, the row's view at %g..%g, the window %d wide",
              strip.left(), strip.right(), view.left(), view.right(), m_window->width());
        check(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(strip) &&
                  view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(strip),
              "return page: the whole strip lies in the row's view, inside the window");
        check(parts.size() > 1 && outside.isEmpty(),
              "return page: its value boxes and preset selector lie in view");
        if (!outside.isEmpty()) {
            qInfo("strip row: out of view: %s", qPrintable(outside.join(QStringLiteral(", "))));
        }
        shootAs(QStringLiteral("strip-row-return-page"));
        click(shownChild(fxStrip, QStringLiteral("fxCollapseButton")));
        settle();
        QMetaObject::invokeMethod(row, "positionViewAtBeginning");
        settle();
    }

    // Every shown item of that name below parent, in the visual tree.
    static void collectShown(QQuickItem* parent, const QString& name, QList<QQuickItem*>& into)
    {
        for (QQuickItem* child : parent->childItems()) {
            if (!child->isVisible()) {
                continue;
            }
            if (child->objectName() == name) {
                into << child;
            }
            collectShown(child, name, into);
        }
    }

    // Channels 9 and 10 paired as a person pairs them: the pair action of channel 9's strip,
    // both select boxes ticked, the bar's pair button. The row then shows one pair strip in
    // their place (photographed into strip-row-paired.png); the pair strip's own action
    // dissolves the pair again. Strips of the rows that went must read nothing of them in
    // between: the log's check at the end finds any error they write.
    void pairAndUnpair()
    {
        closeTip();
        const int left = 8;
        show(left);
        QQuickItem* pairAction = clickForShown(control(left, "btnChannelActions9"), "pairActionBtn9",
                                               "pairing: the strip's actions offer the pair action");
        if (!pairAction) {
            return;
        }
        click(pairAction);
        closeTip();
        check(m_model->multiSelectMode(), "pairing: the pair action starts choosing channels");
        QQuickItem* pairButton = tickBoth(left, "pairButton", "pairing");
        if (!pairButton) {
            return;
        }
        const int rows = m_model->rowCount();
        click(pairButton);
        closeTip();
        waitFor([&] { return m_model->rowCount() == rows - 1; });
        show(left);
        QQuickItem* pairStrip = strip(left);
        QQuickItem* master = pairStrip ? shownChild(pairStrip, QStringLiteral("pairMaster")) : nullptr;
        check(m_model->rowCount() == rows - 1 && master != nullptr && strip(left + 1) == nullptr,
              "pairing: one pair strip stands for channels 9 and 10");
        // The pair strip in the middle of the window for its picture.
        QMetaObject::invokeMethod(item("chList"), "positionViewAtIndex", Q_ARG(int, left),
                                  Q_ARG(int, 1 /*Center*/));
        shootAs(QStringLiteral("strip-row-paired"));
        if (!master) {
            return;
        }
        QQuickItem* unpair =
            clickForShown(shownChild(pairStrip, QStringLiteral("editButton")), "pairChannelActionButton",
                          "unpairing: the pair strip's actions offer to dissolve the pair");
        if (!unpair) {
            return;
        }
        click(unpair);
        closeTip();
        waitFor([&] { return m_model->rowCount() == rows; });
        int own = 0;
        for (int channel : {left, left + 1}) {
            show(channel);
            own += fader(channel) ? 1 : 0;
        }
        check(m_model->rowCount() == rows && own == 2,
              "unpairing: channels 9 and 10 have their own strips again");
    }

    // The select boxes of channel `first` and the one after it ticked, as a person ticks them
    // while choosing channels for an action (`action` in the checks): the bar's button of that
    // name, which takes them, or null.
    QQuickItem* tickBoth(int first, const char* button, const char* action)
    {
        for (int channel : {first, first + 1}) {
            show(channel);
            if (QQuickItem* box = control(channel, "groupSelectButton")) {
                click(box);
            }
        }
        check(m_model->selectedChannelCount() == 2,
              qPrintable(
                  QStringLiteral("%1: both channels' select boxes are ticked").arg(QLatin1String(action))));
        QQuickItem* pressed = shownAnywhere(button);
        const bool takes = pressed && pressed->isEnabled();
        check(takes,
              qPrintable(
                  QStringLiteral("%1: the bar's button takes the two channels").arg(QLatin1String(action))));
        if (!takes) {
            reached(false);
            return nullptr;
        }
        return pressed;
    }

    // Channels 1 and 2 grouped as a person groups them: the group action of channel 1's strip,
    // both select boxes ticked, the bar's group button. The group's fold arrow unfolds the group
    // and folds it again with a click; either way it lies in view on the group's own strip and
    // meets no text the group's row shows. Unfolded, a member's group action takes it out of the
    // group, which dissolves the group of two.
    void groupAndUnfold()
    {
        closeTip();
        show(0);
        QQuickItem* groupAction = clickForShown(control(0, "btnChannelActions1"), "groupActionBtn1",
                                                "grouping: the strip's actions offer the group action");
        if (!groupAction) {
            return;
        }
        click(groupAction);
        closeTip();
        QQuickItem* groupButton = tickBoth(0, "groupButton", "grouping");
        if (!groupButton) {
            return;
        }
        click(groupButton);
        closeTip();
        waitFor([this] { return shownAnywhere("grpExpCollapse") != nullptr; });
        QQuickItem* arrow = shownAnywhere("grpExpCollapse");
        check(arrow != nullptr, "grouping: the row shows the group's strip with its fold arrow");
        if (!reached(arrow != nullptr)) {
            return;
        }
        QQuickItem* group = arrow->parentItem();
        QMetaObject::invokeMethod(item("chList"), "positionViewAtBeginning");
        settle();
        for (const bool unfolded : {false, true}) {
            if (group->property("expanded").toBool() != unfolded) {
                click(arrow);
                waitFor([&] { return group->property("expanded").toBool() == unfolded; });
            }
            const char* state = unfolded ? "unfolded" : "folded";
            check(group->property("expanded").toBool() == unfolded,
                  qPrintable(
                      QStringLiteral("group: a click on the arrow shows it %1").arg(QLatin1String(state))));
            shootAs(QStringLiteral("strip-row-group-%1").arg(QLatin1String(state)));
            if (!unfolded) {
                checkTheTabCoversNoStrip("the row at its start");
                checkTheMembersTagsInside(group);
            }
            checkInsideWindow(arrow,
                              qPrintable(QStringLiteral("group, %1: the arrow is in view").arg(state)));
            const QRectF box = sceneRect(arrow);
            const QRectF ink = inkOf(arrow);
            check(!ink.isEmpty(), qPrintable(QStringLiteral("group, %1: the arrow is drawn").arg(state)));
            check(sceneRect(child(group, "grpMaster")).contains(box),
                  qPrintable(QStringLiteral("group, %1: the arrow stands on the group's strip").arg(state)));
            QList<QQuickItem*> texts;
            collectTexts(group, texts);
            QStringList met;
            bool inputNameSeen = false;
            for (QQuickItem* text : texts) {
                inputNameSeen = inputNameSeen || text->objectName() == QLatin1String("channelInputName");
                if (paintedRect(text).intersects(ink)) {
                    met << text->property("text").toString();
                }
            }
            check(!unfolded || inputNameSeen, "group, unfolded: the members' headers show their input names");
            check(met.isEmpty(),
                  qPrintable(QStringLiteral("group, %1: the arrow meets no text of the row (%2)")
                                 .arg(QLatin1String(state), met.join(QStringLiteral(", ")))));
        }
        // Unfolded, channel 1 leaves the group through its own strip's actions.
        QQuickItem* leave = clickForShown(control(0, "btnChannelActions1"), "groupActionBtn1",
                                          "ungrouping: the member's actions offer the group action");
        if (leave) {
            click(leave);
        }
        closeTip();
        waitFor([this] { return shownAnywhere("grpExpCollapse") == nullptr; });
        check(shownAnywhere("grpExpCollapse") == nullptr, "ungrouping: the group of two dissolves");
    }

    // The folded group's members' tags ("CH 1", "CH 2") stand inside its strip, clear of its
    // left edge.
    void checkTheMembersTagsInside(QQuickItem* group)
    {
        std::vector<QQuickItem*> tags;
        collect(group, "memberTag", tags);
        const QRectF strip = sceneRect(child(child(group, "grpMaster"), "backgroundrect"));
        int inside = 0;
        int shown = 0;
        for (QQuickItem* tag : tags) {
            if (!tag->isVisible()) {
                continue;
            }
            ++shown;
            const QRectF box = sceneRect(tag);
            const bool clear = box.left() >= strip.left() + 3 && box.right() <= strip.right() - 3;
            if (!clear) {
                qInfo("strip row: group, folded: the tag \"%s\" %s on the strip %s",
                      qPrintable(tag->property("text").toString()), qPrintable(describe(box)),
                      qPrintable(describe(strip)));
            }
            inside += clear ? 1 : 0;
        }
        check(shown == 2, "group, folded: the strip tags its two members");
        check(inside == shown, "group, folded: the members' tags stand inside the strip, clear of its edges");
    }

    // What an image item stretched over its box paints, in the scene: the box of its picture's
    // pixels that are not transparent, scaled to the item.
    static QRectF inkOf(QQuickItem* image)
    {
        const QImage picture(image->property("source").toUrl().toString().replace(QLatin1String("qrc:///"),
                                                                                  QLatin1String(":/")));
        int left = picture.width();
        int top = picture.height();
        int right = -1;
        int bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) > 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return {};
        }
        const qreal sx = image->width() / picture.width();
        const qreal sy = image->height() / picture.height();
        return image->mapRectToScene(
            QRectF(left * sx, top * sy, (right - left + 1) * sx, (bottom - top + 1) * sy));
    }

    // The fill under a fader's handle, as the window shows it now: it runs from the handle
    // down to the bottom of the slot.
    void checkFill(const QImage& picture, int channel, const char* what)
    {
        const QRectF handle = sceneRect(child(fader(channel), "sliderHandle"));
        const QRectF slot = sceneRect(child(fader(channel), "sliderBackground"));
        const QRectF under(slot.left(), handle.bottom() + 2, slot.width(),
                           slot.bottom() - handle.bottom() - 4);
        const int filled = countNear(picture, under, QColor("#33B5E5"));
        qInfo("strip row: channel %d: %d of %d pixels under the handle in the fill's colour", channel, filled,
              int(under.width()) * int(under.height()));
        check(under.height() > 10 && filled >= int(under.width()) * int(under.height()) / 2, what);
    }

    void followTheMixer()
    {
        const int channel = 5;
        show(channel);
        m_fake.send("SETD^i.5.mix^0.25\nSETD^i.5.mute^1\n");
        waitFor([&] { return qAbs(fader(channel)->property("value").toDouble() - 0.25) < 1e-6; });
        check(qAbs(fader(channel)->property("value").toDouble() - 0.25) < 1e-6,
              "the mixer's level moves the fader");
        // As the window shows it then, the row not laid out again.
        checkFill(shootAs(QStringLiteral("strip-row-mixer-level")), channel,
                  "the mixer's level shows the fader's fill at once");
        waitFor([&] { return control(channel, "mute")->property("checked").toBool(); });
        check(control(channel, "mute")->property("checked").toBool(),
              "the mixer's mute lights the mute button");
        // A strip in view that the row is not asked to show again.
        const int left = 4;
        m_fake.send("SETD^i.4.mix^0.5\n");
        waitFor([&] { return qAbs(fader(left)->property("value").toDouble() - 0.5) < 1e-6; });
        checkFill(shootAs(QStringLiteral("strip-row-mixer-level-in-view")), left,
                  "the mixer's level shows the fill of a fader already in view");
    }

    // The user presses a strip's mute, and the desk unmutes it right after the mixer ran the
    // user's line, before it answers the keep-alive request behind it: the report cannot be told
    // from one made before the mixer read ours, so the application asks for the mixer's values
    // once, and the button ends unlit, as the mixer has it.
    void followTheDeskRightAfterTheUser()
    {
        const int channel = 7;
        show(channel);
        const int seen = m_fake.commands().size();
        // The mark the link delivers behind the INIT once the mixer has answered the keep-alive
        // written after it: its values are in by then, before the next step reads the screens.
        QSignalSpy delivered(m_model->mixerConnect(), &Nestra::MixerConnect::delivered);
        m_fake.changeRightAfter("i.7.mute", "SETD^i.7.mute^0");
        click(control(channel, "mute"));
        waitFor([&] { return linesSince(seen).contains("INIT") && !delivered.isEmpty(); }, 30000);
        waitFor([&] { return quietFor(400); });
        waitFor([&] { return !control(channel, "mute")->property("checked").toBool(); });
        check(linesSince(seen) == QList<QByteArray>({"SETD^i.7.mute^1", "INIT"}),
              "the desk's change right after the user's asks for the mixer's values once");
        check(!control(channel, "mute")->property("checked").toBool() && m_fake.held("i.7.mute") == "0",
              "the mute button ends as the desk left the mixer");
        shootAs(QStringLiteral("strip-row-desk-right-after"));
    }

    // A name the mixer holds that is longer than the header is wide (and than a user may type):
    // the strip shows it elided at the size of the lines under it, and sends nothing back.
    void showALongNameFromTheMixer()
    {
        const int channel = 6;
        const QByteArray name = "Bass DI long name here";
        show(channel);
        const int seen = m_fake.commands().size();
        m_fake.send("SETS^i.6.name^" + name + '\n');
        checkOnScreen(
            [&] {
                QQuickItem* line = control(channel, "channelNameLine");
                QQuickItem* preset = control(channel, "channelPresetName");
                if (!line || !preset || line->property("text").toByteArray() != name) {
                    return QStringList{QStringLiteral("the strip does not show the name")};
                }
                QStringList problems;
                if (!line->property("truncated").toBool() ||
                    line->property("contentWidth").toReal() > line->width() + 1) {
                    problems << QStringLiteral("the name is drawn %1 px wide in %2, not elided")
                                    .arg(line->property("contentWidth").toReal())
                                    .arg(line->width());
                }
                const int size = line->property("font").value<QFont>().pixelSize();
                const int lines = preset->property("font").value<QFont>().pixelSize();
                if (size != lines) {
                    problems << QStringLiteral("the name is drawn at %1 px, the lines under it at %2")
                                    .arg(size)
                                    .arg(lines);
                }
                return problems;
            },
            "the mixer's long channel name is elided at the size of the lines under it");
        settle();
        int sentBack = 0;
        for (const QByteArray& command : linesSince(seen)) {
            sentBack += command.startsWith("SETS^i.6.name^") ? 1 : 0;
        }
        check(m_model->channelAt(channel)->userName() == QString::fromLatin1(name) && sentBack == 0,
              "the mixer's long channel name is kept whole and not sent back");
        shootAs(QStringLiteral("strip-row-long-name"));
    }

    Nestra::MixerModel* m_model;
    FakeMixer& m_fake;
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    // The mixer as a person names it by hand (environment) or a test in-process.
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort,
                                        std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerAddress, "127.0.0.1");
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerModel, "rivoc");
    // Discovery probes go nowhere.
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerDiscoveryAddresses, "127.0.0.255");
    return runWholeApplication(
        argc, argv, QStringLiteral("strip-row"), RunNetworking::Quiet,
        [](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            auto* model = qobject_cast<Nestra::MixerModel*>(
                engine.rootContext()->contextProperty(QStringLiteral("mixerModel")).value<QObject*>());
            // The application tried the named mixer already and tries again after a pause.
            FakeMixerThread mixer(
                "SETS^model^rivoc\n", QHostAddress(QHostAddress::LocalHost),
                quint16(std::stoi(Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::MixerPort, "0"))),
                [](FakeMixer& fake) {
                    fake.answerKeepAlive = true;
                    answerPresetRequests(fake);
                });
            FakeMixer& fake = mixer.fake();
            if (!fake.listening()) {
                qInfo("strip row: FAIL the fake mixer listens");
                return 1;
            }
            StripRowRun run(&window, model, fake);
            run.run();
            return run.finish(log);
        });
}
