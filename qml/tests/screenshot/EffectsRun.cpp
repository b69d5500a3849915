// The effects presets of saved systems end to end: the whole application, started as the product
// starts on a virtual X server in a private home, with no mixer. A RivoA ("Club") is made on the
// lobby page with "Cathedral" picked on the effects panel's Global Reverb selector, a RivoC
// ("Hall") through the list with "Cathedral" picked on its first return strip and "Large Hall"
// on its second engine, and a RivoB ("Band") with "Medium Hall" picked on its first return
// strip; then Club, Hall, Band and Club again are loaded in turn through My Systems. After each
// Load the effects panel of the second input (a tile for each engine of the system's model, its
// preset selector and its reverb rows) and the return strips show the system's own presets, as
// the engine models hold them.
// The pictures are effects-<n>-<system>-panel.png and effects-<n>-<system>-returns.png in the
// folder OMBREL_SCREENSHOT_DIR names.
// Hall is loaded last and a RivoC mixer on 127.0.143.20 is remembered, as a run connected to it
// leaves it; then the application starts again (this program with --restart) with that mixer
// there, running its own reverb on both reverb engines. Hall is loaded, the mixer reconnected
// and its engines reported, and the question Send or Receive opens with the mixer sent nothing
// of the engines (effects-restart-question.png). Receive and Confirm, pressed on the prompt,
// take the mixer's reverb: the effects panel and the return strips show it, as the engine
// models hold it, and the mixer is still sent none (effects-restart-received-*.png).
// The exit status is the number of failed checks.
//
// With --mixer the same with a fake RivoC on 127.0.143.14 that runs its own reverb (none of the
// factory presets) and answers preset requests: "Hall" is made with no mixer; the connect wizard
// receives the mixer into a new system "Gig", whose engines and returns show the mixer's reverb;
// My Systems loads Hall while the mixer is connected, makes "Tmp" with MEDIUM VENUE and loads it:
// its reverb engines run, show, are sent and store the venue's Medium Hall, the index says its
// venue is loaded, and the Global Reverb list opens on Medium Hall; My Systems loads Gig, the mixer is
// switched off, and the simulation that stands in runs Gig's reverb; both files hold it. Then the application
// is started again in the same home with no mixer (this program with --mixer-restart): Gig and Tmp are loaded
// and show what they stored, and "Duo" is made in My Systems with LARGE VENUE while Tmp is in use: both its
// reverb engines run, show and store the venue's Small Room. The pictures are effects-mixer-*.png.
//
// With --return-send a mixer back while the question is open: Hall made and a RivoC on
// 127.0.143.21 remembered; the start again (--return-send-restart) with that mixer there, running
// its own reverb, opens the question (effects-return-send-question.png); the mixer drops and comes
// back within the offline time, and as its opening ends the question is asked again and still open
// (effects-return-send-question-after-return.png); meanwhile the engines, the returns and both
// files keep Hall's presets, take no reverb time the mixer reports, and the mixer is sent nothing.
// Send and Confirm, pressed on the prompt, send the mixer Hall's presets, which it runs and the
// panel and the returns show (effects-return-send-panel.png, -returns.png). With --return-receive
// the same on 127.0.143.22, answered Receive: the mixer's reverb is taken, shown and stored, and
// the mixer is sent none (effects-return-receive-*.png). With --return-late-send and
// --return-late-receive the same on 127.0.143.23 and .24, with the start again's offline time a
// millisecond long: the mixer is back after it, in a session of its own, and everything else holds
// as for a return in time (effects-return-late-*.png). With --return-away-send and
// --return-away-receive the same on 127.0.143.25 and .26, but the mixer goes off the network with
// the question open, the answer is pressed while the simulation stands in, and the mixer is back
// within the offline time: it is not asked again, and the answer holds for it
// (effects-return-away-*.png). With --return-silent-send the same on 127.0.143.27, but the mixer's
// network goes silent with the question open (its connection still open), Send is pressed on the
// prompt a moment later, and the link's watchdog drops the mixer, which is back within the offline
// time: it is sent Hall's presets as it connects, which it runs, and is not asked again
// (effects-return-silent-send-*.png). With --return-silent-load on 127.0.143.28 the answer is
// Receive, and then, the network silent, My Systems loads Room: the mixer back is sent Room's
// presets (effects-return-silent-load-*.png).
// With --return-unanswered-send and --return-unanswered-load (127.0.143.61 and .62) the mixer reads
// on and keeps talking from the answer on, but answers no keep-alive request: once a request has
// waited the link's bound the Send (or Room's Load) counts as made, the reverb time the desk turns
// then is taken, shown and stored, and the mixer off the network and back in time goes on as it
// is, sent nothing again (effects-return-unanswered-*.png). With --return-other-list-send and
// --return-other-list-load (127.0.143.63 and .64) the mixer reads nothing from the answer on and
// sends three lines of another snapshot list unasked: nothing counts as made, and the mixer back in time
// is sent the system again, which it runs (effects-return-other-list-*.png).
//
// With --later-receive and --later-send a single start: Hall made with no mixer (its engines the
// simulation's), then the connect wizard receives a RivoC on 127.0.143.29 into a new system "Gig"
// or sends it Hall; the mixer reports its engines only later. Until it does, the second input's
// effects tab waits: four tiles reading "Waiting" that take no press, no engine's controls, and
// nothing of the engines goes to the mixer (effects-later-*-waiting.png); then the engines show
// the mixer's reverb, or Hall's presets, which the mixer is sent, and both files keep them
// (effects-later-*-panel.png, -returns.png).
//
// With --slider one slider: a RivoC "Hall" in use, My Systems makes a RivoB "Club6", and on the
// second input's effects tab FX 3's Detune is dragged with the mouse: the chorus keeps every other
// value (Density 34 %), no longer named Default Chorus, and fxChannelData stores it whole; the
// start again (--slider-restart) shows it as stored. The pictures are effects-slider-*.png.
//
// With --empty-tile one start: a RivoC "Hall" in use, My Systems makes a RivoA "Duo A", whose
// second input's effects tab shows three engines and an empty fourth tile: it draws its frame
// alone, and clicks where a live tile has its name, mute and send fader, and a drag up its
// fader's place, change nothing; then the connect wizard sends Duo A to a fake RivoA on
// 127.0.143.27, and the same clicks and drag send it nothing. The pictures are
// effects-empty-tile-*.png.

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "ChannelInfo.h"
#include "FakeMixerEngines.h"
#include "FakeMixerPresets.h"
#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerConnect.h"
#include "MixerLink/OfflinePresets.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/FXChannel.h"
#include "Model/mixer/FxModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "Model/mixer/presets/PresetFx.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int Channel = 1;
// The watchdog of the runs whose mixer goes silent: long enough that no walk through the screens
// on a slow machine outlasts it before the answer is pressed; the drop it makes is awaited then.
constexpr int SilentRunWatchdogMs = 20000;

struct System
{
    const char* name;
    int type;
    const char* first;
    const char* second; // the second engine's, a RivoC's second reverb; null for none
    bool onReturn;      // the first preset picked on the return strip, not the Global Reverb selector
    // The effects tab's tiles, as the engines of the model name them (none on a RivoA's fourth).
    std::array<const char*, 4> tiles;
};

const System Club{"Club", 1, "Cathedral", nullptr, false, {"Reverb", "Delay", "Chorus", ""}};
const System Hall{"Hall", 3, "Cathedral", "Large Hall", true, {"Reverb", "Reverb", "Delay", "Room"}};
const System Band{"Band", 2, "Medium Hall", nullptr, true, {"Reverb", "Delay", "Chorus", "Room"}};
// Loaded through My Systems into a link gone silent.
const System Room{"Room", 3, "Medium Hall", "Small Room", false, {"Reverb", "Reverb", "Delay", "Room"}};
// Hall as the mixer's own reverb received into it: no preset name.
const System HallReceived{"Hall", 3, "", "", false, {"Reverb", "Reverb", "Delay", "Room"}};

const char* const MixerAddress = "127.0.143.20";

// The systems of the run with a mixer: the mixer's own reverb has no name.
const System MixersHall{"Hall",       3,    "Concrete Chamber",
                        "Large Hall", true, {"Reverb", "Reverb", "Delay", "Room"}};
const System Gig{"Gig", 3, "", "", false, {"Reverb", "Reverb", "Delay", "Room"}};
// Made in My Systems with MEDIUM VENUE while the mixer is connected, and loaded.
const System Tmp{"Tmp", 3, "Medium Hall", "Medium Hall", false, {"Reverb", "Reverb", "Delay", "Room"}};
// Made in My Systems with LARGE VENUE with no mixer, while a RivoC system is in use.
const System Duo{"Duo", 3, "Small Room", "Small Room", false, {"Reverb", "Reverb", "Delay", "Room"}};
// The lobby page's rows of the two venues.
constexpr int MediumVenueRow = 2;
constexpr int LargeVenueRow = 3;

const char* const ConnectedMixerAddress = "127.0.143.14";
// The mixer that reports its engines only later.
const char* const LaterMixerAddress = "127.0.143.29";

// The fake mixer's own reverb as its engines report it: five parameters, no ".par6".
QJsonObject fakeMixersReverb()
{
    QJsonObject params = Nestra::EffectsState::emptyParams();
    const FakeMixerEngine engine = fakeMixerEngines("rivoc").first();
    for (int n = 0; n < 5; ++n) {
        params.insert(QStringLiteral(".par%1").arg(n + 1), engine.params[std::size_t(n)]);
    }
    return params;
}

QJsonObject builtInReverb(const char* name)
{
    QString error;
    return QJsonDocument::fromJson(Nestra::OfflinePresets::presetValues(QStringLiteral("fxrev"),
                                                                        QString::fromLatin1(name), &error))
        .object();
}

class EffectsRun : public AppDriver
{
public:
    EffectsRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems, Nestra::MixerModel* mixer)
        : AppDriver(window, "effects")
        , m_systems(systems)
        , m_mixer(mixer)
    {}

    bool ready() { return opened({m_systems, m_mixer}, "the scene has the saved systems and the mixer"); }

    void make()
    {
        createFirstSystem(QString::fromLatin1(Club.name), Club.type);
        closeGuidance();
        prepare(Club);
        for (const System* system : {&Hall, &Band}) {
            m_systems->createNewSystem(QString::fromLatin1(system->name));
            Nestra::LobbySystemDataModel* record = m_systems->editingLobbySystem();
            record->setSystemTypeIndex(system->type);
            record->setVenueType(QStringLiteral("NONE"));
            m_systems->addSystemToExistingList(true);
            waitFor([&] { return inUse(*system); }, 15000);
            closeGuidance();
            prepare(*system);
        }
    }

    void loadInTurn()
    {
        int turn = 0;
        for (const System* system : {&Club, &Hall, &Band, &Club}) {
            ++turn;
            if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(system->name)))) {
                return;
            }
            waitFor([&] { return inUse(*system) && shows(*system); }, 15000);
            closeGuidance();
            check(inUse(*system) && shows(*system), "load: the engines show the system's own presets");
            showAndShoot(
                *system,
                QStringLiteral("effects-%1-%2").arg(turn).arg(QString::fromLatin1(system->name).toLower()));
        }
    }

    // Hall in use at the quit, and the mixer it was connected to remembered.
    void leaveHallWithTheMixerRemembered()
    {
        if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(Hall.name)))) {
            return;
        }
        waitFor([&] { return inUse(Hall) && shows(Hall); }, 15000);
        rememberMixer(MixerAddress);
    }

    // The start again: Hall loaded, the remembered mixer reconnected with its engines, the
    // question answered Receive on the prompt.
    void receiveTheMixersReverb(FakeMixer& fake)
    {
        QQuickItem* prompt = asked(fake, QStringLiteral("effects-restart-question"));
        if (!prompt) {
            return;
        }
        QQuickItem* receive = child(prompt, "receiveSettingsRect");
        check(receive && receive->property("checked").toBool(), "restart: the question starts on Receive");
        if (receive) {
            click(child(receive, "cardArea"));
        }
        click(child(prompt, "confirmBtn"));
        waitFor([&] { return !isOpened("sendReceivePrompt") && showsTheMixers(fake); }, 15000);
        check(showsTheMixers(fake), "restart: Receive takes the mixer's reverb on both reverb engines");
        waitFor([&] { return !busy(); }, 15000);
        closeGuidance();
        showAndShoot(HallReceived, QStringLiteral("effects-restart-received"));
        check(engineLines(fake).isEmpty(), "restart: the mixer is sent nothing of the engines after Receive");
    }

protected:
    // The start again with the remembered mixer: Hall loaded, the mixer reconnected with its
    // engines, and the question Send or Receive open with the mixer sent nothing of the engines
    // (the picture). The question, or null when it did not open.
    QQuickItem* asked(const FakeMixer& fake, const QString& picture)
    {
        const auto connected = [&] {
            return m_systems->currentSystemName() == QLatin1String(Hall.name) && !m_mixer->inOfflineMode() &&
                   !m_mixer->isDisconnected() && m_mixer->fxModel4() && fake.clientConnected();
        };
        waitFor(connected, 30000);
        check(connected(), "restart: Hall is loaded and its remembered mixer reports its engines");
        waitFor([&] { return isOpened("sendReceivePrompt"); }, 15000);
        check(isOpened("sendReceivePrompt"), "restart: the question Send or Receive opens");
        if (!isOpened("sendReceivePrompt")) {
            return nullptr;
        }
        settle();
        check(engineLines(fake).isEmpty(),
              "restart: the mixer is sent nothing of the engines before the answer");
        check(shows(Hall), "restart: until the answer the engines show the system's presets");
        shootAs(picture);
        return item("sendReceivePrompt");
    }

    // The engine parameter lines the mixer was sent.
    static QList<QByteArray> engineLines(const FakeMixer& fake)
    {
        QList<QByteArray> lines;
        for (const QByteArray& line : fake.commandsStartingWith({"SETD^f."})) {
            if (line.contains(".par")) {
                lines << line;
            }
        }
        return lines;
    }

    // The engines, their preset objects and the returns hold what the mixer's two reverb engines
    // run, with no preset name.
    bool showsTheMixers(const FakeMixer& fake) const
    {
        const QList<FakeMixerEngine> engines = fake.engines();
        for (int slot = 0; slot < 2; ++slot) {
            const Nestra::EffectsState::Slot& held = m_mixer->effectsState().slot(slot);
            const Nestra::FxModel* engine = m_mixer->fxModel(slot);
            const Nestra::GlobalFXModel* fxReturn = m_mixer->getFxChannelByIndex(slot);
            if (!engine || !held.presetName.isEmpty() ||
                engine->presetFx()->presetJsonData() != held.params ||
                fxReturn->fxPreset()->presetJsonData() != held.params ||
                !engine->presetFx()->presetName().isEmpty()) {
                return false;
            }
            for (int n = 0; n < 5; ++n) {
                const QJsonValue value = held.params.value(QStringLiteral(".par%1").arg(n + 1));
                if (!value.isDouble() ||
                    qAbs(value.toDouble() - engines.value(slot).params[std::size_t(n)]) > 1e-9) {
                    return false;
                }
            }
        }
        return true;
    }

    bool inUse(const System& system) const
    {
        return m_systems->currentSystemName() == QLatin1String(system.name) &&
               static_cast<int>(m_mixer->rivoModel()) == system.type && m_mixer->fxModel1() &&
               (!system.second || m_mixer->fxModel2());
    }

    // The engines, their preset objects and the returns' hold the system's presets.
    bool shows(const System& system) const
    {
        const auto holds = [this](int slot, const char* preset) {
            const Nestra::FxModel* engine = m_mixer->fxModel(slot);
            const Nestra::GlobalFXModel* fxReturn = m_mixer->getFxChannelByIndex(slot);
            return engine && engine->presetFx()->presetName() == QLatin1String(preset) &&
                   fxReturn->fxPreset()->presetName() == QLatin1String(preset) &&
                   engine->presetFx()->presetJsonData() == m_mixer->effectsState().slot(slot).params &&
                   fxReturn->fxPreset()->presetJsonData() == m_mixer->effectsState().slot(slot).params;
        };
        return holds(0, system.first) && (!system.second || holds(1, system.second));
    }

    // The system just made: its presets picked (on the Global Reverb selector or the return
    // strip) once its engines came, and an instrument on the second input.
    void prepare(const System& system)
    {
        waitFor([&] { return inUse(system); }, 15000);
        check(inUse(system), "make: the system is in use with its engines");
        if (!inUse(system)) {
            return;
        }
        // The venue's preset comes with a new system's first engine; the user's pick after it.
        settle();
        pick(0, system.first, system.onReturn);
        if (system.second) {
            pick(1, system.second, !system.onReturn);
        }
        m_mixer->addInstrumentAtChannelSlot(Channel, Nestra::InstrumentBase::Male,
                                            Nestra::InstrumentBase::Vocal);
        waitFor([&] { return shows(system); });
        check(shows(system), "make: the picked presets are the engines' and the returns'");
    }

    void pick(int slot, const char* preset, bool onReturn)
    {
        Nestra::PresetFx* selector =
            onReturn ? m_mixer->getFxChannelByIndex(slot)->fxPreset() : m_mixer->fxModel(slot)->presetFx();
        selector->loadPreset(QString::fromLatin1(preset));
        waitFor([&] { return m_mixer->effectsState().slot(slot).presetName == QLatin1String(preset); });
    }

    // The effects panel and the return strips, pictured as <prefix>-panel and <prefix>-returns.
    void showAndShoot(const System& system, const QString& prefix)
    {
        checkPanel(system, prefix + QStringLiteral("-panel"));
        checkReturns(system, prefix + QStringLiteral("-returns"));
    }

    // The quit of a run connected to the RivoC mixer at that address leaves it remembered.
    void rememberMixer(const char* address)
    {
        QString error;
        check(Nestra::LastMixerFile::write(Nestra::LastMixerFile::path(),
                                           {QString::fromLatin1(address), QStringLiteral("rivoc")}, &error),
              "quit: the mixer is remembered");
    }

    // The second input's strip opened on its effects tab: the tab's panel, or null.
    QQuickItem* openEffectsTab()
    {
        m_mixer->getChModel(Channel)->setChannelView(Nestra::ChannelInfo::DynamicView);
        settle();
        QQuickItem* tabs = shownIn("advancedTab");
        check(tabs != nullptr, "panel: the strip shows its tabs");
        if (!tabs) {
            return nullptr;
        }
        tabs->setProperty("currentIndex", 2);
        settle();
        return shownIn("MixerFxPanel");
    }

    // The second input, with an instrument, at the start of the strip row, opened on its effects
    // tab: the tab's panel, or null.
    QQuickItem* openTheInputsEffectsTab()
    {
        if (m_mixer->getChModel(Channel)->instrument() == 0) {
            m_mixer->addInstrumentAtChannelSlot(Channel, Nestra::InstrumentBase::Male,
                                                Nestra::InstrumentBase::Vocal);
        }
        QMetaObject::invokeMethod(item("chList"), "positionViewAtBeginning");
        settle();
        return openEffectsTab();
    }

    // My Systems' Create New System: its first tile and the name given, up to the lobby page,
    // which it returns.
    QQuickItem* openNewSystemPage(const QString& name)
    {
        click(item("hbMenuBtn"));
        waitFor([this] { return isOpened("hmDrawer"); });
        click(child(item("hmListView"), "menuRow0"));
        waitFor([this] { return isVisible("mySytemOverlay") && !isVisible("hmDrawer"); });
        click(child(child(item("systemsGrid"), "tile0"), "systemArea"));
        settle();
        shown("mySystem", "systemName")->setProperty("text", name);
        click(shown("mySystem", "promptOkButton"));
        waitFor([this] { return isVisible("lobbyOverlay"); });
        return item("lobbyPage");
    }

    // The second input's effects panel: the Global Reverb selector names the first engine's
    // preset and each reverb row stands where the engine's value puts it.
    void checkPanel(const System& system, const QString& picture)
    {
        QQuickItem* panel = openEffectsTab();
        if (!panel) {
            return;
        }
        const QVariantList tiles = panel ? panel->property("tiles").toList() : QVariantList();
        QList<QQuickItem*> buttons;
        for (const QVariant& tile : tiles) {
            QObject* shown = tile.value<QObject*>();
            buttons << (shown ? qvariant_cast<QQuickItem*>(shown->property("button")) : nullptr);
        }
        check(buttons.size() == 4 && !buttons.contains(nullptr), "panel: the effects tab shows four tiles");
        if (buttons.size() != 4 || buttons.contains(nullptr)) {
            return;
        }
        QStringList labels;
        for (QQuickItem* button : buttons) {
            labels << button->property("text").toString();
        }
        const QStringList expected(system.tiles.begin(), system.tiles.end());
        check(labels == expected, "panel: the tiles name the engines of the system's model");
        if (labels != expected) {
            qInfo("effects: the tiles read %s", qPrintable(labels.join(QStringLiteral(", "))));
        }
        // The first engine's tile, as the user picks it (a Load's engines select their own tiles).
        click(buttons.first());
        settle();
        QQuickItem* control = panel ? child(panel, "fxPresetControl") : nullptr;
        check(control != nullptr, "panel: the effects tab shows its preset selector");
        if (control) {
            const auto* preset = qvariant_cast<Nestra::PresetFx*>(control->property("preset"));
            check(preset == m_mixer->fxModel1()->presetFx() &&
                      preset->presetName() == QLatin1String(system.first),
                  "panel: the Global Reverb selector names the first engine's preset");
            const Nestra::EffectsState::Slot& held = m_mixer->effectsState().slot(0);
            int placed = 0;
            const char* const sliders[] = {"reverbTimeSlider", "reverbHfSlider", "reverbBassSlider",
                                           "reverbLPFSlider", "reverbHPFSlider"};
            for (int n = 0; n < 5; ++n) {
                QQuickItem* slider = child(panel, sliders[n]);
                const double value = held.params.value(QStringLiteral(".par%1").arg(n + 1)).toDouble();
                placed += slider && qAbs(slider->property("value").toDouble() - value) < 1e-9 ? 1 : 0;
            }
            check(placed == 5, "panel: every reverb row stands at the preset's value");
        }
        shootAs(picture);
        m_mixer->getChModel(Channel)->setChannelView(Nestra::ChannelInfo::NormalView);
        settle();
    }

    // The return strips at the end of the strip row name their engines' presets.
    void checkReturns(const System& system, const QString& picture)
    {
        QQuickItem* row = item("chList");
        QMetaObject::invokeMethod(row, "positionViewAtEnd");
        settle();
        // The returns in the order the row shows them.
        QList<QQuickItem*> infos = shownNamed(row, QStringLiteral("fxStripInfo"));
        std::sort(infos.begin(), infos.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        QStringList names;
        for (QQuickItem* info : infos) {
            names << info->property("channelPresetText").toString();
        }
        check(infos.size() >= 2 && names.value(0) == QLatin1String(system.first) &&
                  (!system.second || names.value(1) == QLatin1String(system.second)),
              "returns: the return strips name their engines' presets");
        if (names.value(0) != QLatin1String(system.first)) {
            qInfo("effects: the return strips show %s", qPrintable(names.join(QStringLiteral(", "))));
        }
        shootAs(picture);
        QMetaObject::invokeMethod(row, "positionViewAtBeginning");
        settle();
    }

    // The last value the mixer was sent for each parameter of slot that params holds (a mixer's
    // reverb holds no ".par6": the mixer keeps the one it was sent last).
    static bool wasSent(const FakeMixer& fake, int slot, const QJsonObject& params)
    {
        QJsonObject values = Nestra::EffectsState::emptyParams();
        const QByteArray prefix = "SETD^f." + QByteArray::number(slot) + ".par";
        for (const QByteArray& line : fake.commandsStartingWith({prefix})) {
            const QList<QByteArray> fields = line.split('^');
            values.insert(QStringLiteral(".par") + QString::fromLatin1(fields.at(1).mid(prefix.size() - 5)),
                          fields.value(2).toDouble());
        }
        for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
            if (!it.value().isNull() && values.value(it.key()) != it.value()) {
                return false;
            }
        }
        return true;
    }

    // What the engine of slot runs.
    bool runs(int slot, const QJsonObject& params) const
    {
        return m_mixer->effectsState().slot(slot).params == params;
    }

    // The application's going to the background saves the system in use.
    void save()
    {
        m_systems->onApplicationStateChanged(Qt::ApplicationActive);
        m_systems->onApplicationStateChanged(Qt::ApplicationInactive);
        m_systems->onApplicationStateChanged(Qt::ApplicationActive);
    }

    // Both files of the system hold the preset for slot: the engine's entry and the return's record.
    bool stored(const QString& system, int slot, const char* name, const QJsonObject& params) const
    {
        const QString folder = m_systems->systemsFolder() + QLatin1Char('/') + system;
        const auto read = [&](const char* file) {
            QFile in(folder + QLatin1Char('/') + QLatin1String(file));
            return in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.readAll()).object()
                                                : QJsonObject();
        };
        const QString prefix = QStringLiteral("fxPreset%1").arg(slot + 1);
        const QJsonObject presets = read("fxPreset");
        const QJsonObject record = read("fxChannelData").value(QStringLiteral("Fx%1").arg(slot)).toObject();
        const bool factory = std::strlen(name) > 0;
        return presets.value(prefix + QStringLiteral("Name")).toString() == QLatin1String(name) &&
               presets.value(prefix + QStringLiteral("IsFactoryPreset")).toBool() == factory &&
               presets.value(prefix).toObject() == params &&
               record.value(QStringLiteral("fxPresetName")).toString() == QLatin1String(name) &&
               record.value(QStringLiteral("isFxFactoryPreset")).toBool() == factory &&
               record.value(QStringLiteral("presetFx")).toObject() == params;
    }

    // The shown items of that name below root, in the order the visual tree holds them.
    static QList<QQuickItem*> shownNamed(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* item : root->childItems()) {
            if (!item->isVisible()) {
                continue;
            }
            if (item->objectName() == name) {
                found << item;
            }
            found << shownNamed(item, name);
        }
        return found;
    }

    // The one shown item of that name in the window.
    QQuickItem* shownIn(const char* name) const
    {
        return shownNamed(m_window->contentItem(), QLatin1String(name)).value(0);
    }

    Nestra::LobbySystemListModel* m_systems;
    Nestra::MixerModel* m_mixer;
};

// The run with a mixer (see the top of the file).
class EffectsMixerRun : public EffectsRun
{
public:
    EffectsMixerRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems, Nestra::MixerModel* mixer)
        : EffectsRun(window, systems, mixer)
    {}

    void run()
    {
        createFirstSystem(QString::fromLatin1(MixersHall.name), MixersHall.type);
        closeGuidance();
        prepare(MixersHall);
        m_fake = std::make_unique<AnsweringMixer>(ConnectedMixerAddress, "rivoc", "FAKE-4314", 0,
                                                  [](FakeMixer& fake) {
                                                      fake.openingDump = fakeMixerEngineReport("rivoc");
                                                      answerPresetRequests(fake);
                                                  });
        if (!m_fake->started()) {
            check(false, "the fake mixer and its discovery answer start");
            return;
        }
        if (!reached(receiveGig())) {
            return;
        }
        showAndShoot(Gig, QStringLiteral("effects-mixer-1-gig"));
        if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(MixersHall.name)))) {
            return;
        }
        waitFor(
            [&] {
                return runs(0, builtInReverb(MixersHall.first)) &&
                       mixerRuns(0, builtInReverb(MixersHall.first));
            },
            15000);
        check(shows(MixersHall) && mixerRuns(0, builtInReverb(MixersHall.first)),
              "connected load: Hall's presets are shown and sent");
        const bool hallsVenue = venueLoaded(QString::fromLatin1(MixersHall.name));
        if (!reached(makeThroughMySystems(Tmp, MediumVenueRow, true)) ||
            !reached(loadThroughMySystems(*m_systems, QStringLiteral("Tmp")))) {
            return;
        }
        const QJsonObject venue = builtInReverb(Tmp.first);
        waitFor([&] { return shows(Tmp) && runs(0, venue) && runs(1, venue) && mixerRuns(0, venue); }, 15000);
        check(shows(Tmp) && runs(0, venue) && runs(1, venue),
              "new system: both reverbs show the venue's Medium Hall, not Hall's presets");
        check(mixerRuns(0, venue) && mixerRuns(1, venue), "new system: the mixer is sent Medium Hall");
        showAndShoot(Tmp, QStringLiteral("effects-mixer-2-tmp"));
        checkGlobalReverbList(QStringLiteral("effects-mixer-2-tmp-global-reverb"), Tmp.first);
        save();
        check(stored(QStringLiteral("Tmp"), 0, Tmp.first, venue) &&
                  stored(QStringLiteral("Tmp"), 1, Tmp.first, venue),
              "new system: both files hold Medium Hall");
        check(venueLoaded(QStringLiteral("Tmp")) &&
                  venueLoaded(QString::fromLatin1(MixersHall.name)) == hallsVenue,
              "new system: the index says Tmp's venue is loaded, and Hall's flag is as it was");

        if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(Gig.name)))) {
            return;
        }
        const QJsonObject own = fakeMixersReverb();
        waitFor([&] { return runs(0, own) && mixerRuns(0, own); }, 15000);
        check(runs(0, own) && mixerRuns(0, own), "connected load: Gig's reverb is shown and sent");
        // The mixer is switched off before the application: the simulation of its model stands in.
        QSignalSpy reported(m_mixer->mixerLink(), &Nestra::IMixerLink::updateFxModel);
        m_fake.reset();
        waitFor([&] { return m_mixer->inOfflineMode() && reported.count() >= 4; }, 30000);
        check(m_mixer->inOfflineMode() && reported.count() >= 4,
              "mixer off: the simulation reports its engines");
        settle();
        check(runs(0, own) && runs(1, own) && shows(Gig),
              "mixer off: the engines still run the mixer's reverb");
        showAndShoot(Gig, QStringLiteral("effects-mixer-3-gig-mixer-off"));
        save();
        check(stored(QStringLiteral("Gig"), 0, "", own) && stored(QStringLiteral("Gig"), 1, "", own),
              "mixer off: both files hold the mixer's reverb");
    }

    // The start again, with no mixer: Gig, in use at the quit, and then Tmp show what they stored.
    void restart()
    {
        waitFor([this] { return inUse(Gig) && !busy(); }, 20000);
        closeGuidance();
        check(inUse(Gig), "restart: Gig is in use");
        for (const System* system : {&Gig, &Tmp}) {
            if (system != &Gig &&
                !reached(loadThroughMySystems(*m_systems, QString::fromLatin1(system->name)))) {
                return;
            }
            const QJsonObject expected = system == &Gig ? fakeMixersReverb() : builtInReverb(Tmp.first);
            waitFor(
                [&] { return inUse(*system) && shows(*system) && runs(0, expected) && runs(1, expected); },
                15000);
            check(inUse(*system) && shows(*system) && runs(0, expected) && runs(1, expected),
                  "restart: the engines show the system's stored reverbs");
            showAndShoot(
                *system,
                QStringLiteral("effects-mixer-restart-%1").arg(QString::fromLatin1(system->name).toLower()));
        }
        // A new RivoC system made while a RivoC system is in use, with no mixer.
        if (!reached(makeThroughMySystems(Duo, LargeVenueRow, false))) {
            return;
        }
        const QJsonObject venue = builtInReverb(Duo.first);
        waitFor([&] { return inUse(Duo) && shows(Duo) && runs(0, venue) && runs(1, venue); }, 15000);
        check(inUse(Duo) && shows(Duo) && runs(0, venue) && runs(1, venue),
              "restart, new system: both reverbs show the venue's Small Room, not Tmp's Medium Hall");
        showAndShoot(Duo, QStringLiteral("effects-mixer-restart-duo"));
        save();
        check(stored(QStringLiteral("Duo"), 0, Duo.first, venue) &&
                  stored(QStringLiteral("Duo"), 1, Duo.first, venue),
              "restart, new system: both files hold Small Room");
        check(venueLoaded(QStringLiteral("Duo")) && venueLoaded(QStringLiteral("Tmp")),
              "restart, new system: the index says Duo's venue is loaded, and Tmp's still is");
    }

private:
    // The connect wizard finds the fake and receives it into a new system "Gig".
    bool receiveGig()
    {
        if (!receiveTheMixerFoundInto(QString::fromLatin1(Gig.name))) {
            return false;
        }
        const QJsonObject own = fakeMixersReverb();
        waitFor(
            [&] {
                return inUse(Gig) && !m_mixer->inOfflineMode() && runs(0, own) && runs(1, own) && !busy();
            },
            20000);
        closeGuidance();
        check(inUse(Gig) && !m_mixer->inOfflineMode(), "wizard: Gig is received from the connected mixer");
        check(runs(0, own) && runs(1, own) && shows(Gig), "wizard: the engines show the mixer's own reverb");
        if (!runs(0, own) || !runs(1, own)) {
            tell(0);
            tell(1);
        }
        check(m_fake->fake().commandsStartingWith({"SETD^f.0.par", "SETD^f.1.par"}).isEmpty(),
              "wizard: the mixer is sent no reverb");
        return inUse(Gig);
    }

    // My Systems' Create New System: its first tile, the name, the lobby page's RivoC and the
    // venue's row, Create. While a mixer is connected the system in use stays; with none the new
    // one is loaded.
    bool makeThroughMySystems(const System& system, int venueRow, bool connected)
    {
        const QString name = QString::fromLatin1(system.name);
        const QString before = m_systems->currentSystemName();
        QQuickItem* page = openNewSystemPage(name);
        click(child(child(page, "mixerSelector"), "row3"));
        settle();
        click(child(child(page, "venueSelector"), qPrintable(QStringLiteral("row%1").arg(venueRow))));
        settle();
        shootAs(QStringLiteral("effects-mixer-new-%1-lobby-page").arg(name.toLower()));
        click(child(page, "buttonCreate"));
        waitFor([this] { return !isVisible("lobbyOverlay"); });
        closeGuidance();
        bool made = false;
        for (int row = 1; row < m_systems->rowCount(); ++row) {
            made = made ||
                   (m_systems->getIndexData(row).toString() == name &&
                    m_systems->getIndexData(row, Nestra::LobbySystemListModel::VenueTypeIndexRole).toInt() ==
                        venueRow);
        }
        if (connected) {
            check(made && m_systems->currentSystemName() == before,
                  "new system: it is made with its venue, the system in use stays while the mixer is "
                  "connected");
        } else {
            waitFor([&] { return inUse(system) && !busy(); }, 20000);
            closeGuidance();
            check(made && inUse(system), "new system: it is made with its venue and loaded");
        }
        return made;
    }

    // Opens the Global Reverb selector of the second input's effects tab: its list stands on the
    // engine's preset.
    void checkGlobalReverbList(const QString& picture, const char* preset)
    {
        QQuickItem* control = openEffectsTab() ? shownIn("fxPresetControl") : nullptr;
        if (!control) {
            check(false, "global reverb: the effects tab shows its preset selector");
            return;
        }
        click(qvariant_cast<QQuickItem*>(control->property("button")));
        settle();
        QObject* popup = qvariant_cast<QObject*>(control->property("presetsPopup"));
        QObject* list = popup ? qvariant_cast<QObject*>(popup->property("presetListView")) : nullptr;
        check(list && list->property("selectedItemText").toString() == QLatin1String(preset),
              "global reverb: the list opens on the engine's preset");
        shootAs(picture);
        if (popup) {
            QMetaObject::invokeMethod(popup, "close");
        }
        m_mixer->getChModel(Channel)->setChannelView(Nestra::ChannelInfo::NormalView);
        settle();
    }

    // What slot holds, for the log.
    void tell(int slot) const
    {
        const Nestra::EffectsState::Slot& held = m_mixer->effectsState().slot(slot);
        const Nestra::FxModel* engine = m_mixer->fxModel(slot);
        qInfo("effects: slot %d holds \"%s\" %s; its engine's preset \"%s\" %s; its return's \"%s\"", slot,
              qPrintable(held.presetName),
              QJsonDocument(held.params).toJson(QJsonDocument::Compact).constData(),
              engine ? qPrintable(engine->presetFx()->presetName()) : "(no engine)",
              engine ? QJsonDocument(engine->presetFx()->presetJsonData())
                           .toJson(QJsonDocument::Compact)
                           .constData()
                     : "",
              qPrintable(m_mixer->getFxChannelByIndex(slot)->fxPreset()->presetName()));
    }

    bool mixerRuns(int slot, const QJsonObject& params) const
    {
        return m_fake && wasSent(m_fake->fake(), slot, params);
    }

    // The index's "venueLoaded" of the system of that name.
    bool venueLoaded(const QString& system) const
    {
        QFile in(m_systems->systemsFolder() + QStringLiteral("/mySystems.json"));
        const QJsonArray rows = in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.readAll())
                                                                   .object()
                                                                   .value(QStringLiteral("lobbySystems"))
                                                                   .toArray()
                                                             : QJsonArray();
        for (const QJsonValue& row : rows) {
            if (row.toObject().value(QStringLiteral("systemName")).toString() == system) {
                return row.toObject().value(QStringLiteral("venueLoaded")).toBool();
            }
        }
        return false;
    }

    std::unique_ptr<AnsweringMixer> m_fake;
};

// The run of a mixer back while the question is open (see the top of the file).
class EffectsReturnRun : public EffectsRun
{
public:
    // When the mixer is back and the question answered: back in time or late (after the offline
    // time) with the question still open, or answered while the mixer is away and back in time.
    // Silent: the desk's network goes silent with the question open (its connection still open),
    // the answer is pressed a moment later, and the link's watchdog drops the mixer, which is back
    // within the offline time.
    // Unanswered: the desk reads on and keeps talking from the answer on, but answers no
    // keep-alive request; OtherList: it reads nothing and sends lines of another snapshot list.
    enum class Back
    {
        InTime,
        Late,
        AnsweredAway,
        Silent,
        Unanswered,
        OtherList,
    };

    // Send or Receive, the answer the run gives; its pictures are
    // effects-return-[late-|away-]<answer>-*.png. Silent, the answer is Send, or (load) Receive
    // and then My Systems' Load of Room: effects-return-silent-(send|load)-*.png.
    EffectsReturnRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems, Nestra::MixerModel* mixer,
                     bool send, Back back, bool load = false)
        : EffectsRun(window, systems, mixer)
        , m_send(send)
        , m_back(back)
        , m_load(load)
        , m_prefix(QStringLiteral("effects-return-") +
                   (back == Back::Late           ? QStringLiteral("late-")
                    : back == Back::AnsweredAway ? QStringLiteral("away-")
                    : back == Back::Silent       ? QStringLiteral("silent-")
                    : back == Back::Unanswered   ? QStringLiteral("unanswered-")
                    : back == Back::OtherList    ? QStringLiteral("other-list-")
                                                 : QString()) +
                   (load   ? QStringLiteral("load")
                    : send ? QStringLiteral("send")
                           : QStringLiteral("receive")))
    {}

    // The first start: Hall made with its presets picked (and Room, to be loaded later), and the
    // mixer remembered at the quit, Hall in use.
    void run(const char* mixerAddress)
    {
        createFirstSystem(QString::fromLatin1(Hall.name), Hall.type);
        closeGuidance();
        prepare(Hall);
        if (m_load) {
            m_systems->createNewSystem(QString::fromLatin1(Room.name));
            Nestra::LobbySystemDataModel* record = m_systems->editingLobbySystem();
            record->setSystemTypeIndex(Room.type);
            record->setVenueType(QStringLiteral("NONE"));
            m_systems->addSystemToExistingList(true);
            waitFor([&] { return inUse(Room); }, 15000);
            closeGuidance();
            prepare(Room);
            if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(Hall.name)))) {
                return;
            }
            waitFor([&] { return inUse(Hall) && shows(Hall); }, 15000);
        }
        save();
        rememberMixer(mixerAddress);
    }

    // The start again: the question open, the mixer gone and back, the question still open and the
    // system kept; then the answer, pressed on the prompt, decides.
    void restart(FakeMixer& fake)
    {
        if (!asked(fake, m_prefix + QStringLiteral("-question"))) {
            return;
        }
        // The first-run guidance behind the question, closed as the user closes it.
        closeGuidance();
        check(isOpened("sendReceivePrompt"), "restart: the question stays open over the guidance closed");
        QSignalSpy askedAgain(m_systems, &Nestra::LobbySystemListModel::promptSendReceive);
        QSignalSpy openings(m_mixer, &Nestra::MixerModel::allCommandsReceived);
        QSignalSpy returns(m_mixer->mixerConnect(), &Nestra::MixerConnect::mixerBack);
        if (m_back == Back::AnsweredAway) {
            answerWhileAway(fake, askedAgain, openings);
            return;
        }
        if (m_back == Back::Silent) {
            answerIntoSilence(fake, askedAgain, openings);
            return;
        }
        if (m_back == Back::Unanswered || m_back == Back::OtherList) {
            answerIntoOddAnswers(fake, askedAgain, openings);
            return;
        }
        fake.closeClient();
        // The link reconnects after its pause: well within the offline time, or, with the offline
        // time a millisecond long, after it.
        const auto back = [&] {
            return fake.connectionCount() >= 2 && fake.clientConnected() && !m_mixer->inOfflineMode() &&
                   m_mixer->fxModel4() && openings.count() >= 1 && askedAgain.count() >= 1;
        };
        waitFor(back, 30000);
        check(back(), "return: the mixer is back and its opening ends with the question asked again");
        // The link tells how long the mixer was away: within the offline time (the session goes
        // on), or after it (a session of its own, whose dump the link filters).
        const bool late = m_back == Back::Late;
        const qint64 absent = returns.isEmpty() ? -1 : returns.constFirst().constFirst().toLongLong();
        check(returns.count() == 1 && (late ? absent > 1 : absent >= 0 && absent < 60000),
              late ? "return: the mixer is back after the offline time"
                   : "return: the mixer is back in time");
        settle();
        check(isOpened("sendReceivePrompt"), "return: the question Send or Receive is still open");
        // A knob of the mixer's own turned now: its first reverb's time, which the link reports.
        QSignalSpy reported(m_mixer->mixerLink(), &Nestra::IMixerLink::updateFxParam);
        fake.send("SETD^f.0.par1^0.123\n");
        waitFor([&] { return reported.count() >= 1; }, 15000);
        check(reported.count() >= 1, "return: the link reports the mixer's turned reverb");
        settle();
        check(runs(0, builtInReverb(Hall.first)) && runs(1, builtInReverb(Hall.second)),
              "return: the engines run the system's presets, not what the mixer reports");
        // The saves meanwhile, the one at the end of the opening and the application's going to
        // the background, keep the system as it was.
        save();
        check(shows(Hall) && keeps(0, Hall.first) && keeps(1, Hall.second),
              "return: the engines, the returns and both files keep the system's presets");
        check(engineLines(fake).isEmpty(),
              "return: the mixer is sent nothing of the engines before the answer");
        // It keeps what was turned on it.
        QList<FakeMixerEngine> own = fakeMixerEngines("rivoc");
        own[0].params[0] = 0.123;
        check(fakeRuns(fake, own), "return: the mixer runs its own reverb, as turned on it");
        shootAs(m_prefix + QStringLiteral("-question-after-return"));
        QQuickItem* prompt = item("sendReceivePrompt");
        if (!isOpened("sendReceivePrompt") || !prompt) {
            return;
        }
        answer(prompt);
        if (m_send) {
            sent(fake, Hall);
        } else {
            received(fake);
        }
    }

private:
    // Send or Receive and Confirm, pressed on the prompt.
    void answer(QQuickItem* prompt)
    {
        click(child(child(prompt, m_send ? "sendSettingsRect" : "receiveSettingsRect"), "cardArea"));
        click(child(prompt, "confirmBtn"));
    }

    // The mixer goes off the network with the question open, the answer is pressed while the
    // simulation stands in, and the mixer is back within the offline time: it is not asked again,
    // and the answer holds for it.
    void answerWhileAway(FakeMixer& fake, const QSignalSpy& askedAgain, const QSignalSpy& openings)
    {
        fake.goAway();
        waitFor([&] { return m_mixer->inOfflineMode() && m_mixer->session().simulated(); }, 30000);
        check(m_mixer->inOfflineMode() && m_mixer->session().simulated(),
              "away: the simulation stands in for the mixer gone");
        settle();
        check(isOpened("sendReceivePrompt"), "away: the question Send or Receive is still open");
        shootAs(m_prefix + QStringLiteral("-question-while-away"));
        QQuickItem* prompt = item("sendReceivePrompt");
        if (!isOpened("sendReceivePrompt") || !prompt) {
            return;
        }
        answer(prompt);
        waitFor([&] { return !isOpened("sendReceivePrompt") && !busy(); }, 15000);
        check(!isOpened("sendReceivePrompt") && m_mixer->inOfflineMode(),
              "away: answered while the simulation stands in");
        fake.comeBack();
        const auto back = [&] {
            return fake.back() && fake.connectionCount() >= 2 && fake.clientConnected() &&
                   !m_mixer->inOfflineMode() && m_mixer->fxModel4() && openings.count() >= 1;
        };
        waitFor(back, 30000);
        check(back(), "away: the mixer is back and its opening is over");
        if (m_send) {
            sent(fake, Hall);
        } else {
            received(fake);
        }
        check(askedAgain.isEmpty() && !isOpened("sendReceivePrompt"),
              "away: the question is not asked again");
    }

    // The mixer's network goes silent with the question open; the answer (Send, or Receive and
    // then My Systems' Load of Room) is pressed a moment later, the link's watchdog drops the
    // mixer and the simulation stands in; the mixer is back within the offline time. What it never
    // read is sent to it again as it connects, and it is not asked again.
    void answerIntoSilence(FakeMixer& fake, const QSignalSpy& askedAgain, const QSignalSpy& openings)
    {
        QQuickItem* prompt = item("sendReceivePrompt");
        if (m_load) {
            click(child(child(prompt, "receiveSettingsRect"), "cardArea"));
            click(child(prompt, "confirmBtn"));
            waitFor([&] { return !isOpened("sendReceivePrompt") && showsTheMixers(fake) && !busy(); }, 15000);
            check(showsTheMixers(fake), "silent: Receive takes the mixer's reverb first");
            closeGuidance();
        }
        // The network goes silent as the answer is pressed: the walk through the menu to Load
        // takes its time on a slow machine, which the run's watchdog (SilentRunWatchdogMs) leaves
        // far behind. The drop is then awaited as the event it is.
        QSignalSpy offline(m_mixer, &Nestra::MixerModel::inOfflineModeChanged);
        if (m_load) {
            if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(Room.name),
                                              [&] { fake.goSilent(); }))) {
                return;
            }
        } else {
            fake.goSilent();
            answer(prompt);
        }
        // Within the watchdog's time the screens still show the mixer connected.
        check(offline.isEmpty() && !m_mixer->inOfflineMode() && fake.connectionCount() == 1,
              "silent: pressed while the mixer still shows connected");
        const System& system = m_load ? Room : Hall;
        const auto dropped = [&] {
            return std::any_of(offline.cbegin(), offline.cend(),
                               [](const QList<QVariant>& arguments) { return arguments.at(0).toBool(); });
        };
        waitFor(
            [&] {
                return dropped() && !isOpened("sendReceivePrompt") && m_mixer->inOfflineMode() && !busy();
            },
            SilentRunWatchdogMs + 30000);
        check(dropped() && m_mixer->inOfflineMode() && fake.connectionCount() == 1,
              "silent: the watchdog drops the mixer, and the simulation stands in");
        check(engineLines(fake).isEmpty(), "silent: the mixer has read nothing of the engines");
        settle();
        check(shows(system), "silent: the engines show the system");
        shootAs(m_prefix + QStringLiteral("-dropped"));
        fake.comeBack();
        const auto back = [&] {
            return fake.back() && fake.connectionCount() >= 2 && fake.clientConnected() &&
                   !m_mixer->inOfflineMode() && m_mixer->fxModel4() && openings.count() >= 1;
        };
        waitFor(back, 30000);
        check(back(), "silent: the mixer is back and its opening is over");
        sent(fake, system);
        check(askedAgain.isEmpty() && !isOpened("sendReceivePrompt"),
              "silent: the question is not asked again");
    }

    // From the answer on (Send, or Receive and then My Systems' Load of Room) the mixer answers no
    // keep-alive request. Unanswered, it reads on and talks: once a request has waited the link's
    // bound, what it was sent counts as read, so the session is no longer sending, the reverb time
    // it turns then is taken, and back in time it goes on as it is, sent nothing again. OtherList,
    // it reads nothing and sends three lines of another list: nothing counts as read, and the mixer
    // back in time is sent the system again.
    void answerIntoOddAnswers(FakeMixer& fake, const QSignalSpy& askedAgain, const QSignalSpy& openings)
    {
        using State = Nestra::MixerSession::State;
        const bool talks = m_back == Back::Unanswered;
        QQuickItem* prompt = item("sendReceivePrompt");
        if (m_load) {
            click(child(child(prompt, "receiveSettingsRect"), "cardArea"));
            click(child(prompt, "confirmBtn"));
            waitFor([&] { return !isOpened("sendReceivePrompt") && showsTheMixers(fake) && !busy(); }, 15000);
            check(showsTheMixers(fake), "odd answers: Receive takes the mixer's reverb first");
            closeGuidance();
        }
        const auto answerOddly = [&] {
            if (talks) {
                fake.answerKeepAlive = false;
                fake.talkEvery(200, "RTA^AAAAAAAA");
            } else {
                fake.holdReading();
            }
        };
        if (m_load) {
            if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(Room.name), answerOddly))) {
                return;
            }
        } else {
            answerOddly();
            answer(prompt);
        }
        const System& system = m_load ? Room : Hall;
        const QString name = QString::fromLatin1(system.name);
        const auto state = [&] { return m_mixer->session().state(); };
        // The first reverb's time the desk turns, 0.123, as the slot, its engine and its return hold it.
        const auto turned = [&] {
            const Nestra::FxModel* engine = m_mixer->fxModel(0);
            const Nestra::GlobalFXModel* fxReturn = m_mixer->getFxChannelByIndex(0);
            const auto holds = [](const QJsonObject& params) {
                return qAbs(params.value(QStringLiteral(".par1")).toDouble() - 0.123) < 1e-9;
            };
            return engine && holds(m_mixer->effectsState().slot(0).params) &&
                   holds(engine->presetFx()->presetJsonData()) &&
                   holds(fxReturn->fxPreset()->presetJsonData());
        };
        if (talks) {
            waitFor([&] { return !isOpened("sendReceivePrompt") && !busy() && state() == State::Sent; },
                    30000);
            check(state() == State::Sent,
                  "unanswered: the mixer talked past the bound: the answer counts as made");
            sent(fake, system);
            // The desk turns its first reverb's time: taken, shown and stored.
            fake.send("SETD^f.0.par1^0.123\n");
            waitFor(turned, 15000);
            check(turned(), "unanswered: the engine and its return take the reverb time turned");
            settle();
            openTheInputsEffectsTab();
            shootAs(m_prefix + QStringLiteral("-turned"));
            save();
            check(stored(name, 0, "", m_mixer->effectsState().slot(0).params) ||
                      stored(name, 0, system.first, m_mixer->effectsState().slot(0).params),
                  "unanswered: both files hold the reverb time turned");
        } else {
            // Three lines of another list, unasked, once what was pressed is handed to the link, and
            // then a line the models hear of whatever is on its way: the three are read by then.
            waitFor([&] { return !isOpened("sendReceivePrompt") && !busy(); }, 30000);
            QSignalSpy heard(m_mixer->mixerConnect(), &Nestra::MixerConnect::UpdatePlayList);
            fake.send("SNAPSHOTLIST^Bank2^4\nSNAPSHOTLIST^Bank2^4\nSNAPSHOTLIST^Bank2^4\nUPDATE_PLAYLIST\n");
            waitFor([&] { return heard.count() >= 1; }, 15000);
            check(heard.count() >= 1 && state() == State::Sending,
                  "other list: its lines count as no answer: the mixer is still being sent");
            check(engineLines(fake).isEmpty(), "other list: the mixer has read nothing of the engines");
            settle();
            openTheInputsEffectsTab();
            shootAs(m_prefix + QStringLiteral("-unread"));
        }
        fake.goAway();
        waitFor([&] { return m_mixer->inOfflineMode() && m_mixer->session().simulated() && !busy(); }, 30000);
        check(m_mixer->inOfflineMode(), "odd answers: the mixer goes off the network");
        const int before = engineLines(fake).size();
        fake.comeBack();
        const auto back = [&] {
            return fake.back() && fake.connectionCount() >= 2 && fake.clientConnected() &&
                   !m_mixer->inOfflineMode() && m_mixer->fxModel4() && openings.count() >= 1 && !busy();
        };
        waitFor(back, 30000);
        check(back(), "odd answers: the mixer is back and its opening is over");
        if (talks) {
            settle();
            check(engineLines(fake).size() == before, "unanswered: the mixer back is sent nothing again");
            check(state() == State::Received && turned(),
                  "unanswered: the mixer back goes on as it is, its turned reverb shown");
            openTheInputsEffectsTab();
            shootAs(m_prefix + QStringLiteral("-back"));
        } else {
            sent(fake, system);
        }
        check(askedAgain.isEmpty() && !isOpened("sendReceivePrompt"),
              "odd answers: the question is not asked again");
    }

    // Send: the mixer runs the system's presets, which the panel and the returns show and both
    // files keep.
    void sent(FakeMixer& fake, const System& system)
    {
        QList<FakeMixerEngine> expected = fakeMixerEngines("rivoc");
        for (int slot = 0; slot < 2; ++slot) {
            const QJsonObject preset = builtInReverb(slot == 0 ? system.first : system.second);
            for (int n = 0; n < 5; ++n) {
                expected[slot].params[std::size_t(n)] =
                    preset.value(QStringLiteral(".par%1").arg(n + 1)).toDouble();
            }
        }
        waitFor([&] { return !isOpened("sendReceivePrompt") && fakeRuns(fake, expected) && !busy(); }, 15000);
        check(!isOpened("sendReceivePrompt") && fakeRuns(fake, expected),
              "send: the mixer runs the system's presets on both reverb engines");
        closeGuidance();
        showAndShoot(system, m_prefix);
        save();
        const QString name = QString::fromLatin1(system.name);
        check(shows(system) && stored(name, 0, system.first, builtInReverb(system.first)) &&
                  stored(name, 1, system.second, builtInReverb(system.second)),
              "send: the engines, the returns and both files hold the system's presets");
    }

    // Receive: the engines, the panel, the returns and both files take the mixer's reverb, and
    // the mixer is sent none.
    void received(FakeMixer& fake)
    {
        waitFor([&] { return !isOpened("sendReceivePrompt") && showsTheMixers(fake) && !busy(); }, 15000);
        check(showsTheMixers(fake), "receive: the engines and the returns take the mixer's reverb");
        closeGuidance();
        showAndShoot(HallReceived, m_prefix);
        save();
        check(showsTheMixers(fake) &&
                  stored(QString::fromLatin1(Hall.name), 0, "", m_mixer->effectsState().slot(0).params) &&
                  stored(QString::fromLatin1(Hall.name), 1, "", m_mixer->effectsState().slot(1).params),
              "receive: both files hold the mixer's reverb");
        check(engineLines(fake).isEmpty(), "receive: the mixer is sent nothing of the engines");
    }

    // Both files of Hall hold the built-in preset for slot.
    bool keeps(int slot, const char* preset) const
    {
        return stored(QString::fromLatin1(Hall.name), slot, preset, builtInReverb(preset));
    }

    // The fake's two reverb engines run the values given.
    static bool fakeRuns(const FakeMixer& fake, const QList<FakeMixerEngine>& expected)
    {
        const QList<FakeMixerEngine> engines = fake.engines();
        for (int slot = 0; slot < 2; ++slot) {
            for (int n = 0; n < 5; ++n) {
                if (qAbs(engines.value(slot).params[std::size_t(n)] -
                         expected.value(slot).params[std::size_t(n)]) > 1e-9) {
                    return false;
                }
            }
        }
        return engines.size() >= 2;
    }

    const bool m_send;
    const Back m_back;
    const bool m_load;
    const QString m_prefix;
};

// The run of a mixer that reports its engines later (see the top of the file).
class EffectsLaterRun : public EffectsRun
{
public:
    EffectsLaterRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems, Nestra::MixerModel* mixer,
                    bool receive)
        : EffectsRun(window, systems, mixer)
        , m_receive(receive)
        , m_prefix(QStringLiteral("effects-later-") +
                   (receive ? QStringLiteral("receive") : QStringLiteral("send")))
    {}

    void run()
    {
        createFirstSystem(QString::fromLatin1(Hall.name), Hall.type);
        closeGuidance();
        prepare(Hall);
        check(engines() == 4, "offline: the simulation's engines are there");
        AnsweringMixer answering(LaterMixerAddress, "rivoc", "FAKE-4329", 0, answerPresetRequests);
        if (!answering.started()) {
            check(false, "the fake mixer and its discovery answer start");
            return;
        }
        FakeMixer& fake = answering.fake();
        QSignalSpy openings(m_mixer, &Nestra::MixerModel::allCommandsReceived);
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("devicesDiscoveredListPopup")),
                                  "open");
        settle();
        if (!reached(walkTheWizard(m_receive ? WizardChoice::Receive : WizardChoice::Send,
                                   QString::fromLatin1(Gig.name)))) {
            return;
        }
        const System& system = m_receive ? Gig : Hall;
        const auto connected = [&] {
            return m_systems->currentSystemName() == QLatin1String(system.name) &&
                   !m_mixer->inOfflineMode() && !m_mixer->isDisconnected() && fake.clientConnected() &&
                   openings.count() >= 1 && !busy();
        };
        waitFor(connected, 30000);
        check(connected(), "wizard: the mixer is connected and its opening is over");
        closeGuidance();
        // Connected, before the mixer reports an engine: no slot has one, the effects tab waits and
        // takes no input, and nothing of the engines goes to the mixer.
        check(engines() == 0, "connected: the simulation's engines went with it");
        checkWaiting();
        check(engineLines(fake).isEmpty(), "connected: the mixer is sent nothing of the engines");

        fake.send(fakeMixerEngineReport("rivoc"));
        const QJsonObject own = fakeMixersReverb();
        const auto came = [&] {
            return engines() == 4 && !busy() &&
                   (m_receive ? runs(0, own) && runs(1, own)
                              : shows(Hall) && wasSent(fake, 0, builtInReverb(Hall.first)) &&
                                    wasSent(fake, 1, builtInReverb(Hall.second)));
        };
        waitFor(came, 15000);
        check(came(), m_receive ? "engines: they show the mixer's reverb"
                                : "engines: they show the system's presets, which the mixer is sent");
        showAndShoot(system, m_prefix);
        save();
        const QString name = QString::fromLatin1(system.name);
        check(m_receive ? stored(name, 0, "", own) && stored(name, 1, "", own)
                        : stored(name, 0, Hall.first, builtInReverb(Hall.first)) &&
                              stored(name, 1, Hall.second, builtInReverb(Hall.second)),
              "engines: both files hold them");
        if (m_receive) {
            check(engineLines(fake).isEmpty(), "engines: the mixer is sent none of its own");
        }
    }

private:
    int engines() const
    {
        int made = 0;
        for (int slot = 0; slot < 4; ++slot) {
            made += m_mixer->fxModel(slot) ? 1 : 0;
        }
        return made;
    }

    // The second input's effects tab waits for the engines: every tile reads "Waiting" and takes no
    // press, and the tab names no engine and shows none of its controls.
    void checkWaiting()
    {
        QQuickItem* panel = openEffectsTab();
        if (!panel) {
            return;
        }
        const QVariantList tiles = panel->property("tiles").toList();
        int waiting = 0;
        for (const QVariant& tile : tiles) {
            const QObject* shown = tile.value<QObject*>();
            const QQuickItem* button =
                shown ? qvariant_cast<QQuickItem*>(shown->property("button")) : nullptr;
            waiting += button && button->property("text").toString() == QLatin1String("Waiting") &&
                               !shown->property("enabled").toBool()
                           ? 1
                           : 0;
        }
        check(tiles.size() == 4 && waiting == 4, "connected: the four tiles wait, and take no press");
        const int selected = panel->property("selectedFxIndex").toInt();
        const QObject* second = tiles.value(1).value<QObject*>();
        if (QQuickItem* button = second ? qvariant_cast<QQuickItem*>(second->property("button")) : nullptr) {
            click(button);
        }
        check(panel->property("selectedFxIndex").toInt() == selected, "connected: a click selects no tile");
        QQuickItem* caption = child(panel, "globalLabel");
        check(!caption->isVisible() ||
                  caption->property("text").toString() == QLatin1String("Waiting for the mixer"),
              "connected: the tab names no engine");
        check(!child(panel, "reverbGlobalControlsRect")->isVisible(),
              "connected: the tab shows no engine's controls");
        shootAs(m_prefix + QStringLiteral("-waiting"));
        m_mixer->getChModel(Channel)->setChannelView(Nestra::ChannelInfo::NormalView);
        settle();
    }

    const bool m_receive;
    const QString m_prefix;
};

// The run of one slider (see the top of the file).
class EffectsSliderRun : public EffectsRun
{
public:
    EffectsSliderRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems, Nestra::MixerModel* mixer)
        : EffectsRun(window, systems, mixer)
    {}

    void run()
    {
        createFirstSystem(QStringLiteral("Hall"), 3);
        waitFor([this] { return inUse(Hall) && !busy(); }, 20000);
        closeGuidance();
        check(inUse(Hall), "first run: the RivoC system Hall is in use");
        if (!reached(makeClub6ThroughMySystems())) {
            return;
        }
        const Nestra::EffectsState::Slot& held = m_mixer->effectsState().slot(ChorusSlot);
        waitFor([&] { return choruses() && held.presetName == QLatin1String("Default Chorus") && !busy(); },
                15000);
        check(choruses() && held.presetName == QLatin1String("Default Chorus") &&
                  held.params == defaultChorus(),
              "new system: FX 3 runs Default Chorus");
        QQuickItem* detune = openChorus();
        if (!detune) {
            return;
        }
        // Detune dragged to the left by its handle, as a person drags it.
        QQuickItem* handle = qvariant_cast<QQuickItem*>(detune->property("handle"));
        const QPointF from = handle ? centreOf(handle) : centreOf(detune);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(m_window, (from - QPointF(step * 8, 0)).toPoint());
            QTest::qWait(30);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, (from - QPointF(64, 0)).toPoint());
        settle();
        settle();
        QJsonObject expected = defaultChorus();
        const double moved = held.params.value(QStringLiteral(".par1")).toDouble();
        expected.insert(QStringLiteral(".par1"), moved);
        check(moved < 0.8506 - 0.05, "drag: the chorus's detune moved");
        check(held.params == expected, "drag: every other value of the chorus stays");
        check(held.presetName.isEmpty() && !held.factory &&
                  m_mixer->fxPresetName3() == QLatin1String("No Preset"),
              "drag: the chorus is the user's, no longer Default Chorus");
        checkChorusRows(expected, "drag");
        shootAs(QStringLiteral("effects-slider-1-dragged"));
        save();
        check(storedChorus(expected), "drag: fxChannelData holds the whole chorus, detune as dragged");
        m_mixer->getChModel(Channel)->setChannelView(Nestra::ChannelInfo::NormalView);
        settle();
    }

    // The start again: Club6, in use at the quit, shows and runs the chorus it stored.
    void restart()
    {
        waitFor(
            [this] {
                return m_systems->currentSystemName() == QLatin1String("Club6") && choruses() && !busy();
            },
            20000);
        closeGuidance();
        const QJsonObject expected = storedChorusParams();
        const Nestra::EffectsState::Slot& held = m_mixer->effectsState().slot(ChorusSlot);
        waitFor([&] { return held.params == expected; });
        check(m_systems->currentSystemName() == QLatin1String("Club6") && held.params == expected &&
                  held.presetName.isEmpty(),
              "restart: Club6's chorus is as it was stored");
        QJsonObject kept = defaultChorus();
        kept.insert(QStringLiteral(".par1"), expected.value(QStringLiteral(".par1")));
        check(expected == kept, "restart: only the detune differs from Default Chorus");
        if (openChorus()) {
            checkChorusRows(expected, "restart");
            shootAs(QStringLiteral("effects-slider-restart"));
        }
    }

private:
    static constexpr int ChorusSlot = 2;

    static QJsonObject defaultChorus()
    {
        QString error;
        return QJsonDocument::fromJson(Nestra::OfflinePresets::presetValues(
                                           QStringLiteral("fxcho"), QStringLiteral("Default Chorus"), &error))
            .object();
    }

    bool choruses() const
    {
        const Nestra::FxModel* engine = m_mixer->fxModel(ChorusSlot);
        return m_mixer->rivoModel() == Nestra::MixerModel::RIVOB && engine &&
               engine->type() == Nestra::FXChannel::FXChorus;
    }

    // My Systems' Create New System: its first tile, the name, the lobby page's RivoB, Create.
    bool makeClub6ThroughMySystems()
    {
        QQuickItem* page = openNewSystemPage(QStringLiteral("Club6"));
        click(child(child(page, "mixerSelector"), "row2"));
        click(child(page, "buttonCreate"));
        waitFor([this] { return !isVisible("lobbyOverlay"); });
        waitFor([this] { return m_systems->currentSystemName() == QLatin1String("Club6") && choruses(); },
                15000);
        closeGuidance();
        check(m_systems->currentSystemName() == QLatin1String("Club6") && choruses(),
              "new system: Club6, a RivoB, is in use");
        return m_systems->currentSystemName() == QLatin1String("Club6");
    }

    // The second input's effects tab on FX 3, the chorus: its Detune slider, or null.
    QQuickItem* openChorus()
    {
        QQuickItem* panel = openTheInputsEffectsTab();
        const QVariantList tiles = panel ? panel->property("tiles").toList() : QVariantList();
        QObject* tile = tiles.value(ChorusSlot).value<QObject*>();
        QQuickItem* button = tile ? qvariant_cast<QQuickItem*>(tile->property("button")) : nullptr;
        check(button != nullptr, "panel: the effects tab shows FX 3's tile");
        if (!button) {
            return nullptr;
        }
        click(button);
        settle();
        QQuickItem* detune = shownIn("chorusTimeSlider");
        check(detune != nullptr, "panel: FX 3's tile shows the chorus's Detune slider");
        if (detune) {
            checkInsideWindow(detune, "panel: the Detune slider is inside the window");
        }
        return detune;
    }

    // The chorus rows stand at the values expected, and their boxes read them.
    void checkChorusRows(const QJsonObject& expected, const char* when)
    {
        const struct
        {
            const char* slider;
            const char* text;
            const char* key;
        } rows[] = {
            {"chorusTimeSlider", "chorusTimeText", ".par1"},
            {"chorusBassSlider", "chorusBassText", ".par2"},
            {"chorusLPFSlider", "chorusLPFText", ".par3"},
        };
        int placed = 0;
        for (const auto& row : rows) {
            QQuickItem* slider = shownIn(row.slider);
            const double value = expected.value(QLatin1String(row.key)).toDouble();
            placed += slider && qAbs(slider->property("value").toDouble() - value) < 0.01 ? 1 : 0;
        }
        const QQuickItem* density = shownIn("chorusBassText");
        const QString densityText = density ? density->property("text").toString() : QString();
        check(placed == 3, qPrintable(QStringLiteral("%1: every chorus row stands at its value").arg(when)));
        check(densityText == QLatin1String("34%"),
              qPrintable(QStringLiteral("%1: Density reads 34%").arg(when)));
        if (densityText != QLatin1String("34%")) {
            qInfo("effects: Density reads \"%s\"", qPrintable(densityText));
        }
    }

    QJsonObject storedChorusParams() const
    {
        QFile in(m_systems->systemsFolder() + QStringLiteral("/Club6/fxChannelData"));
        const QJsonObject record =
            in.open(QIODevice::ReadOnly)
                ? QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("Fx2")).toObject()
                : QJsonObject();
        return record.value(QStringLiteral("presetFx")).toObject();
    }

    bool storedChorus(const QJsonObject& expected) const { return storedChorusParams() == expected; }
};

// The run of the empty tile (see the top of the file).
class EffectsEmptyTileRun : public EffectsRun
{
public:
    EffectsEmptyTileRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems,
                        Nestra::MixerModel* mixer)
        : EffectsRun(window, systems, mixer)
    {}

    void run()
    {
        createFirstSystem(QString::fromLatin1(Hall.name), Hall.type);
        waitFor([this] { return inUse(Hall) && !busy(); }, 20000);
        closeGuidance();
        check(inUse(Hall), "first run: the RivoC system Hall is in use");
        if (!reached(makeDuoAThroughMySystems())) {
            return;
        }
        checkTheEmptyTile("no mixer", nullptr, QStringLiteral("effects-empty-tile-offline"));

        AnsweringMixer mixer(EmptyTileMixerAddress, "rivoa", "FAKE-4327");
        mixer.fake().runEngines("rivoa");
        if (!mixer.started()) {
            check(false, "the fake mixer and its discovery answer start");
            return;
        }
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("devicesDiscoveredListPopup")),
                                  "open");
        settle();
        if (!reached(walkTheWizard(WizardChoice::Send))) {
            return;
        }
        // Connected, the system sent (the second input's values among it), and the mixer has had
        // no command but its keep-alives for a while.
        const QByteArray sentInput = "SETD^i." + QByteArray::number(Channel) + '.';
        const auto quiet = [&] {
            const QList<FakeMixer::Line> lines = mixer.fake().lines();
            for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
                if (line->text != "ALIVE" && line->text != "SNAPSHOTLIST^Default" && !line->text.isEmpty()) {
                    return mixer.fake().nowMs() - line->atMs >= 800;
                }
            }
            return false;
        };
        const auto connected = [&] {
            return !m_mixer->inOfflineMode() && !m_mixer->isDisconnected() &&
                   mixer.fake().clientConnected() && threeEngines() && !busy() &&
                   !mixer.fake().commandsStartingWith({sentInput}).isEmpty() && quiet();
        };
        waitFor(connected, 30000);
        closeGuidance();
        check(connected() && m_systems->currentSystemName() == QLatin1String(DuoA),
              "wizard: Duo A is sent to the RivoA mixer, which reports its three engines");
        if (!connected()) {
            qInfo("effects: offline %d, disconnected %d, client %d, engines %d %d %d %d, busy %d, input "
                  "lines %d",
                  m_mixer->inOfflineMode(), m_mixer->isDisconnected(), mixer.fake().clientConnected(),
                  !!m_mixer->fxModel1(), !!m_mixer->fxModel2(), !!m_mixer->fxModel3(), !!m_mixer->fxModel4(),
                  busy(), int(mixer.fake().commandsStartingWith({sentInput}).size()));
        }
        if (!reached(connected())) {
            return;
        }
        checkTheEmptyTile("connected", &mixer.fake(), QStringLiteral("effects-empty-tile-connected"));
    }

private:
    static constexpr const char* DuoA = "Duo A";
    static constexpr const char* EmptyTileMixerAddress = "127.0.143.27";

    bool threeEngines() const
    {
        return m_mixer->rivoModel() == Nestra::MixerModel::RIVOA && m_mixer->fxModel1() &&
               m_mixer->fxModel2() && m_mixer->fxModel3() && !m_mixer->fxModel4();
    }

    // My Systems' Create New System: its first tile, the name, the lobby page's RivoA, Create.
    bool makeDuoAThroughMySystems()
    {
        QQuickItem* page = openNewSystemPage(QString::fromLatin1(DuoA));
        click(child(child(page, "mixerSelector"), "row1"));
        click(child(page, "buttonCreate"));
        waitFor([this] { return !isVisible("lobbyOverlay"); });
        const auto made = [this] {
            return m_systems->currentSystemName() == QLatin1String(DuoA) && threeEngines() && !busy();
        };
        waitFor(made, 15000);
        closeGuidance();
        check(made(), "new system: Duo A, a RivoA with three engines, is in use");
        return made();
    }

    // The shown items inside `item`, named.
    static QStringList shownInside(QQuickItem* item)
    {
        QStringList found;
        for (QQuickItem* child : item->childItems()) {
            if (child->isVisible() && child->opacity() > 0) {
                found << nameOf(child) << shownInside(child);
            }
        }
        return found;
    }

    // The second input's effects tab: its fourth tile is empty, shows nothing inside its frame,
    // and clicks where the third tile has its name, mute and send fader, moved over to the
    // fourth, and a drag up the fader's place, select nothing and change nothing of the
    // channel's fourth send; a mixer (when given) is sent none of it.
    void checkTheEmptyTile(const char* when, FakeMixer* fake, const QString& picture)
    {
        const auto what = [when](const char* text) { return QByteArray(when + QByteArray(": ") + text); };
        Nestra::MixerChModel* channel = m_mixer->getChModel(Channel);
        QQuickItem* panel = openTheInputsEffectsTab();
        const QVariantList tiles = panel ? panel->property("tiles").toList() : QVariantList();
        auto* live = tiles.size() == 4 ? qvariant_cast<QQuickItem*>(tiles.at(2)) : nullptr;
        auto* empty = tiles.size() == 4 ? qvariant_cast<QQuickItem*>(tiles.at(3)) : nullptr;
        check(live && empty, what("the effects tab shows four tiles"));
        if (!live || !empty) {
            return;
        }
        constexpr int Empty = 2;
        check(empty->property("slotState").toInt() == Empty && !empty->isEnabled(),
              what("the fourth tile is empty and takes no input"));
        const QStringList inside = shownInside(empty);
        check(inside.isEmpty(), what("the empty tile shows nothing inside its frame"));
        if (!inside.isEmpty()) {
            qInfo("effects: the empty tile shows %s", qPrintable(inside.join(QStringLiteral(", "))));
        }
        const QImage image = shootAs(picture);
        const qreal inset = empty->property("radius").toReal() + 2;
        const QRectF within = sceneRect(empty).adjusted(inset, inset, -inset, -inset);
        check(countOff(image, within, image.pixelColor(within.center().toPoint()), 6) == 0,
              what("the picture shows the tile's colour alone inside it"));

        const int selected = panel->property("selectedFxIndex").toInt();
        const double level = channel->fxRoom();
        const bool muted = channel->fxRoomMute();
        const int seen = fake ? fake->commands().size() : 0;
        const QPointF over = sceneRect(empty).topLeft() - sceneRect(live).topLeft();
        for (const char* control : {"button", "muteButton", "slider"}) {
            clickAt(centreOf(qvariant_cast<QQuickItem*>(live->property(control))) + over);
        }
        const QPointF fader = centreOf(qvariant_cast<QQuickItem*>(live->property("slider"))) + over;
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, (fader + QPointF(0, 60)).toPoint());
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(m_window, (fader + QPointF(0, 60 - 15 * step)).toPoint());
            QTest::qWait(30);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, (fader - QPointF(0, 60)).toPoint());
        settle();
        check(panel->property("selectedFxIndex").toInt() == selected &&
                  !qvariant_cast<QQuickItem*>(empty->property("button"))->property("checked").toBool(),
              what("the clicks on the empty tile select nothing"));
        check(channel->fxRoom() == level && channel->fxRoomMute() == muted,
              what("the channel's fourth send is as it was"));
        check(shownInside(empty).isEmpty(), what("the empty tile still shows nothing"));
        if (fake) {
            // The channel's mute, sent after the presses, reaches the mixer behind whatever they sent.
            channel->setMute(true);
            const QByteArray mark = "SETD^i." + QByteArray::number(Channel) + ".mute^1";
            waitFor([&] { return fake->commands().mid(seen).contains(mark); });
            QList<QByteArray> sent;
            for (const QByteArray& line : fake->commands().mid(seen)) {
                if (line != mark && (line.startsWith("SETD^i.") || line.startsWith("PRESETLIST^"))) {
                    sent << line;
                }
            }
            check(fake->commands().mid(seen).contains(mark) && sent.isEmpty(),
                  what("the mixer is sent nothing of the presses on the empty tile"));
            for (const QByteArray& line : sent) {
                qInfo("effects: sent after the presses: %s", line.constData());
            }
            channel->setMute(false);
        }
        channel->setChannelView(Nestra::ChannelInfo::NormalView);
        settle();
    }
};

// The start again with the RivoC mixer remembered at that address there, running its own reverb on
// its engines (`setUp` sets the fake up further); `restart` drives the application.
template <typename Run>
int againWithTheMixer(Run& run, const RunLog& log, const char* address, const char* serial,
                      std::function<void(FakeMixer&)> setUp, void (Run::*restart)(FakeMixer&))
{
    AnsweringMixer answering(address, "rivoc", serial, 0, std::move(setUp));
    if (!answering.started()) {
        qInfo("effects: FAIL the fake mixer and its discovery answer start");
        return 1;
    }
    answering.fake().runEngines("rivoc");
    if (run.ready()) {
        (run.*restart)(answering.fake());
    }
    return run.finish(log);
}

// This program was started with the first argument `first` or `again`.
bool started(int argc, char** argv, const char* first, const char* again)
{
    return argc > 1 && (std::strcmp(argv[1], first) == 0 || std::strcmp(argv[1], again) == 0);
}

// The two starts of a run that drives both itself, logged as <log>.log and <log>-restart.log.
template <typename Run>
int runTwice(int argc, char** argv, const char* log, const char* again)
{
    return runWholeApplicationTwice(
        argc, argv, QString::fromLatin1(log), QString::fromLatin1(log) + QStringLiteral("-restart"),
        RunNetworking::Quiet,
        [](bool restart, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& runLog) {
            Run run(&window, sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"),
                    sceneObject<Nestra::MixerModel>(engine, "mixerModel"));
            return run.ready() ? driveStart(run, restart, runLog) : run.finish(runLog);
        },
        again);
}

} // namespace

// The start again keeps the data folder the first start made; its mixer listens on a free port,
// which the mixer link is pointed at.
int main(int argc, char** argv)
{
    if (started(argc, argv, "--empty-tile", "--empty-tile")) {
        OmbrelTest::TestEnvironment environment;
        int applicationArgc = 1;
        return runWholeApplication(
            applicationArgc, argv, QStringLiteral("effects-empty-tile"), RunNetworking::Quiet,
            [](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
                EffectsEmptyTileRun run(
                    &window, sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"),
                    sceneObject<Nestra::MixerModel>(engine, "mixerModel"));
                if (run.ready()) {
                    run.run();
                }
                return run.finish(log);
            });
    }
    if (started(argc, argv, "--slider", "--slider-restart")) {
        return runTwice<EffectsSliderRun>(argc, argv, "effects-slider", "--slider-restart");
    }
    // The mixer back while the question is open, in time or late, or answered while it is away;
    // answered Send or Receive.
    using Back = EffectsReturnRun::Back;
    const struct
    {
        const char* first;
        const char* again;
        const char* address;
        bool send;
        Back back;
        bool load;
    } returns[] = {
        {"--return-send", "--return-send-restart", "127.0.143.21", true, Back::InTime, false},
        {"--return-receive", "--return-receive-restart", "127.0.143.22", false, Back::InTime, false},
        {"--return-late-send", "--return-late-send-restart", "127.0.143.23", true, Back::Late, false},
        {"--return-late-receive", "--return-late-receive-restart", "127.0.143.24", false, Back::Late, false},
        {"--return-away-send", "--return-away-send-restart", "127.0.143.25", true, Back::AnsweredAway, false},
        {"--return-away-receive", "--return-away-receive-restart", "127.0.143.26", false, Back::AnsweredAway,
         false},
        {"--return-silent-send", "--return-silent-send-restart", "127.0.143.27", true, Back::Silent, false},
        {"--return-silent-load", "--return-silent-load-restart", "127.0.143.28", false, Back::Silent, true},
        {"--return-unanswered-send", "--return-unanswered-send-restart", "127.0.143.61", true,
         Back::Unanswered, false},
        {"--return-unanswered-load", "--return-unanswered-load-restart", "127.0.143.62", false,
         Back::Unanswered, true},
        {"--return-other-list-send", "--return-other-list-send-restart", "127.0.143.63", true,
         Back::OtherList, false},
        {"--return-other-list-load", "--return-other-list-load-restart", "127.0.143.64", false,
         Back::OtherList, true},
    };
    for (const auto& variant : returns) {
        if (!started(argc, argv, variant.first, variant.again)) {
            continue;
        }
        // Late: the offline time is over long before the link's pause ends. Silent: the
        // keep-alive tells soon what the mixer has read.
        Nestra::MixerLinkTimings timings;
        if (variant.back == Back::Late) {
            timings.offlineTimeoutMs = 1;
        } else if (variant.back == Back::Silent) {
            timings.keepAliveMs = 200;
            timings.watchdogMs = SilentRunWatchdogMs;
        } else if (variant.back == Back::Unanswered) {
            // A request unanswered is given up after a few of these intervals.
            timings.keepAliveMs = 200;
            timings.answerWaitMs = 2000;
        } else if (variant.back == Back::OtherList) {
            // Nothing is given up meanwhile: the run is about the lines that answer nothing.
            timings.keepAliveMs = 200;
            timings.answerWaitMs = 60000;
        }
        const QString log = QString::fromLatin1(variant.first + 2).prepend(QStringLiteral("effects-"));
        return runWholeApplicationTwice(
            argc, argv, log, log + QStringLiteral("-restart"), RunNetworking::Quiet,
            [&variant](bool again, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
                EffectsReturnRun run(
                    &window, sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"),
                    sceneObject<Nestra::MixerModel>(engine, "mixerModel"), variant.send, variant.back,
                    variant.load);
                if (!again) {
                    if (run.ready()) {
                        run.run(variant.address);
                    }
                    return run.finish(log);
                }
                return againWithTheMixer(run, log, variant.address, "FAKE-4321", answerPresetRequests,
                                         &EffectsReturnRun::restart);
            },
            variant.again, timings);
    }
    // A system made offline, then a mixer connected through the wizard that reports its engines
    // later, received or sent.
    for (const bool receive : {true, false}) {
        if (argc > 1 && std::strcmp(argv[1], receive ? "--later-receive" : "--later-send") == 0) {
            const OmbrelTest::TestEnvironment environment;
            int applicationArgc = 1;
            return runWholeApplication(
                applicationArgc, argv,
                receive ? QStringLiteral("effects-later-receive") : QStringLiteral("effects-later-send"),
                RunNetworking::Quiet,
                [receive](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
                    EffectsLaterRun run(
                        &window, sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"),
                        sceneObject<Nestra::MixerModel>(engine, "mixerModel"), receive);
                    if (run.ready()) {
                        run.run();
                    }
                    return run.finish(log);
                });
        }
    }
    if (started(argc, argv, "--mixer", "--mixer-restart")) {
        return runTwice<EffectsMixerRun>(argc, argv, "effects-mixer", "--mixer-restart");
    }
    return runWholeApplicationTwice(
        argc, argv, QStringLiteral("effects"), QStringLiteral("effects-restart"), RunNetworking::Quiet,
        [](bool restart, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            EffectsRun run(&window, sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"),
                           sceneObject<Nestra::MixerModel>(engine, "mixerModel"));
            if (!restart) {
                if (run.ready()) {
                    run.make();
                    run.loadInTurn();
                    run.leaveHallWithTheMixerRemembered();
                }
                return run.finish(log);
            }
            return againWithTheMixer(run, log, MixerAddress, "FAKE-4320", {},
                                     &EffectsRun::receiveTheMixersReverb);
        });
}
