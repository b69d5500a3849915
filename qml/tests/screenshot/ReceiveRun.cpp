// A Receive takes the mixer's desk as it stands, end to end: the whole application, started as the
// product starts on a virtual X server in a data folder of its own, on a first run. The fake mixer
// (an eight-input mixer with two aux buses) listens on 127.0.143.42 and answers the mixer discovery
// there; before the application connects it holds a desk set up on it: instruments on inputs 1 to
// 3 at levels of their own, input 2 muted, input 3 sending to aux 1, the main master's level, aux
// 1's level and mute, the Line In's level. The run creates the first system, finds the fake in the
// connect wizard and receives it into a new system, "Desk", then checks that
//  - the strips' models hold the desk, and their faders and mute buttons show it
//    (receive-strips.png);
//  - the master section shows the main master's level (receive-master.png), and in its AUX view
//    aux 1's level and mute, and input 3's send on its strip's fader (receive-aux.png);
//  - the mixer still holds its desk: the Receive sent nothing over it;
//  - the channel files store it once the system is saved.
// The pictures go into the folder OMBREL_SCREENSHOT_DIR names; the exit status is the number of
// failed checks.

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerSystemsRun.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const char* const MixerAddress = "127.0.143.42";
const QString System = QStringLiteral("Desk");

// An input of the desk: its instrument, level and mute, and its send to aux 1.
struct Input
{
    int channel;
    const char* instrument;
    double level;
    bool mute;
    double auxSend;
};
const Input Inputs[] = {
    {0, "Vocal:Male", 0.62, false, 0.0},
    {1, "Drums:Kick", 0.48, true, 0.0},
    {2, "Vocal:Female", 0.55, false, 0.37},
};
constexpr double MainLevel = 0.41;
constexpr double Aux1Level = 0.66;
constexpr double LineInLevel = 0.29;

// The desk, as the lines that set it on the mixer.
QByteArray deskLines()
{
    QByteArray lines;
    for (const Input& input : Inputs) {
        const QByteArray path = "i." + QByteArray::number(input.channel) + '.';
        lines += "SETS^" + path + "instrument^" + input.instrument + '\n';
        lines += "SETD^" + path + "mix^" + QByteArray::number(input.level) + '\n';
        lines += "SETD^" + path + "mute^" + (input.mute ? "1" : "0") + '\n';
        lines += "SETD^" + path + "aux.0.value^" + QByteArray::number(input.auxSend) + '\n';
    }
    lines += "SETD^m.mix^" + QByteArray::number(MainLevel) + '\n';
    lines += "SETD^a.0.mix^" + QByteArray::number(Aux1Level) + "\nSETD^a.0.mute^1\n";
    for (const char* side : {"l.0", "l.1"}) {
        lines += QByteArray("SETD^") + side + ".mix^" + QByteArray::number(LineInLevel) + '\n';
    }
    return lines;
}

bool same(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

class ReceiveRun : public MixerSystemsRun
{
public:
    ReceiveRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
               Nestra::MasterAux* auxMasters, FakeMixer& fake)
        : MixerSystemsRun(window, "receive", model, systems, fake)
        , m_auxMasters(auxMasters)
    {}

    void run()
    {
        if (!opened({m_model, m_systems, m_auxMasters},
                    "the scene has the mixer model, the saved systems and the aux masters")) {
            return;
        }
        createFirstSystem(QStringLiteral("Studio"), 1);
        closeGuidance();
        if (!reached(receiveTheRivoAInto(System))) {
            return;
        }
        checkTheStrips();
        checkTheMasterSection();
        for (const Input& input : Inputs) {
            const QByteArray path = "i." + QByteArray::number(input.channel) + '.';
            check(m_fake.held(path + "mix").toDouble() == input.level &&
                      m_fake.held(path + "mute") == (input.mute ? "1" : "0") &&
                      m_fake.held(path + "aux.0.value").toDouble() == input.auxSend,
                  qPrintable(QStringLiteral("the mixer still holds input %1's level, mute and send")
                                 .arg(input.channel + 1)));
        }
        check(m_fake.held("m.mix").toDouble() == MainLevel && m_fake.held("a.0.mix").toDouble() == Aux1Level,
              "the mixer still holds its masters' levels");
        checkTheFiles();
    }

private:
    void checkTheStrips()
    {
        waitFor([this] { return same(m_model->channelAt(2)->gain(), Inputs[2].level); });
        for (const Input& input : Inputs) {
            const QString name = QStringLiteral("input %1").arg(input.channel + 1);
            const Nestra::MixerChModel* strip = m_model->channelAt(input.channel);
            check(!strip->isEmpty() && same(strip->gain(), input.level) && strip->mute() == input.mute &&
                      same(strip->auxSendGain(0), input.auxSend),
                  qPrintable(QStringLiteral("%1's strip holds the desk's instrument, level, mute and send")
                                 .arg(name)));
            QQuickItem* fader = control(input.channel, "fader");
            QQuickItem* mute = control(input.channel, "mute");
            check(fader && same(fader->property("value").toDouble(), input.level) && mute &&
                      mute->property("checked").toBool() == input.mute,
                  qPrintable(QStringLiteral("%1's fader and mute button show them").arg(name)));
        }
        const Nestra::LineInChannel* lineIn = m_model->getLineInChannel();
        check(lineIn && same(lineIn->gain(), LineInLevel), "the Line In holds the desk's level");
        shootAs(QStringLiteral("receive-strips"));
    }

    void checkTheMasterSection()
    {
        check(same(m_model->masterChModel()->gain(), MainLevel), "the main master holds the desk's level");
        const Nestra::AuxMasterModel* aux1 = m_auxMasters->auxChannelAt(0);
        check(aux1 && same(aux1->gain(), Aux1Level) && aux1->mute(), "aux 1 holds the desk's level and mute");

        click(item("openMasterPanel"));
        waitFor([this] { return shownItem("mxPanel"); });
        QQuickItem* mainFader = shownItem("mxPanel") ? shown("mxPanel", "masterFaderCtrl") : nullptr;
        check(mainFader && same(mainFader->property("value").toDouble(), MainLevel),
              "the master section's main fader shows the desk's level");
        closeGuidance();
        shootAs(QStringLiteral("receive-master"));

        click(item("auxButton"));
        waitFor([this] { return shownItem("auxPanel") && shownItem("chList1"); });
        QQuickItem* auxPanel = shownItem("auxPanel");
        QQuickItem* auxFader = auxPanel ? shown("auxPanel", "masterAuxFaderCtrl") : nullptr;
        QQuickItem* auxMute = auxPanel ? shown("auxPanel", "auxMuteBtn") : nullptr;
        check(auxFader && same(auxFader->property("value").toDouble(), Aux1Level) && auxMute &&
                  auxMute->property("checked").toBool(),
              "the AUX view shows aux 1's level and mute");
        QQuickItem* sends = shownItem("chList1");
        QQuickItem* sendStrip = sends ? visualChild(sends, QStringLiteral("channelStrip3")) : nullptr;
        QQuickItem* sendFader = sendStrip ? shownChild(sendStrip, QStringLiteral("fader")) : nullptr;
        check(sendFader && same(sendFader->property("value").toDouble(), Inputs[2].auxSend),
              "in the AUX view input 3's fader shows its send to aux 1");
        shootAs(QStringLiteral("receive-aux"));
        click(item("mixButton"));
    }

    // The system is saved as the application goes to the background.
    void checkTheFiles()
    {
        m_systems->onApplicationStateChanged(Qt::ApplicationInactive);
        m_systems->onApplicationStateChanged(Qt::ApplicationActive);
        for (const Input& input : Inputs) {
            QFile file(m_systems->systemPath() + QStringLiteral("/ch") + QString::number(input.channel));
            const QJsonObject stored = file.open(QIODevice::ReadOnly)
                                           ? QJsonDocument::fromJson(file.readAll()).object()
                                           : QJsonObject();
            const QJsonObject send =
                stored.value(QStringLiteral("auxSendsValues")).toArray().at(0).toObject();
            check(
                same(stored.value(QStringLiteral("gain")).toDouble(), input.level) &&
                    stored.value(QStringLiteral("mute")).toBool() == input.mute &&
                    same(send.value(QStringLiteral("auxSendGain0")).toDouble(), input.auxSend),
                qPrintable(QStringLiteral("ch%1 stores the desk's level, mute and send").arg(input.channel)));
        }
    }

    Nestra::MasterAux* m_auxMasters;
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    return runWholeApplication(
        argc, argv, QStringLiteral("receive-run"), RunNetworking::Quiet,
        [](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            return withAnsweringMixer(
                "receive", MixerAddress, "rivoa", "FAKE-4341", 0,
                [&](FakeMixer& fake) {
                    ReceiveRun run(&window, sceneObject<Nestra::MixerModel>(engine, "mixerModel"),
                                   sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"),
                                   sceneObject<Nestra::MasterAux>(engine, "masterAux"), fake);
                    run.run();
                    return run.finish(log);
                },
                // The desk is set up on the mixer before the application is there to hear of it.
                [](FakeMixer& fake) {
                    answerPresetRequests(fake);
                    fake.send(deskLines());
                });
        });
}
