// A Send after a start again, end to end: the whole application, started as the product starts on
// a virtual X server in a data folder of its own, on a first run. The fake mixer (an eight-input
// mixer) listens on 127.0.143.14 and answers the mixer discovery there. The run
//  - creates the first system, finds the fake in the connect wizard and receives it into a new
//    system, "Gig";
//  - the mixer reports an I/O device on input 3 and names an instrument on inputs 4 and 5; the
//    faders of inputs 3 and 4 go to 0.512886, input 5's to 0.58, all three are muted, and the
//    application quits.
// Then it starts the application again in the same data folder (this program with --restart),
// with the fake back on its address and port, reporting the device as its session starts and a
// second device, never seen before, on input 5, which input 5 keeps its own level and mute
// with after the Send (send-restore-sent.png shows inputs 3 to 5). Gig is
// loaded and its mixer reconnected, which asks whether to send the stored system or take the
// mixer's (send-restore-question.png); the run checks that no channel has been sent anything
// before the answer, presses the send card and Confirm, and checks that every channel's level and
// mute reach the mixer, the strips' models and their faders and mute buttons
// (send-restore-sent.png), and the channel files once the system is saved. Last, the mixer drops
// the connection and the application reconnects by itself: that session asks for the USB sticks
// once (send-restore-reconnected.png). The pictures go into the folder OMBREL_SCREENSHOT_DIR
// names; the exit status is the number of failed checks.

#include "EntryPoint.h"
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerSystemsRun.h"
#include "Model/mixer/MixerChModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <map>

namespace {

const char* const MixerAddress = "127.0.143.14";
const QByteArray DeviceReport = "MSG^[IONEXA].2:VOMO_DI7\n";
// A second device, reported on input 5 before the answer at the start again.
const QByteArray NewDeviceReport = "MSG^[IONEXA].4:VOMO_DI9\n";
const QString System = QStringLiteral("Gig");

struct Channel
{
    double gain;
    bool mute;
};

// What the user set on input 3 (fed by the device), input 4 and input 5.
const std::map<int, Channel> Stored = {{2, {0.512886, true}}, {3, {0.512886, true}}, {4, {0.58, true}}};

class SendRestoreRun : public MixerSystemsRun
{
public:
    SendRestoreRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
                   FakeMixer& fake)
        : MixerSystemsRun(window, "send restore", model, systems, fake)
    {}

    void run()
    {
        if (!receivedIntoANewSystem(System)) {
            return;
        }
        m_fake.send(DeviceReport + "SETD^i.3.instrument^Vocal:Male\nSETD^i.4.instrument^Vocal:Male\n");
        waitFor([this] {
            return m_model->channelAt(2)->deviceId() == QLatin1String("VOMO_DI7") &&
                   !m_model->channelAt(3)->isEmpty() && !m_model->channelAt(4)->isEmpty();
        });
        check(m_model->channelAt(2)->deviceId() == QLatin1String("VOMO_DI7"),
              "first start: the mixer's device feeds input 3");
        for (const auto& [channel, values] : Stored) {
            m_model->channelAt(channel)->setGain(values.gain, false, false);
            m_model->channelAt(channel)->setMute(values.mute, false, false);
        }
        waitFor([this] { return m_fake.received("SETD^i.3.mute^1") && m_fake.received("SETD^i.4.mute^1"); });
        check(m_fake.received("SETD^i.2.mix^0.512886") && m_fake.received("SETD^i.3.mute^1"),
              "first start: the levels and mutes reach the mixer");
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        shootAs(QStringLiteral("send-restore-first"));
    }

    void restart()
    {
        if (!askedAtTheStartAgain(System)) {
            return;
        }
        // The discovery loop's switch-off, which every start begins with, has had its time.
        QTest::qWait(3500);
        const int session = m_fake.connectionCount();
        const QList<QByteArray> beforeAnswer = m_fake.commands(session);
        QStringList sentEarly;
        for (const QByteArray& line : beforeAnswer) {
            if (line.startsWith("SETD^i.") || line.startsWith("SETS^i.")) {
                sentEarly << QString::fromLatin1(line);
            }
        }
        if (!sentEarly.isEmpty()) {
            qInfo("send restore: before the answer: %s", qPrintable(sentEarly.join(QStringLiteral(", "))));
        }
        check(sentEarly.isEmpty(), "restart: no channel is sent anything before the question is answered");
        shootAs(QStringLiteral("send-restore-question"));

        QSignalSpy sent(m_model, &Nestra::MixerModel::dataSent);
        pressSendOnTheQuestion();
        waitFor([&sent] { return !sent.isEmpty(); }, 15000);
        check(!sent.isEmpty(), "send: the stored system is sent");
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        const QList<QByteArray> afterAnswer = m_fake.commands(session).mid(beforeAnswer.size());
        for (const auto& [channel, values] : Stored) {
            const QString name = QStringLiteral("input %1").arg(channel + 1);
            const Nestra::MixerChModel* strip = m_model->channelAt(channel);
            check(FakeMixer::lastInputValue(afterAnswer, channel, "mix").toDouble() == values.gain &&
                      FakeMixer::lastInputValue(afterAnswer, channel, "mute") == (values.mute ? "1" : "0"),
                  qPrintable(QStringLiteral("send: %1's level and mute reach the mixer").arg(name)));
            check(strip->gain() == values.gain && strip->mute() == values.mute,
                  qPrintable(QStringLiteral("send: %1's strip holds its level and mute").arg(name)));
            showChannel(channel);
            QQuickItem* fader = control(channel, "fader");
            QQuickItem* mute = control(channel, "mute");
            check(fader && qAbs(fader->property("value").toDouble() - values.gain) < 1e-6 && mute &&
                      mute->property("checked").toBool() == values.mute,
                  qPrintable(QStringLiteral("send: %1's fader and mute button show them").arg(name)));
        }
        check(m_model->channelAt(4)->deviceId() == QLatin1String("VOMO_DI9"),
              "send: the device reported on input 5 before the answer feeds it");
        showChannel(3);
        shootAs(QStringLiteral("send-restore-sent"));

        // The system is saved as the application goes to the background.
        m_systems->onApplicationStateChanged(Qt::ApplicationInactive);
        m_systems->onApplicationStateChanged(Qt::ApplicationActive);
        for (const auto& [channel, values] : Stored) {
            QFile file(m_systems->systemPath() + QStringLiteral("/ch") + QString::number(channel));
            const QJsonObject stored = file.open(QIODevice::ReadOnly)
                                           ? QJsonDocument::fromJson(file.readAll()).object()
                                           : QJsonObject();
            check(stored.value(QStringLiteral("gain")).toDouble() == values.gain &&
                      stored.value(QStringLiteral("mute")).toBool() == values.mute,
                  qPrintable(QStringLiteral("send: ch%1 stores the level and mute").arg(channel)));
        }

        reconnectByItself();
    }

private:
    void showChannel(int channel)
    {
        QMetaObject::invokeMethod(item("chList"), "positionViewAtIndex", Q_ARG(int, channel),
                                  Q_ARG(int, 2 /*Center*/));
        settle();
    }

    // The mixer drops the connection; the application reconnects by itself, and that session
    // asks for the USB sticks once.
    void reconnectByItself()
    {
        const int before = m_fake.connectionCount();
        m_fake.closeClient();
        waitFor(
            [&] {
                return m_fake.connectionCount() > before && m_fake.clientConnected() &&
                       !m_model->inOfflineMode();
            },
            15000);
        check(m_fake.connectionCount() > before, "reconnect: the application reconnects by itself");
        QSignalSpy settled(m_model, &Nestra::MixerModel::allCommandsReceived);
        waitFor([&settled] { return !settled.isEmpty(); }, 15000);
        waitFor([this] { return !busy(); }, 15000);
        // Whatever the session's start asks for has been asked.
        QTest::qWait(1000);
        closeGuidance();
        // The start's reconnection to the remembered mixer, and this one.
        for (int connection : {before, m_fake.connectionCount()}) {
            const int asked = m_fake.commandsStartingWith({"USBMOUNTS"}, connection).size();
            qInfo("send restore: connection %d asked for the USB sticks %d times", connection, asked);
            check(
                asked == 1,
                qPrintable(
                    QStringLiteral("reconnect: connection %1 asks for the USB sticks once").arg(connection)));
        }
        shootAs(QStringLiteral("send-restore-reconnected"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    // At the start again the mixer names its devices as the session starts.
    return runTwiceAgainstAnsweringMixer<SendRestoreRun>(
        argc, argv, "send restore", QStringLiteral("send-restore"), QStringLiteral("send-restore-restart"),
        MixerAddress, "rivoa", "FAKE-4314", [](bool again, FakeMixer& fake) {
            if (again) {
                answerPresetRequests(fake);
                fake.openingDump = DeviceReport + NewDeviceReport;
            }
        });
}
