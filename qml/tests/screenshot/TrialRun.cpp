// The trial, restarted: the whole application as scripts/try.sh starts it, in place of the
// application (OMBREL_TRY_APPLICATION), twice with the same home folder (OMBREL_TRY_HOME), as a
// person trying it stops and starts it again (TrialRestart.cmake runs both).
//  - "first": on the first run it creates the loudspeaker-only system "Stage", places the two test
//    loudspeakers try.sh started (the full-range one in Left Main, the subwoofer in Left Sub),
//    sets the full-range loudspeaker's delay and its equaliser's band 1 and checks the
//    loudspeaker holds them (asked through its pipe in the home, answered in its log); it reads
//    the delay and band gain the panels show; then the subwoofer goes away (silent through its
//    pipe), is turned to 3 dB on band 1 meanwhile and comes back, twice: "Update Speaker Settings"
//    asks, answered "OK" the first time and "LEAVE CURRENT SETTINGS" the second, and after each
//    answer the subwoofer, the full-range loudspeaker, the system's equaliser panel and the venue
//    document agree (after the second both play the subwoofer's 3 dB); it keeps all of that in
//    the home and quits, as Ctrl+Q does; try.sh then stops the loudspeakers.
//  - "again": the application opens Stage; the run answers "Open Show" with the automatic match
//    and "Update Speaker Settings" with "LEAVE CURRENT SETTINGS", so the layout takes what the
//    loudspeakers hold: the loudspeaker and the panels show the values set before, and the
//    details panel, the found list and the tiles name each loudspeaker as it names itself.
//  - "moved": the application opens Stage again; the run answers "Open Show" with "NO, I'VE MOVED
//    THINGS AND NEED TO REMATCH": the loudspeakers it had matched by itself go back to the found
//    list and the places keep the saved loudspeakers, unbound. The full-range loudspeaker, turned
//    meanwhile through its pipe, is held still in the found list: its menu's "Match to LEFT MAIN 1"
//    and "Update Speaker Settings" answered OK put it into its place with the saved settings; the
//    subwoofer stays in the pool.
//  - "mixer", in a home of its own: on a first run it creates the RivoC system "Studio", receives
//    the fake mixer try.sh started into a new system "Gig" through the connect wizard, names an
//    instrument on the second input through the mixer's pipe in the home, as a person does from a
//    terminal, and opens that strip's effects tab: its tiles name the engines the fake reported
//    in its opening dump (two reverbs, a delay and a room) and the reverb rows stand at the
//    fake's own reverb, which is none of the factory presets.
// Pictures trial-*.png go into the folder OMBREL_SCREENSHOT_DIR names. The exit status is the
// number of failed checks.

#include "AppDriver.h"
#include "ApplicationRun.h"
#include "ApplicationState.h"
#include "ChannelInfo.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/FxModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/EqParams.h"
#include "VenueBands.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The screens' pages are the product's own (ApplicationState::PageState).
using Nestra::ApplicationState;

const char* const SpeakersOnly = "Velk Tarn SPEAKERS ONLY";

// A peer try.sh started, reached as a person reaches it from a terminal: a command
// into its pipe in the home folder, the answer the last line of its log there.
class TryHomePeer
{
public:
    explicit TryHomePeer(const QString& name)
        : m_pipe(QDir::home().filePath(name))
        , m_log(QDir::home().filePath(name + QStringLiteral(".log")))
    {}

    // The one-line answer to a command; empty when none came.
    QString ask(const QString& command) const
    {
        const qint64 before = QFileInfo(m_log).size();
        QFile pipe(m_pipe);
        if (!pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            pipe.write(command.toUtf8() + '\n') < 0) {
            return QString();
        }
        pipe.close();
        for (int wait = 0; wait < 250; ++wait) {
            QFile log(m_log);
            if (log.open(QIODevice::ReadOnly) && log.size() > before && log.seek(before)) {
                const QByteArray added = log.readAll();
                if (added.endsWith('\n')) {
                    return QString::fromUtf8(added.trimmed().split('\n').constLast());
                }
            }
            QTest::qWait(20);
        }
        return QString();
    }

    QString valueAt(const QString& path) const { return ask(QStringLiteral("get ") + path); }

    // A line into the peer's pipe, which it takes without an answer; false when it could not
    // be written.
    bool tell(const QString& line) const
    {
        QFile pipe(m_pipe);
        return pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
               pipe.write(line.toUtf8() + '\n') > 0;
    }

private:
    QString m_pipe;
    QString m_log;
};

const QString DelayPath = QStringLiteral("Node/Delay/Amount");
const QString BandPath = QStringLiteral("Node/Peq/B_1_Gain");

class TrialRun : public AppDriver
{
public:
    TrialRun(QQuickWindow* window, QQmlContext* context)
        : AppDriver(window, "trial")
        , m_speakers(qobject_cast<Nestra::SpeakersModeModel*>(
              context->contextProperty(QStringLiteral("speakersModel")).value<QObject*>()))
        , m_appState(context->contextProperty(QStringLiteral("appState")).value<QObject*>())
        , m_systems(context->contextProperty(QStringLiteral("lobbySystemListModel")).value<QObject*>())
        , m_mixer(qobject_cast<Nestra::MixerModel*>(
              context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>()))
        , m_kept(QDir::home().filePath(QStringLiteral("trial-run.ini")), QSettings::IniFormat)
    {}

    void first()
    {
        if (!start()) {
            return;
        }
        createSpeakersOnlySystem();
        closeGuidance();
        waitFor([this] { return m_speakers->foundSpeakers()->count() == 2; }, 30000);
        check(m_speakers->foundSpeakers()->count() == 2, "first: both test loudspeakers are found");
        Nestra::SpeakerModel* full = found(QStringLiteral("TarnF1"));
        Nestra::SpeakerModel* sub = found(QStringLiteral("TarnS1"));
        if (!reached(full && sub)) {
            return;
        }
        place(full, m_speakers->mainsLeftGroup());
        place(sub, m_speakers->subsLeftGroup());
        check(m_speakers->mainsLeftGroup()->count() == 1 && m_speakers->subsLeftGroup()->count() == 1,
              "first: both loudspeakers are placed");

        // 13.96 ms of delay for the mains pair and +10.9 dB on band 1 of the system's equaliser, as
        // their panels' faders set them.
        goLive(true);
        const QString delayShown = delayPanel(QStringLiteral("trial-first-delay"), [this] {
            QObject* delayModel = m_appState->property("delayModel").value<QObject*>();
            check(delayModel != nullptr, "first: the delay panel shows the mains pair's delay");
            if (delayModel) {
                delayModel->setProperty("delay", 0.2792);
            }
            waitFor([this] { return m_fullrange.valueAt(DelayPath) != QLatin1String("0"); });
        });
        const QString bandShown = equaliserPanel(QStringLiteral("trial-first-eq"), [this] {
            QObject* eqModel = m_appState->property("eqModel").value<QObject*>();
            check(eqModel != nullptr, "first: the equaliser panel shows the system's equaliser");
            if (eqModel) {
                QMetaObject::invokeMethod(eqModel, "setBandGain", Q_ARG(int, 0), Q_ARG(double, 0.9),
                                          Q_ARG(bool, false));
            }
            waitFor([this] { return m_fullrange.valueAt(BandPath) != QLatin1String("0"); });
        });
        const QString delay = m_fullrange.valueAt(DelayPath);
        qInfo("trial: the loudspeaker holds delay %s, band 1 gain %s; shown %s, %s", qPrintable(delay),
              qPrintable(m_fullrange.valueAt(BandPath)), qPrintable(delayShown), qPrintable(bandShown));
        check(delay != QLatin1String("0") && m_fullrange.valueAt(BandPath) != QLatin1String("0"),
              "first: the loudspeaker takes the values");
        // The subwoofer goes away, is turned to 3 dB meanwhile and comes back, twice: "OK" sends
        // it the system's band 1, "LEAVE CURRENT SETTINGS" keeps its own, which the system's
        // equaliser then shows and the full-range loudspeaker plays as well.
        check(comeBackChanged(QStringLiteral("ok"), "okBtn", true) == bandShown,
              "first: after OK the system's equaliser shows the band set before");
        const QString bandLeft = comeBackChanged(QStringLiteral("leave"), "currentSettingBtn", false);
        const QString band = m_fullrange.valueAt(BandPath);

        m_kept.setValue(QStringLiteral("delay"), delay);
        m_kept.setValue(QStringLiteral("band"), band);
        m_kept.setValue(QStringLiteral("delayShown"), delayShown);
        m_kept.setValue(QStringLiteral("bandShown"), bandLeft);
        m_kept.sync();
        check(m_kept.status() == QSettings::NoError, "first: what was set is kept for the restart");
    }

    void again()
    {
        if (!start()) {
            return;
        }
        // The last system is taken up once the window is active, which a busy machine may show
        // after the scene.
        waitFor(
            [this] { return m_systems->property("currentSystemName").toString() == QLatin1String("Stage"); });
        check(m_systems->property("currentSystemName").toString() == QLatin1String("Stage"),
              "again: Stage is in use");
        // "Open Show": the loudspeakers are where they were; "Update Speaker Settings": the
        // loudspeakers keep what they hold.
        waitFor([this] { return isVisible("pushpull1"); }, 30000);
        check(isVisible("pushpull1"), "again: the found loudspeakers of the saved system open \"Open Show\"");
        closeGuidance();
        shootAs(QStringLiteral("trial-again-open-show"));
        if (isVisible("pushpull1")) {
            click(child(item("pushpull1"), "newSysBtn"));
            waitFor([this] { return isOpened("pushpullmultiple"); });
            check(isOpened("pushpullmultiple"),
                  "again: the automatic match asks \"Update Speaker Settings\"");
            click(child(item("pushpullmultiple"), "currentSettingBtn"));
            waitFor([this] { return !isVisible("pushpullmultiple"); });
        }
        waitFor([this] {
            return m_speakers->mainsLeftGroup()->count() == 1 && placedFull() && placedFull()->wasMatched();
        });
        Nestra::SpeakerModel* full = placedFull();
        check(full && full->wasMatched(), "again: the placed full-range loudspeaker is matched");
        if (!reached(full != nullptr)) {
            return;
        }

        check(m_fullrange.valueAt(DelayPath) == m_kept.value(QStringLiteral("delay")).toString(),
              "again: the loudspeaker kept its delay");
        check(m_fullrange.valueAt(BandPath) == m_kept.value(QStringLiteral("band")).toString(),
              "again: the loudspeaker kept its equaliser");
        checkNames();
        goLive(true);
        const QString delayShown = delayPanel(QStringLiteral("trial-again-delay"));
        const QString bandShown = equaliserPanel(QStringLiteral("trial-again-eq"));
        qInfo("trial: shown again: delay %s, band 1 gain %s", qPrintable(delayShown), qPrintable(bandShown));
        check(delayShown == m_kept.value(QStringLiteral("delayShown")).toString(),
              "again: the delay panel shows the delay set before");
        check(bandShown == m_kept.value(QStringLiteral("bandShown")).toString(),
              "again: the equaliser panel shows band 1's gain set before");
    }

    void moved()
    {
        if (!start()) {
            return;
        }
        waitFor(
            [this] { return m_systems->property("currentSystemName").toString() == QLatin1String("Stage"); });
        waitFor([this] { return isVisible("pushpull1"); }, 30000);
        check(isVisible("pushpull1"), "moved: the found loudspeakers of the saved system open \"Open Show\"");
        // They hold the saved settings, so the application has matched them by itself meanwhile.
        const auto matched = [this] {
            return placedFull() && placedFull()->wasMatched() && placedSub() && placedSub()->wasMatched();
        };
        waitFor(matched, 30000);
        check(matched(), "moved: the loudspeakers holding the saved settings are matched by themselves");
        closeGuidance();
        if (!reached(isVisible("pushpull1"))) {
            return;
        }
        click(child(item("pushpull1"), "movedBtn"));
        waitFor([this] { return !isVisible("pushpull1"); });
        const auto inPool = [this](const char* modelName) {
            Nestra::SpeakerModel* speaker = found(QLatin1String(modelName));
            return speaker && !speaker->wasMatched() && speaker->group() == Nestra::QmlEnums::DevicePool;
        };
        const auto kept = [this](Nestra::SpeakerModel* place, const char* modelName) {
            Nestra::SpeakerModel* speaker = found(QLatin1String(modelName));
            return place && speaker && place != speaker && place->key() == speaker->key() &&
                   !place->wasMatched();
        };
        waitFor([&] { return inPool("TarnF1") && inPool("TarnS1"); });
        check(inPool("TarnF1") && inPool("TarnS1"), "moved: both loudspeakers are back in the found list");
        check(kept(placedFull(), "TarnF1") && kept(placedSub(), "TarnS1"),
              "moved: each place keeps the loudspeaker saved there, unbound");
        shootAs(QStringLiteral("trial-moved-pool"));
        if (!reached(inPool("TarnF1"))) {
            return;
        }
        // Turned meanwhile, in the pool: the place's saved settings are not its own now.
        const QString band = m_kept.value(QStringLiteral("band")).toString();
        check(m_fullrange.ask(QStringLiteral("set ") + BandPath + QStringLiteral(" 5\nget ") + BandPath) ==
                  QLatin1String("5"),
              "moved: the full-range loudspeaker is turned to 5 dB in the pool");
        QQuickItem* menu = holdFound(found(QStringLiteral("TarnF1")));
        QQuickItem* entry = nullptr;
        for (QQuickItem* shown :
             shownNamed(menu ? menu : m_window->contentItem(), QStringLiteral("matchItem"))) {
            if (shown->property("text").toString() ==
                QLatin1String("Match to LEFT MAIN 1 (My Velk TarnF1)")) {
                entry = shown;
            }
        }
        check(entry != nullptr, "moved: the held loudspeaker's menu offers \"Match to LEFT MAIN 1\"");
        shootAs(QStringLiteral("trial-moved-menu"));
        if (!reached(entry != nullptr)) {
            return;
        }
        click(entry);
        waitFor([this] { return isOpened("pushpullsingle"); });
        check(isOpened("pushpullsingle"), "moved: the match asks \"Update Speaker Settings\"");
        click(child(item("pushpullsingle"), "okBtn"));
        const auto placed = [this, &band] {
            return placedFull() && placedFull()->wasMatched() &&
                   m_speakers->foundSpeakers()->contains(placedFull()) &&
                   m_fullrange.valueAt(BandPath) == band;
        };
        waitFor(placed, 15000);
        check(placed(), "moved: OK puts the loudspeaker into its place with the place's settings");
        check(inPool("TarnS1"), "moved: the subwoofer is still in the pool");
        shootAs(QStringLiteral("trial-moved-matched"));
    }

    void mixer()
    {
        if (!start() || !reached(m_mixer != nullptr)) {
            return;
        }
        createFirstSystem(QStringLiteral("Studio"), 3);
        waitFor([this] {
            return m_systems->property("currentSystemName").toString() == QLatin1String("Studio");
        });
        AppDriver::closeGuidance();
        closeGuidance();
        WizardChecks checks;
        checks.onConnectPage = [this] {
            check(item("connectMixerDevice")->property("state").toString() == QLatin1String("ConfirmReceive"),
                  "mixer: a mixer of the system's model is received by default");
        };
        if (!reached(receiveTheMixerFoundInto(QStringLiteral("Gig"), checks))) {
            return;
        }
        const auto received = [this] {
            return m_systems->property("currentSystemName").toString() == QLatin1String("Gig") &&
                   !m_mixer->inOfflineMode() && !m_mixer->isDisconnected() &&
                   m_mixer->rivoModel() == Nestra::MixerModel::RIVOC;
        };
        waitFor(received, 15000);
        check(received(), "mixer: Gig is in use, connected to the trial's RivoC");
        if (!reached(received())) {
            return;
        }
        // The engines the mixer reports, four on a RivoC.
        const auto engines = [this] {
            QList<int> types;
            for (int slot = 0; slot < 4; ++slot) {
                types << (m_mixer->fxModel(slot) ? m_mixer->fxModel(slot)->type() : -1);
            }
            return types;
        };
        waitFor([&] { return engines() == QList<int>{0, 0, 1, 3}; }, 15000);
        check(engines() == QList<int>{0, 0, 1, 3},
              "mixer: the mixer's engines are two reverbs, a delay and a room");
        check(m_mixerPipe.tell(QStringLiteral("SETD^i.1.instrument^Vocal:Male")),
              "mixer: the instrument is written into the mixer's pipe");
        // The guide gives way, the session's opening ends ("Connecting...", held while the guide
        // was open, closes) and the strip comes.
        for (int round = 0; round < 3; ++round) {
            AppDriver::closeGuidance();
            closeGuidance();
            waitFor([this] { return m_mixer->getChModel(Channel) && !busy(); }, 30000);
        }
        check(!busy(), "mixer: no busy notice is left over the mixer page");
        checkEffectsTab();
    }

private:
    bool start() { return opened({m_speakers, m_appState, m_systems}, "the scene has the models"); }

    // The second input's effects tab: a tile for each engine the mixer reported, named by its
    // type, and the first engine's reverb rows at the values the mixer reported for it.
    void checkEffectsTab()
    {
        Nestra::MixerChModel* strip = m_mixer->getChModel(Channel);
        check(strip != nullptr, "mixer: the second input holds a strip");
        if (!reached(strip != nullptr)) {
            return;
        }
        strip->setChannelView(Nestra::ChannelInfo::DynamicView);
        settle();
        QQuickItem* tabs = shownNamed(m_window->contentItem(), QStringLiteral("advancedTab")).value(0);
        check(tabs != nullptr, "mixer: the strip shows its tabs");
        if (!reached(tabs != nullptr)) {
            return;
        }
        tabs->setProperty("currentIndex", 2);
        settle();
        QQuickItem* panel = shownNamed(m_window->contentItem(), QStringLiteral("MixerFxPanel")).value(0);
        QStringList labels;
        QList<QQuickItem*> buttons;
        for (const QVariant& tile : panel ? panel->property("tiles").toList() : QVariantList()) {
            QObject* shownTile = tile.value<QObject*>();
            QQuickItem* button =
                shownTile ? qvariant_cast<QQuickItem*>(shownTile->property("button")) : nullptr;
            buttons << button;
            labels << (button ? button->property("text").toString() : QString());
        }
        qInfo("trial: the effects tab's tiles read %s", qPrintable(labels.join(QStringLiteral(", "))));
        check(labels == QStringList{"Reverb", "Reverb", "Delay", "Room"},
              "mixer: the effects tab's tiles name the mixer's engines");
        if (!buttons.isEmpty() && buttons.first()) {
            click(buttons.first());
        }
        // The rows of the fake's own reverb, as it reported them (FakeMixerEngines.h).
        const double reported[] = {0.3111, 0.4222, 0.5333, 0.6444, 0.7555};
        const char* const sliders[] = {"reverbTimeSlider", "reverbHfSlider", "reverbBassSlider",
                                       "reverbLPFSlider", "reverbHPFSlider"};
        int placed = 0;
        for (int n = 0; n < 5 && panel; ++n) {
            QQuickItem* slider = shownNamed(panel, QLatin1String(sliders[n])).value(0);
            placed += slider && qAbs(slider->property("value").toDouble() - reported[n]) < 1e-6 ? 1 : 0;
        }
        check(placed == 5, "mixer: the first engine's reverb rows stand at the mixer's values");
        shootAs(QStringLiteral("trial-mixer-effects"));
        strip->setChannelView(Nestra::ChannelInfo::NormalView);
        settle();
    }

    // The loudspeaker's tile in the found list held still, as a person holds it, until its menu
    // shows; the menu, or null.
    QQuickItem* holdFound(Nestra::SpeakerModel* speaker)
    {
        QQuickItem* tile = nullptr;
        for (QQuickItem* shown : shownNamed(item("speakers"), QStringLiteral("devItem"))) {
            if (speaker && shown->property("devmodel").value<QObject*>() == speaker) {
                tile = shown;
            }
        }
        QQuickItem* menu = item("idDeviceMenu");
        if (!tile || !menu) {
            return nullptr;
        }
        OmbrelTest::waitForShownFrame(m_window, OmbrelTest::patientMs(5000));
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(tile).toPoint());
        waitFor([menu] { return menu->isVisible(); });
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(tile).toPoint());
        settle();
        return menu->isVisible() ? menu : nullptr;
    }

    // The shown items of that name below root.
    static QList<QQuickItem*> shownNamed(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* below : root->childItems()) {
            if (!below->isVisible()) {
                continue;
            }
            if (below->objectName() == name) {
                found << below;
            }
            found << shownNamed(below, name);
        }
        return found;
    }

    void createSpeakersOnlySystem()
    {
        createFirstSystem(QStringLiteral("Stage"), 0);
        check(m_systems->property("currentSystemType").toString() == QLatin1String(SpeakersOnly),
              "first: the loudspeaker-only system Stage is in use");
    }

    // The guide, the Wi-Fi settings it leads to and the tour's tips give way.
    void closeGuidance()
    {
        for (int round = 0; round < 3; ++round) {
            for (const char* overlay : {"onBoardingSpeakerOverlay", "wapOverlay"}) {
                if (isOpened(overlay)) {
                    QMetaObject::invokeMethod(m_window->findChild<QObject*>(QLatin1String(overlay)), "close");
                }
            }
            QObject* tip = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
            if (tip && tip->property("visible").toBool()) {
                QMetaObject::invokeMethod(tip, "close");
            }
            settle();
        }
    }

    Nestra::SpeakerModel* found(const QString& modelName) const
    {
        for (Nestra::SpeakerModel* speaker : m_speakers->foundSpeakers()->speakers()) {
            if (speaker && speaker->modelName() == modelName) {
                return speaker;
            }
        }
        return nullptr;
    }

    Nestra::SpeakerModel* placedFull() const { return m_speakers->mainsLeftGroup()->groupDeviceAt(0); }
    Nestra::SpeakerModel* placedSub() const { return m_speakers->subsLeftGroup()->groupDeviceAt(0); }

    // The number a value text starts with ("10.9 dB", "10.9"); NaN for none.
    static double numberOf(const QString& text)
    {
        const QRegularExpressionMatch number =
            QRegularExpression(QStringLiteral("^\\s*(-?[0-9]+(\\.[0-9]+)?)")).match(text);
        return number.hasMatch() ? number.captured(1).toDouble() : std::nan("");
    }

    // Band 1's gain the venue document stores for the placed loudspeaker of the model, and the
    // one its model holds.
    double storedBand(const QString& modelName) const
    {
        return OmbrelTest::storedFirstBandGain(m_speakers->serialize(), modelName);
    }

    static double heldBand(const Nestra::SpeakerModel* speaker)
    {
        return speaker ? speaker->eqModel()->band(0)->gain() : std::nan("");
    }

    // The subwoofer goes silent through its pipe until the application lets it go, is turned to
    // 3 dB on band 1 meanwhile and answers again: the returning loudspeaker asks, and the answer
    // ("OK": push, the system's band is sent; "LEAVE CURRENT SETTINGS": its own is taken) makes
    // the subwoofer, the full-range loudspeaker, the system's equaliser panel and the venue
    // document agree. Pictures of the prompt and of the panel after the answer,
    // trial-return-<name>-*; the band the panel shows.
    QString comeBackChanged(const QString& name, const char* answer, bool push)
    {
        goLive(true);
        const QString system = m_sub.valueAt(BandPath);
        const double systemHeld = heldBand(placedSub());
        m_sub.ask(QStringLiteral("silent\nstatus"));
        waitFor([this] { return m_speakers->foundSpeakers()->count() == 1; }, 60000);
        check(m_speakers->foundSpeakers()->count() == 1, "return: the silent subwoofer is let go");
        check(m_sub.ask(QStringLiteral("set ") + BandPath + QStringLiteral(" 3\nget ") + BandPath) ==
                  QLatin1String("3"),
              "return: the subwoofer is turned to 3 dB while it is away");
        m_sub.ask(QStringLiteral("back\nstatus"));
        waitFor([this] { return isOpened("pushpullreturn"); }, 60000);
        check(isOpened("pushpullreturn"),
              "return: the subwoofer holding other settings asks \"Update Speaker Settings\"");
        if (!reached(isOpened("pushpullreturn"))) {
            return QString();
        }
        check(heldBand(placedSub()) == systemHeld && storedBand(QStringLiteral("TarnS1")) == systemHeld,
              "return: until the answer the system and the venue document keep the system's band");
        check(m_sub.valueAt(BandPath) == QLatin1String("3"), "return: nothing is sent before the answer");
        shootAs(QStringLiteral("trial-return-") + name + QStringLiteral("-prompt"));
        click(child(item("pushpullreturn"), answer));
        waitFor([this] { return !isVisible("pushpullreturn"); });
        const QString expected = push ? system : QStringLiteral("3");
        waitFor([&] { return m_sub.valueAt(BandPath) == expected; });
        qInfo("trial: the returned subwoofer plays band 1 at %s (system %s)",
              qPrintable(m_sub.valueAt(BandPath)), qPrintable(system));
        check(m_sub.valueAt(BandPath) == expected,
              push ? "return: OK sends the system's band"
                   : "return: LEAVE CURRENT SETTINGS keeps the loudspeaker's band");
        check(qAbs(storedBand(QStringLiteral("TarnS1")) - heldBand(placedSub())) < 1e-4 &&
                  (push ? heldBand(placedSub()) == systemHeld : heldBand(placedSub()) != systemHeld),
              "return: the venue document stores the band the subwoofer's model holds");
        // One equaliser for the system: the full-range loudspeaker plays the subwoofer's band too,
        // the one sent or the one taken.
        waitFor([&] { return m_fullrange.valueAt(BandPath) == expected; });
        check(m_fullrange.valueAt(BandPath) == expected,
              "return: the full-range loudspeaker plays the same band");
        const QString shown =
            equaliserPanel(QStringLiteral("trial-return-") + name + QStringLiteral("-system-eq"));
        qInfo("trial: the system's equaliser shows band 1 at %s", qPrintable(shown));
        check(qAbs(numberOf(shown) - numberOf(expected)) < 0.05,
              "return: the system's equaliser shows the band both loudspeakers play");
        return shown;
    }

    // Into the group as a drop does (the drags themselves are the loudspeaker run's); the
    // group-settings prompt that may follow is answered "OK".
    void place(Nestra::SpeakerModel* speaker, Nestra::GroupModel* group)
    {
        if (group->count() == 0) {
            m_speakers->dropFoundSpeaker(speaker, group, -1);
        }
        waitFor([this] { return isOpened("pushpullclear"); }, 1500);
        if (isOpened("pushpullclear")) {
            click(child(item("pushpullclear"), "okBtn"));
            waitFor([this] { return !isVisible("pushpullclear"); });
        }
    }

    // A click on a strip button that opens its page; the button, or null.
    QQuickItem* openWith(const char* name, int page)
    {
        QQuickItem* button = item("speakerMasterStrip")->property(name).value<QQuickItem*>();
        check(button && button->isEnabled(), "the strip's button is there and enabled");
        if (!button || !button->isEnabled()) {
            return nullptr;
        }
        click(button);
        waitFor([this, page] { return m_appState->property("pageState").toInt() == page; });
        return button;
    }

    void goLive(bool live)
    {
        if ((m_appState->property("appMode").toInt() == 1) != live) {
            click(item("goLiveToggleButton"));
            waitFor([this, live] { return (m_appState->property("appMode").toInt() == 1) == live; });
        }
    }

    // The mains pair's delay panel, opened by a click in Left Main beside its loudspeaker and
    // DELAY; change runs while it is open; the delay it then shows, photographed.
    QString delayPanel(const QString& picture, const std::function<void()>& change = {})
    {
        const QRectF area = sceneRect(item("leftMain"));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          QPointF(area.right() - area.width() * 0.08, area.center().y()).toPoint());
        settle();
        return onPanel(openWith("delayButton", ApplicationState::GroupDelay), picture, change,
                       [this] { return item("delaypanel")->property("delayValueString").toString(); });
    }

    // The system's equaliser panel, opened by a click on the system's frame and EQ, on band 1;
    // change runs while it is open; the band's gain it then shows, photographed.
    QString equaliserPanel(const QString& picture, const std::function<void()>& change = {})
    {
        const QRectF area = sceneRect(item("systemRect"));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          QPointF(area.center().x(), area.top() + 8).toPoint());
        settle();
        QQuickItem* button = openWith("eqButton", ApplicationState::GroupEQ);
        if (button) {
            click(child(item("speakereqpanel"), "band0"));
        }
        return onPanel(button, picture, change, [this] {
            return child(item("speakereqpanel"), "gainReadout")->property("text").toString();
        });
    }

    QString onPanel(QQuickItem* button, const QString& picture, const std::function<void()>& change,
                    const std::function<QString()>& shown)
    {
        if (!button) {
            return QString();
        }
        if (change) {
            change();
        }
        const QString text = shown();
        shootAs(picture);
        click(button);
        return text;
    }

    // One name for each loudspeaker everywhere: the one it reports, in the found list, on its
    // tile and in the details panel of the selected loudspeaker.
    void checkNames()
    {
        goLive(false);
        std::vector<QQuickItem*> rows;
        std::vector<QQuickItem*> names;
        collect(item("speakers"), "devItem", rows);
        for (QQuickItem* row : rows) {
            auto* model = row->property("devmodel").value<Nestra::SpeakerModel*>();
            if (row->isVisible() && model) {
                check(model->name() == QStringLiteral("My Velk ") + model->modelName(),
                      "again: the found list names the loudspeaker as it names itself");
            }
        }
        for (Nestra::GroupModel* group : {m_speakers->mainsLeftGroup(), m_speakers->subsLeftGroup()}) {
            Nestra::SpeakerModel* placed = group->groupDeviceAt(0);
            check(placed && placed->name() == QStringLiteral("My Velk ") + placed->modelName(),
                  "again: the tile names the loudspeaker as it names itself");
        }
        // Selected as a click on its tile selects it (the clicks themselves are the loudspeaker
        // run's).
        m_speakers->setSelectedSpeaker(placedFull());
        settle();
        QQuickItem* name = child(child(item("speakerEdit"), "nameTxt"), "idText");
        qInfo("trial: the details panel names the loudspeaker \"%s\"",
              qPrintable(name->property("text").toString()));
        check(name->isVisible() && name->property("text").toString() == QLatin1String("My Velk TarnF1"),
              "again: the details panel names the selected loudspeaker as it names itself");
        shootAs(QStringLiteral("trial-again-names"));
        m_speakers->setSelectedSpeaker(nullptr);
        settle();
    }

    // The input the mixer names an instrument on.
    static constexpr int Channel = 1;

    Nestra::SpeakersModeModel* m_speakers;
    QObject* m_appState;
    QObject* m_systems;
    Nestra::MixerModel* m_mixer;
    QSettings m_kept;
    TryHomePeer m_fullrange{QStringLiteral("left-main")};
    TryHomePeer m_sub{QStringLiteral("left-sub")};
    TryHomePeer m_mixerPipe{QStringLiteral("mixer")};
};

} // namespace

int main(int argc, char** argv)
{
    const QString phase = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("first");
    int applicationArgc = 1;
    return runWholeApplication(
        applicationArgc, argv, QStringLiteral("trial-") + phase, RunNetworking::AtOnce,
        [&phase](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            TrialRun run(&window, engine.rootContext());
            if (phase == QLatin1String("again")) {
                run.again();
            } else if (phase == QLatin1String("moved")) {
                run.moved();
            } else if (phase == QLatin1String("mixer")) {
                run.mixer();
            } else {
                run.first();
            }
            return run.finish(log);
        });
}
