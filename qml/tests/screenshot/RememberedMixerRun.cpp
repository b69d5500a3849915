// The mixer remembered from the last run is the start's to connect, end to end: the whole
// application, started as the product starts on a virtual X server in a data folder of its own.
// The first start creates "Studio", a RivoC, on the lobby page; the last mixer the application
// connected was a RivoB on 127.0.143.81, the remembered desk. The start again, with that desk
// listening on the mixer port and another RivoB, the fake on 127.0.143.80, answering the mixer
// discovery and holding a desk of its own:
//  - loads Studio offline and leaves the remembered desk alone, Studio not being of its model
//    (remembered-mixer-start.png);
//  - in "Connect to Mixer" picks the RivoB found, whose page offers "Create New System"
//    (remembered-mixer-wizard.png), and makes the new system "Gig" of it: the application connects
//    to the RivoB picked and takes its desk without asking "Send or Receive?", the strips show
//    it and Gig's files store it, the remembered desk gets no connection, and the next start
//    remembers the RivoB picked (remembered-mixer-gig.png);
//  - presses Go Offline and loads Studio and then Gig through My Systems: the application stays
//    offline and connects to neither desk (remembered-mixer-offline.png).
// The pictures go into the folder OMBREL_SCREENSHOT_DIR names; the exit status is the number of
// failed checks.

#include "FakeMixerPresets.h"
#include "FakeMixerThread.h"
#include "MixerSystemsRun.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/SessionDirection.h"
#include "Model/mixer/files/LastMixerFile.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

const char* const ChosenAddress = "127.0.143.80";
const char* const RememberedAddress = "127.0.143.81";
const QString Studio = QStringLiteral("Studio");
const QString Gig = QStringLiteral("Gig");
constexpr int RivoCRow = 3;
// What the RivoB picked holds on its first input.
constexpr double DeskLevel = 0.62;

bool same(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

class RememberedMixerRun : public MixerSystemsRun
{
public:
    RememberedMixerRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
                       FakeMixer& fake)
        : MixerSystemsRun(window, "remembered mixer", model, systems, fake)
    {}

    // The first start: Studio, a RivoC, made on the lobby page; the RivoB on 127.0.143.81 was the
    // last mixer connected.
    void run()
    {
        if (!opened({m_model, m_systems}, "the scene has the mixer model and the saved systems")) {
            return;
        }
        createFirstSystem(Studio, RivoCRow);
        waitFor([this] { return studioInUse() && !busy(); }, 15000);
        closeGuidance();
        check(studioInUse(), "first run: Studio, a RivoC, is in use");
        check(Nestra::LastMixerFile::write(Nestra::LastMixerFile::path(),
                                           {QString::fromLatin1(RememberedAddress), QStringLiteral("rivob")}),
              "first run: the RivoB on 127.0.143.81 is the last mixer connected");
    }

    void restart()
    {
        if (!opened({m_model, m_systems}, "restart: the scene has the mixer model and the saved systems")) {
            return;
        }
        FakeMixerThread remembered("SETS^model^rivob\n", QHostAddress(QString::fromLatin1(RememberedAddress)),
                                   m_fake.port(), [](FakeMixer& fake) {
                                       fake.answerKeepAlive = true;
                                       fake.runEngines("rivob");
                                       answerPresetRequests(fake);
                                   });
        check(remembered.fake().listening(), "restart: the remembered desk listens on the mixer port");
        waitFor([this] { return studioInUse() && !busy(); }, 15000);
        closeGuidance();
        check(studioInUse() && m_model->inOfflineMode(), "restart: Studio is in use, offline");
        check(m_model->lastMixerIp() == QLatin1String(RememberedAddress),
              "restart: the RivoB is remembered and not connected to a RivoC system");
        shootAs(QStringLiteral("remembered-mixer-start"));

        QSignalSpy openingOver(m_model, &Nestra::MixerModel::allCommandsReceived);
        QSignalSpy asked(m_systems, &Nestra::LobbySystemListModel::promptSendReceive);
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("devicesDiscoveredListPopup")),
                                  "open");
        settle();
        WizardChecks checks;
        checks.onConfirmPage = [this] {
            QQuickItem* confirm = child(item("confirmMixerDevice"), "confirmButton");
            check(confirm->property("text").toString() == QLatin1String("Create New System"),
                  "wizard: a RivoB picked over a RivoC system makes a new system");
            shootAs(QStringLiteral("remembered-mixer-wizard"));
        };
        if (!reached(walkTheWizard(WizardChoice::Receive, Gig, checks))) {
            return;
        }
        const auto connected = [&] {
            return m_systems->currentSystemName() == Gig && m_fake.clientConnected() &&
                   !openingOver.isEmpty() && !m_model->inOfflineMode();
        };
        waitFor(connected, 15000);
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        check(connected() && m_model->ipAddress() == QLatin1String(ChosenAddress),
              "gig: the application is connected to the RivoB picked");
        check(asked.isEmpty() && !isOpened("sendReceivePrompt"), "gig: \"Send or Receive?\" is not asked");
        check(m_model->sessionDirection() == Nestra::SessionDirection::Received,
              "gig: the desk picked is taken as it is");
        check(remembered.fake().connectionCount() == 0, "gig: the remembered desk gets no connection");
        check(same(m_model->getChModel(0)->gain(), DeskLevel), "gig: the first strip shows the desk's level");
        check(m_fake.held("i.0.mix") == QByteArray::number(DeskLevel),
              "gig: the desk picked keeps its level");
        m_model->saveSystemData();
        check(same(channelFile(Gig, 0).value(QStringLiteral("gain")).toDouble(), DeskLevel),
              "gig: Gig's first channel file stores the desk's level");
        check(Nestra::LastMixerFile::read(Nestra::LastMixerFile::path()).ipAddress ==
                  QLatin1String(ChosenAddress),
              "gig: the RivoB picked is remembered for the next start");
        shootAs(QStringLiteral("remembered-mixer-gig"));

        click(item("goOfflineButton"));
        waitFor([this] { return m_model->inOfflineMode() && !m_fake.clientConnected() && !busy(); }, 15000);
        check(m_model->inOfflineMode() && !m_fake.clientConnected(), "offline: Go Offline leaves the RivoB");
        for (const QString& name : {Studio, Gig}) {
            check(loadThroughMySystems(*m_systems, name),
                  qPrintable(QStringLiteral("offline: %1 is loaded").arg(name)));
        }
        check(m_model->inOfflineMode() && m_model->ipAddress().isEmpty(),
              "offline: the Loads connect no mixer");
        check(remembered.fake().connectionCount() == 0 && m_fake.connectionCount() == 1,
              "offline: neither desk is connected again");
        shootAs(QStringLiteral("remembered-mixer-offline"));
    }

private:
    bool studioInUse() const
    {
        return m_systems->currentSystemName() == Studio && m_model->rivoModel() == Nestra::MixerModel::RIVOC;
    }
    QJsonObject channelFile(const QString& system, int channel) const
    {
        QFile file(m_systems->systemsFolder() + QLatin1Char('/') + system + QStringLiteral("/ch") +
                   QString::number(channel));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
};

} // namespace

int main(int argc, char** argv)
{
    return runTwiceAgainstAnsweringMixer<RememberedMixerRun>(
        argc, argv, "remembered mixer", QStringLiteral("remembered-mixer-run"),
        QStringLiteral("remembered-mixer-restart"), ChosenAddress, "rivob", "FAKE-4380",
        [](bool again, FakeMixer& fake) {
            fake.runEngines("rivob");
            answerPresetRequests(fake);
            if (again) {
                fake.send("SETS^i.0.instrument^Vocal:Male\nSETD^i.0.mix^" + QByteArray::number(DeskLevel) +
                          '\n');
            }
        });
}
