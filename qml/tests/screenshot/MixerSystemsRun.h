#pragma once

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/MixerModel.h"
#include "common/NetworkTargets.h"

#include <QByteArray>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QString>

#include <functional>

// A whole-application run that drives the mixer model and the saved systems of the scene against
// the fake mixer.
class MixerSystemsRun : public AppDriver
{
public:
    MixerSystemsRun(QQuickWindow* window, const char* run, Nestra::MixerModel* model,
                    Nestra::LobbySystemListModel* systems, FakeMixer& fake)
        : AppDriver(window, run)
        , m_model(model)
        , m_systems(systems)
        , m_fake(fake)
    {}

protected:
    // A first start's opening: the scene holds the mixer model and the saved systems, the first
    // system ("Studio", of the selector's second row) is created, and the one mixer found, a
    // RivoA, is received into a new system of that name and connected. False when the run cannot
    // go on.
    bool receivedIntoANewSystem(const QString& system)
    {
        if (!opened({m_model, m_systems}, "the scene has the mixer model and the saved systems")) {
            return false;
        }
        createFirstSystem(QStringLiteral("Studio"), 1);
        closeGuidance();
        return reached(receiveTheRivoAInto(system));
    }

    // A start again's opening: the scene holds the mixer model and the saved systems, and the
    // system of that name is in use, its mixer connected again and asked whether to send the
    // stored system or take the mixer's. False when the run cannot go on.
    bool askedAtTheStartAgain(const QString& system)
    {
        if (!opened({m_model, m_systems}, "restart: the scene has the mixer model and the saved systems")) {
            return false;
        }
        waitFor([this] { return isOpened("sendReceivePrompt") && m_fake.clientConnected(); }, 20000);
        check(m_systems->currentSystemName() == system,
              qPrintable(QStringLiteral("restart: %1 is in use").arg(system)));
        return reached(isOpened("sendReceivePrompt"));
    }

    // In the connect wizard: the one mixer found, a RivoA, received into a new system of that name
    // and connected, its opening over. False when it is not.
    bool receiveTheRivoAInto(const QString& system)
    {
        QSignalSpy openingOver(m_model, &Nestra::MixerModel::allCommandsReceived);
        if (!receiveTheMixerFoundInto(system)) {
            return false;
        }
        const auto received = [&] {
            return m_systems->currentSystemName() == system &&
                   m_model->rivoModel() == Nestra::MixerModel::RIVOA;
        };
        waitFor([&] { return received() && m_fake.clientConnected() && !openingOver.isEmpty(); }, 15000);
        check(received() && !openingOver.isEmpty(),
              qPrintable(QStringLiteral("the mixer is received into %1").arg(system)));
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        return m_model->rivoModel() == Nestra::MixerModel::RIVOA;
    }

    // The shown item of that name, or null while there is none (a strip the panel makes when it
    // first shows it).
    QQuickItem* shownItem(const char* name) const
    {
        auto* found = m_window->findChild<QQuickItem*>(QLatin1String(name));
        if (!found) {
            found = visualChild(m_window->contentItem(), QLatin1String(name));
        }
        return found && found->isVisible() ? found : nullptr;
    }

    Nestra::MixerModel* m_model;
    Nestra::LobbySystemListModel* m_systems;
    FakeMixer& m_fake;
};

// Two starts of the whole application in one data folder (runWholeApplicationTwice, the loudspeaker
// side's networking quiet), each against an answering mixer on address (withAnsweringMixer, the run
// named `run`) and driven by a Run (a MixerSystemsRun made of the window, the scene's mixer model,
// its saved systems and the fake: driveStart). The start again keeps the data folder the first
// start made and the mixer's port, which the first start hands it in OMBREL_MIXER_PORT. setUp, where
// given, sets each start's fake up further on its thread, told whether it is the start again's.
template <typename Run>
int runTwiceAgainstAnsweringMixer(int argc, char** argv, const char* run, const QString& firstLog,
                                  const QString& againLog, const char* address, const QByteArray& model,
                                  const QByteArray& serial,
                                  const std::function<void(bool again, FakeMixer&)>& setUp = {})
{
    return runWholeApplicationTwice(
        argc, argv, firstLog, againLog, RunNetworking::Quiet,
        [&](bool again, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            const quint16 port =
                again ? Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::MixerPort, 0) : quint16(0);
            return withAnsweringMixer(
                run, address, model, serial, port,
                [&](FakeMixer& fake) {
                    Run driver(&window, sceneObject<Nestra::MixerModel>(engine, "mixerModel"),
                               sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"),
                               fake);
                    return driveStart(driver, again, log);
                },
                setUp ? std::function<void(FakeMixer&)>(
                            [&setUp, again](FakeMixer& fake) { setUp(again, fake); })
                      : std::function<void(FakeMixer&)>());
        });
}
