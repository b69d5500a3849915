// The "New Devices Found" notice, end to end: the whole application, started as the product starts
// on a virtual X server in a data folder of its own, on a first run, with the fake mixer on
// loopback that the network targets name (the application takes it at start, as if picked in the
// lobby), answering the mixer discovery from its address, and two test loudspeaker programs on
// loopback addresses that the loudspeaker discovery names. The run
//  - waits until the mixer is connected and listed by the discovery, the first run's pages
//    closed: no notice opens for it, nor waits to;
//  - takes the mixer off the network (its link and its discovery answer) until the discovery
//    no longer lists it, and brings it back: once it is connected and listed again, still no
//    notice opens, nor waits to;
//  - has another mixer answer the discovery: its notice opens under the discovery indicator.
// The pictures are new-devices-*.png in the folder OMBREL_SCREENSHOT_DIR names. The exit status
// is the number of failed checks.

#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "LoopbackPeer.h"
#include "NamedMixerPeers.h"
#include "TestEnvironment.h"
#include "TestLoudspeakerTargets.h"
#include "common/NetworkTargets.h"

#include <QAbstractItemModel>
#include <QNetworkDatagram>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUdpSocket>

#include <string>
#include <utility>

namespace {

const char* const MixerAddress = "127.0.143.70";
const char* const OtherMixerAddress = "127.0.143.71";
const char* const FullRangeAddress = "127.0.30.230";
const char* const SubwooferAddress = "127.0.30.231";
const char* const NowhereAddress = "127.0.30.239";

// A mixer's answer to the discovery probe, from its address on the port given (0: any free one),
// while it is on the network.
class DiscoveryAnswer
{
public:
    DiscoveryAnswer(const char* address, quint16 port, const QByteArray& model, const QByteArray& serial,
                    bool heard)
        : m_heard(heard)
    {
        m_socket.bind(QHostAddress(QString::fromLatin1(address)), port);
        const QByteArray answer = "{\"model\":\"" + model + "\",\"serial\":\"" + serial + "\"}";
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this, answer] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram probe = m_socket.receiveDatagram();
                if (m_heard && probe.data() == "hellorivo-v1!") {
                    m_socket.writeDatagram(answer, probe.senderAddress(), probe.senderPort());
                }
            }
        });
    }

    quint16 port() const { return m_socket.localPort(); }
    void setHeard(bool heard) { m_heard = heard; }

private:
    QUdpSocket m_socket;
    bool m_heard;
};

class NewDevicesRun : public AppDriver
{
public:
    NewDevicesRun(QQuickWindow* window, QQmlContext* context, FakeMixer& fake, DiscoveryAnswer& answer,
                  DiscoveryAnswer& other)
        : AppDriver(window, "new devices")
        , m_mixer(context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>())
        , m_found(qobject_cast<QAbstractItemModel*>(
              context->contextProperty(QStringLiteral("discoveredDeviceListModel")).value<QObject*>()))
        , m_fake(fake)
        , m_answer(answer)
        , m_other(other)
    {}

    void run()
    {
        if (!opened({m_mixer, m_found}, "the scene has the mixer model and the discovered mixers")) {
            return;
        }
        // The notice's openings, counted from the event loop: it shows for a few seconds at least.
        QObject::connect(&m_noticeWatch, &QTimer::timeout, [this] {
            const bool shown = noticeShown();
            m_openings += shown && !m_wasShown ? 1 : 0;
            m_wasShown = shown;
        });
        m_noticeWatch.start(20);
        closeFirstRunPages();
        waitFor([this] { return connected() && listed() == 1; }, 30000);
        check(connected() && listed() == 1, "start: the mixer is connected and the discovery lists it");
        checkNoNotice("start");
        shootAs(QStringLiteral("new-devices-start"));

        // Off the network until the discovery has dropped it, then back.
        m_answer.setHeard(false);
        m_fake.goAway();
        waitFor([this] { return listed() == 0 && !m_fake.clientConnected(); }, 30000);
        check(listed() == 0 && !m_fake.clientConnected(), "away: the discovery no longer lists the mixer");
        m_answer.setHeard(true);
        m_fake.comeBack();
        waitFor([this] { return connected() && listed() == 1; }, 60000);
        check(connected() && listed() == 1, "return: the mixer is connected and listed again");
        checkNoNotice("return");
        shootAs(QStringLiteral("new-devices-return"));

        // A mixer not seen before is news.
        m_other.setHeard(true);
        waitFor([this] { return noticeShown(); }, 30000);
        check(noticeShown() && listed() == 2, "another mixer: its notice opens");
        if (noticeShown()) {
            // Held open (it closes by itself a few seconds after it opens) until it has faded in.
            m_window->findChild<QObject*>(QStringLiteral("hidePopUpTimer"))->setProperty("running", false);
            QObject* notice = madePopup("newDevicesFoundPopup");
            waitFor([notice] { return notice->property("opacity").toReal() >= 1.0; });
            checkInsideWindow(item("newDevicesFoundPopup"),
                              "another mixer: the notice lies inside the window");
        }
        shootAs(QStringLiteral("new-devices-other"));
    }

private:
    bool connected() const
    {
        return m_fake.clientConnected() && !m_mixer->property("isDisconnected").toBool() &&
               !m_mixer->property("inOfflineMode").toBool();
    }
    int listed() const { return m_found->rowCount(); }
    QObject* standIn() const { return m_window->findChild<QObject*>(QStringLiteral("newDevicesFoundPopup")); }
    bool noticeShown() const { return standIn()->property("visible").toBool(); }

    // The notice has not opened since the phase before, nor waits for anything to close, once
    // the window has shown what the discovery found.
    void checkNoNotice(const char* phase)
    {
        QObject* timer = m_window->findChild<QObject*>(QStringLiteral("showPopUpTimer"));
        waitFor([this, timer] { return !busy() && !timer->property("running").toBool(); }, 15000);
        const int opened = m_openings - std::exchange(m_openingsBefore, m_openings);
        const bool waits = standIn()->property("showNewDevicesFoundPopupLater").toBool();
        check(opened == 0 && !waits,
              (std::string(phase) + ": no notice of new devices opens for the mixer connected, nor waits to")
                  .c_str());
        if (opened > 0 || waits) {
            qInfo("new devices: %s: the notice opened %d time(s)%s", phase, opened,
                  waits ? " and waits" : "");
        }
    }

    QObject* m_mixer;
    QAbstractItemModel* m_found;
    FakeMixer& m_fake;
    DiscoveryAnswer& m_answer;
    DiscoveryAnswer& m_other;
    QTimer m_noticeWatch;
    bool m_wasShown = false;
    int m_openings = 0;
    int m_openingsBefore = 0;
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    const quint16 port =
        aimAtTestLoudspeakers(environment, FullRangeAddress, SubwooferAddress, NowhereAddress);
    using namespace Ombrel;
    NetworkTargets::setOverride(NetworkTarget::MixerPort,
                                std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
    NetworkTargets::setOverride(NetworkTarget::MixerAddress, MixerAddress);
    NetworkTargets::setOverride(NetworkTarget::MixerModel, "rivoc");
    NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryAddresses,
                                std::string(MixerAddress) + "," + OtherMixerAddress);
    return runWholeApplication(
        argc, argv, QStringLiteral("new-devices"), RunNetworking::AtOnce,
        [port](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            DiscoveryAnswer answer(MixerAddress, 0, "rivoc", "FAKE-0001", true);
            DiscoveryAnswer other(OtherMixerAddress, answer.port(), "rivob", "OTHER-0001", false);
            NamedMixerPeers peers(MixerAddress,
                                  quint16(std::stoi(NetworkTargets::text(NetworkTarget::MixerPort, "0"))),
                                  answer.port(), FullRangeAddress, SubwooferAddress, port);
            if (!peers.started() || answer.port() == 0 || other.port() != answer.port()) {
                qInfo("new devices: FAIL the fake mixer, the discovery answers and both loudspeakers start");
                return 1;
            }
            NewDevicesRun run(&window, engine.rootContext(), peers.fake(), answer, other);
            run.run();
            return run.finish(log);
        });
}
