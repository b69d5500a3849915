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

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "ChannelInfo.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/FxModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "Model/mixer/presets/PresetFx.h"
#include "TestEnvironment.h"

#include <QQmlContext>
#include <QQuickItem>

#include <algorithm>
#include <array>

namespace {

constexpr int Channel = 1;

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
// Hall as the mixer's own reverb received into it: no preset name.
const System HallReceived{"Hall", 3, "", "", false, {"Reverb", "Reverb", "Delay", "Room"}};

const char* const MixerAddress = "127.0.143.20";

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
            const QString prefix =
                QStringLiteral("effects-%1-%2").arg(turn).arg(QString::fromLatin1(system->name).toLower());
            checkPanel(*system, prefix + QStringLiteral("-panel"));
            checkReturns(*system, prefix + QStringLiteral("-returns"));
        }
    }

    // Hall in use at the quit, and the mixer it was connected to remembered.
    void leaveHallWithTheMixerRemembered()
    {
        if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(Hall.name)))) {
            return;
        }
        waitFor([&] { return inUse(Hall) && shows(Hall); }, 15000);
        QString error;
        check(Nestra::LastMixerFile::write(Nestra::LastMixerFile::path(),
                                           {QString::fromLatin1(MixerAddress), QStringLiteral("rivoc")},
                                           &error),
              "quit: the mixer is remembered");
    }

    // The start again: Hall loaded, the remembered mixer reconnected with its engines, the
    // question answered Receive on the prompt.
    void receiveTheMixersReverb(FakeMixer& fake)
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
            return;
        }
        QQuickItem* prompt = item("sendReceivePrompt");
        settle();
        check(engineLines(fake).isEmpty(),
              "restart: the mixer is sent nothing of the engines before the answer");
        check(shows(Hall), "restart: until the answer the engines show the system's presets");
        shootAs(QStringLiteral("effects-restart-question"));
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
        checkPanel(HallReceived, QStringLiteral("effects-restart-received-panel"));
        checkReturns(HallReceived, QStringLiteral("effects-restart-received-returns"));
        check(engineLines(fake).isEmpty(), "restart: the mixer is sent nothing of the engines after Receive");
    }

private:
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

    // The second input's effects panel: the Global Reverb selector names the first engine's
    // preset and each reverb row stands where the engine's value puts it.
    void checkPanel(const System& system, const QString& picture)
    {
        Nestra::MixerChModel* strip = m_mixer->getChModel(Channel);
        strip->setChannelView(Nestra::ChannelInfo::DynamicView);
        settle();
        QQuickItem* tabs = shownIn("advancedTab");
        check(tabs != nullptr, "panel: the strip shows its tabs");
        if (!tabs) {
            return;
        }
        tabs->setProperty("currentIndex", 2);
        settle();
        QQuickItem* panel = shownIn("MixerFxPanel");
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
        strip->setChannelView(Nestra::ChannelInfo::NormalView);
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

} // namespace

// The start again keeps the data folder the first start made; its mixer listens on a free port,
// which the mixer link is pointed at.
int main(int argc, char** argv)
{
    return runWholeApplicationTwice(
        argc, argv, QStringLiteral("effects"), QStringLiteral("effects-restart"), RunNetworking::Quiet,
        [](bool restart, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            QQmlContext* context = engine.rootContext();
            auto* systems = qobject_cast<Nestra::LobbySystemListModel*>(
                context->contextProperty(QStringLiteral("lobbySystemListModel")).value<QObject*>());
            auto* mixer = qobject_cast<Nestra::MixerModel*>(
                context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>());
            EffectsRun run(&window, systems, mixer);
            if (!restart) {
                if (run.ready()) {
                    run.make();
                    run.loadInTurn();
                    run.leaveHallWithTheMixerRemembered();
                }
                return run.finish(log);
            }
            AnsweringMixer answering(MixerAddress, "rivoc", "FAKE-4320");
            if (!answering.started()) {
                qInfo("effects: FAIL the fake mixer and its discovery answer start");
                return 1;
            }
            answering.fake().runEngines("rivoc");
            if (run.ready()) {
                run.receiveTheMixersReverb(answering.fake());
            }
            return run.finish(log);
        });
}
