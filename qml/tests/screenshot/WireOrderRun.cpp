// What a Send and a Load put on the wire, end to end: the whole application, started as the
// product starts on a virtual X server in a data folder of its own, on a first run. The run
//  - creates two RivoB systems with no mixer, "Club" in the lobby and "Stage" after it, and sets
//    in each muted and open inputs, the main muted or open and muted and open aux masters;
//    Stage is in use at the quit, and the mixer on 127.0.143.41 is remembered.
// Then it starts the application again in the same data folder (this program with --restart),
// with the fake mixer (a RivoB running its effects engines) on that address. Stage is loaded and
// its mixer reconnected, which asks whether to send the stored system or take the mixer's
// (wire-order-question.png); the run presses the send card and Confirm, and checks what the mixer
// received: each control's value once, Stage's own (no reset value and no full level on the way),
// a mute that ends on before the levels of its strip and one that ends off after them; the
// strips' models, faders and mute buttons and the master section show Stage
// (wire-order-sent.png, wire-order-sent-aux.png). Then My Systems loads Club while the mixer is
// connected, checked the same way (wire-order-loaded.png), and the systems' files are as the first
// start left them once the system is saved. The pictures go into the folder
// OMBREL_SCREENSHOT_DIR names; the exit status is the number of failed checks.

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/MixerLine.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "SoundBatch.h"
#include "SystemsFiles.h"

#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <vector>

namespace {

const char* const MixerAddress = "127.0.143.41";
constexpr int RivoB = 2;

struct Input
{
    int channel;
    double gain;
    bool mute;
};

struct AuxMaster
{
    int aux;
    double gain;
    bool mute;
};

struct System
{
    const char* name;
    std::vector<Input> inputs;
    double master;
    bool masterMute;
    std::vector<AuxMaster> auxMasters;
};

const System Club = {"Club",
                     {{0, 0.4, false}, {1, 0.35, true}, {2, 0.1, false}},
                     0.5,
                     false,
                     {{0, 0.35, false}, {1, 0.65, true}, {2, 0.2, false}, {3, 0.95, true}}};
const System Stage = {"Stage",
                      {{0, 0.724159, true}, {1, 0.55, false}, {2, 0.9, true}},
                      0.6,
                      true,
                      {{0, 0.8, true}, {1, 0.45, false}, {2, 0.9, true}, {3, 0.3, false}}};

// The lines the system's values go in.
QList<QByteArray> systemLines(const System& system)
{
    using Nestra::MixerLine;
    QList<QByteArray> lines;
    for (const Input& input : system.inputs) {
        const QByteArray strip = "i." + QByteArray::number(input.channel);
        lines << MixerLine::setNumber(strip + ".mix", input.gain)
              << MixerLine::setValue(strip + ".mute", input.mute ? "1" : "0");
    }
    lines << MixerLine::setNumber("m.mix", system.master)
          << MixerLine::setValue("mgmask", system.masterMute ? "8388608" : "0");
    for (const AuxMaster& aux : system.auxMasters) {
        const QByteArray strip = "a." + QByteArray::number(aux.aux);
        lines << MixerLine::setNumber(strip + ".mix", aux.gain)
              << MixerLine::setValue(strip + ".mute", aux.mute ? "1" : "0");
    }
    return lines;
}

class WireOrderRun : public AppDriver
{
public:
    WireOrderRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems)
        : AppDriver(window, "wire order")
        , m_model(model)
        , m_systems(systems)
    {}

    bool ready()
    {
        return opened({m_model, m_systems}, "the scene has the mixer model and the saved systems");
    }

    void run()
    {
        createFirstSystem(QString::fromLatin1(Club.name), RivoB);
        closeGuidance();
        if (!reached(make(Club))) {
            return;
        }
        m_systems->createNewSystem(QString::fromLatin1(Stage.name));
        m_systems->editingLobbySystem()->setSystemTypeIndex(RivoB);
        m_systems->editingLobbySystem()->setVenueType(QStringLiteral("NONE"));
        m_systems->addSystemToExistingList(true);
        if (!reached(make(Stage))) {
            return;
        }
        check(Nestra::LastMixerFile::write(Nestra::LastMixerFile::path(),
                                           {QString::fromLatin1(MixerAddress), QStringLiteral("rivob")}),
              "quit: the mixer is remembered");
        shootAs(QStringLiteral("wire-order-made"));
    }

    void restart(FakeMixer& fake)
    {
        waitFor([this] { return isOpened("sendReceivePrompt"); }, 30000);
        check(m_systems->currentSystemName() == QLatin1String(Stage.name), "restart: Stage is in use");
        if (!reached(isOpened("sendReceivePrompt"))) {
            return;
        }
        const QMap<QString, QByteArray> stored = systemsFiles(m_systems->systemsFolder());
        shootAs(QStringLiteral("wire-order-question"));

        const int session = fake.connectionCount();
        const int beforeAnswer = fake.commands(session).size();
        QSignalSpy sent(m_model, &Nestra::MixerModel::dataSent);
        pressSendOnTheQuestion();
        waitFor([&sent] { return !sent.isEmpty(); }, 15000);
        check(!sent.isEmpty(), "send: the stored system is sent");
        waitFor([this] { return !busy() && shows(Stage); }, 15000);
        closeGuidance();
        const QList<QByteArray> afterSend = fake.commands(session);
        checkBatch(afterSend.mid(beforeAnswer), Stage, "send");
        checkShown(Stage, "send");
        showChannel(0);
        shootAs(QStringLiteral("wire-order-sent"));
        checkAuxMasterShown(Stage, "send");
        shootAs(QStringLiteral("wire-order-sent-aux"));
        click(child(item("masterContent"), "mixButton"));

        if (!reached(loadThroughMySystems(*m_systems, QString::fromLatin1(Club.name)))) {
            return;
        }
        waitFor([this] { return !busy() && shows(Club); }, 15000);
        check(m_model->sessionDirection() == Nestra::SessionDirection::Sent,
              "load: the mixer is sent the system loaded");
        checkBatch(fake.commands(session).mid(afterSend.size()), Club, "load");
        checkShown(Club, "load");
        showChannel(0);
        shootAs(QStringLiteral("wire-order-loaded"));

        // The system is saved as the application goes to the background: nothing of either
        // system's files changed.
        m_systems->onApplicationStateChanged(Qt::ApplicationInactive);
        m_systems->onApplicationStateChanged(Qt::ApplicationActive);
        const QMap<QString, QByteArray> now = systemsFiles(m_systems->systemsFolder());
        const QStringList changed = changedFiles(stored, now);
        for (const QString& path : changed) {
            qInfo("wire order: changed: %s, from\n%s\nto\n%s", qPrintable(path),
                  stored.value(path).constData(), now.value(path).constData());
        }
        check(changed.isEmpty(), "the systems' files stay as they were");
    }

private:
    // The system in use takes the user's values, and the strips show them once the simulation's
    // echoes are in. It is left once the simulation has reported its effects engines (a while
    // after its model) and the system holds a preset for each: a system left before would have
    // them stored only when it is next loaded, by the engines of the mixer then connected.
    bool make(const System& system)
    {
        waitFor(
            [&] {
                return m_systems->currentSystemName() == QLatin1String(system.name) &&
                       m_model->rivoModel() == Nestra::MixerModel::RIVOB && !busy();
            },
            15000);
        waitFor([this] { return enginesHeld(); }, 15000);
        check(enginesHeld(),
              qPrintable(QStringLiteral("make: %1 holds a preset for each effects engine").arg(system.name)));
        closeGuidance();
        for (const Input& input : system.inputs) {
            m_model->addInstrumentAtChannelSlot(input.channel, Nestra::InstrumentBase::Male,
                                                Nestra::InstrumentBase::Vocal);
            m_model->channelAt(input.channel)->setGain(input.gain, false, false);
            m_model->channelAt(input.channel)->setMute(input.mute, false, false);
        }
        m_model->masterChModel()->setGain(system.master);
        m_model->masterChModel()->setMute(system.masterMute);
        for (const AuxMaster& aux : system.auxMasters) {
            m_model->auxMasterModels().at(aux.aux)->setGain(aux.gain);
            m_model->auxMasterModels().at(aux.aux)->setMute(aux.mute);
        }
        waitFor([&] { return shows(system); });
        check(shows(system), qPrintable(QStringLiteral("make: %1 holds its values").arg(system.name)));
        return shows(system);
    }

    bool enginesHeld() const
    {
        for (int slot = 0; slot < m_model->numFxReturns(); ++slot) {
            if (!m_model->fxModel(slot) || !m_model->effectsState().slot(slot).held()) {
                return false;
            }
        }
        return true;
    }

    bool shows(const System& system) const
    {
        for (const Input& input : system.inputs) {
            const Nestra::MixerChModel* strip = m_model->channelAt(input.channel);
            if (!strip || strip->gain() != input.gain || strip->mute() != input.mute) {
                return false;
            }
        }
        for (const AuxMaster& aux : system.auxMasters) {
            const Nestra::AuxMasterModel* strip = m_model->auxMasterModels().value(aux.aux);
            if (!strip || strip->gain() != aux.gain || strip->mute() != aux.mute) {
                return false;
            }
        }
        return m_model->masterChModel()->gain() == system.master &&
               m_model->masterChModel()->mute() == system.masterMute;
    }

    void checkBatch(const QList<QByteArray>& batch, const System& system, const char* what)
    {
        const QStringList problems = OmbrelTest::soundBatchProblems(batch, systemLines(system));
        for (const QString& problem : problems) {
            qInfo("wire order: %s: %s", what, qPrintable(problem));
        }
        qInfo("wire order: %s: the mixer received %d lines", what, int(batch.size()));
        check(problems.isEmpty(), qPrintable(QStringLiteral("%1: the mixer gets each of %2's values once, a "
                                                            "mute before the levels it guards")
                                                 .arg(QLatin1String(what), QLatin1String(system.name))));
    }

    // The strips' models, their faders and mute buttons, and the main's mute button show the system.
    void checkShown(const System& system, const char* what)
    {
        check(shows(system), qPrintable(QStringLiteral("%1: the models hold %2's values")
                                            .arg(QLatin1String(what), QLatin1String(system.name))));
        for (const Input& input : system.inputs) {
            showChannel(input.channel);
            QQuickItem* fader = control(input.channel, "fader");
            QQuickItem* mute = control(input.channel, "mute");
            check(fader && qAbs(fader->property("value").toDouble() - input.gain) < 1e-6 && mute &&
                      mute->property("checked").toBool() == input.mute,
                  qPrintable(QStringLiteral("%1: input %2's fader and mute button show it")
                                 .arg(QLatin1String(what))
                                 .arg(input.channel + 1)));
        }
        openMasterSection();
        QQuickItem* mainMute = child(item("masterContent"), "masterMuteBtn");
        check(mainMute && mainMute->property("checked").toBool() == system.masterMute,
              qPrintable(QStringLiteral("%1: the main's mute button shows it").arg(QLatin1String(what))));
    }

    // The master section's aux page on the first aux master shows its mute.
    void checkAuxMasterShown(const System& system, const char* what)
    {
        click(child(item("masterContent"), "auxButton"));
        waitForRest();
        QQuickItem* mute = child(item("masterContent"), "auxMuteBtn");
        check(
            mute && mute->property("checked").toBool() == system.auxMasters.front().mute,
            qPrintable(
                QStringLiteral("%1: the first aux master's mute button shows it").arg(QLatin1String(what))));
    }

    // The master section open beside the strips, as its tab opens it.
    void openMasterSection()
    {
        QQuickItem* panel = item("masterPanel");
        if (!panel->property("expanded").toBool()) {
            click(item("openMasterPanel"));
            waitFor([panel] { return panel->property("expanded").toBool(); });
            waitForRest();
            closeGuidance();
        }
        check(panel->property("expanded").toBool(), "the master section opens");
    }

    void showChannel(int channel)
    {
        QMetaObject::invokeMethod(item("chList"), "positionViewAtIndex", Q_ARG(int, channel),
                                  Q_ARG(int, 0 /*Beginning*/));
        settle();
    }

    Nestra::MixerModel* m_model;
    Nestra::LobbySystemListModel* m_systems;
};

} // namespace

// The start again keeps the data folder the first start made; its mixer listens on a free port,
// which the mixer link is pointed at.
int main(int argc, char** argv)
{
    return runWholeApplicationTwice(
        argc, argv, QStringLiteral("wire-order"), QStringLiteral("wire-order-restart"), RunNetworking::Quiet,
        [](bool restart, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            WireOrderRun run(&window, sceneObject<Nestra::MixerModel>(engine, "mixerModel"),
                             sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"));
            if (!run.ready()) {
                return run.finish(log);
            }
            if (!restart) {
                run.run();
                return run.finish(log);
            }
            AnsweringMixer mixer(MixerAddress, "rivob", "FAKE-4341", 0, [](FakeMixer& fake) {
                answerPresetRequests(fake);
                fake.runEngines("rivob");
            });
            if (!mixer.started()) {
                qInfo("wire order: FAIL the fake mixer and its discovery answer start");
                return 1;
            }
            run.restart(mixer.fake());
            return run.finish(log);
        });
}
