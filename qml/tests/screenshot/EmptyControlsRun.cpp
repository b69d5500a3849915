// A Send of controls stored empty, end to end: the whole application, started as the product starts
// on a virtual X server in a data folder of its own, on a first run. The fake mixer (an eight-input
// mixer) listens on 127.0.143.87 and answers the mixer discovery there. The run
//  - creates the first system, finds the fake in the connect wizard and receives it into a new
//    system, "Gig"; the mixer names an instrument on input 1 and nothing else of it, so input 1
//    shows "No Preset" (empty-controls-first.png), and the application quits: Gig's channel file
//    keeps input 1's equaliser, compressor and gate keys empty.
// Then it starts the application again in the same data folder (this program with --restart), with
// the fake back on its address and port. Gig is loaded and its mixer reconnected, which asks whether
// to send the stored system or take the mixer's. With the question open the mixer reports its own
// values for input 1's second band's gain, third band's frequency, equaliser bypass, compressor
// threshold and make-up gain and gate depth, which input 1 does not take
// (empty-controls-question.png). The run presses the send card and Confirm, and checks that the
// mixer then runs what input 1 shows for each of them, that input 1 still shows what it showed
// before, its equaliser's second band on the screen too (empty-controls-sent.png), and that the
// channel file keeps the keys empty once the system is saved. The pictures go into the folder
// OMBREL_SCREENSHOT_DIR names; the exit status is the number of failed checks.

#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerLine.h"
#include "MixerSystemsRun.h"
#include "Model/mixer/MixerChModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

const char* const MixerAddress = "127.0.143.87";
const QString System = QStringLiteral("Gig");

// The controls of input 1 the mixer reports while the question is open, each with a value input 1
// does not show, and the value input 1 shows for it.
struct Reported
{
    const char* word;
    const char* value;
    double (*shown)(const Nestra::MixerChModel&);
};

const Reported Reports[] = {
    {"eq.b2.gain", "0.8", [](const Nestra::MixerChModel& s) { return s.eqGain(1); }},
    {"eq.b3.freq", "0.7", [](const Nestra::MixerChModel& s) { return s.eqFreq(2); }},
    {"eq.bypass", "1", [](const Nestra::MixerChModel& s) { return double(s.eqBypass()); }},
    {"dyn.threshold", "0.3", [](const Nestra::MixerChModel& s) { return s.dynThreshold(); }},
    {"dyn.outgain", "0.9", [](const Nestra::MixerChModel& s) { return s.dynGain(); }},
    {"gate.depth", "0.6", [](const Nestra::MixerChModel& s) { return s.gateDepth(); }},
};
constexpr int ReportCount = int(std::size(Reports));

QByteArray path(const Reported& report)
{
    return QByteArray("i.0.") + report.word;
}

class EmptyControlsRun : public MixerSystemsRun
{
public:
    EmptyControlsRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
                     FakeMixer& fake)
        : MixerSystemsRun(window, "empty controls", model, systems, fake)
    {}

    void run()
    {
        if (!receivedIntoANewSystem(System)) {
            return;
        }
        m_fake.send("SETS^i.0.instrument^Vocal:Male\n");
        waitFor([this] { return !m_model->channelAt(0)->isEmpty(); });
        check(!m_model->channelAt(0)->isEmpty() &&
                  m_model->channelAt(0)->presetName() == QLatin1String("No Preset"),
              "first start: the mixer names input 1's instrument, without a preset");
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        shootAs(QStringLiteral("empty-controls-first"));
    }

    void restart()
    {
        if (!askedAtTheStartAgain(System)) {
            return;
        }
        closeGuidance();
        const QJsonObject storedBefore = storedPreset();
        check(emptyInFile(storedBefore), "restart: Gig's channel file keeps input 1's controls empty");

        // The mixer's own values; a preset nobody asked for behind them tells when they are in.
        QSignalSpy presets(m_model->mixerLink(), &Nestra::IMixerLink::chPresetData);
        QByteArray lines;
        for (const Reported& report : Reports) {
            lines += "SETD^" + path(report) + '^' + report.value + '\n';
        }
        m_fake.send(lines + "READPRESET^ch^u:Behind^{}\n");
        const auto in = [&] {
            return !presets.isEmpty() && presets.last().at(0).toString() == QLatin1String("Behind");
        };
        waitFor(in, 15000);
        check(in(), "reports: the mixer's reports are in");
        const Nestra::MixerChModel& strip = *m_model->channelAt(0);
        QList<double> shown;
        for (const Reported& report : Reports) {
            shown.append(report.shown(strip));
            check(m_fake.held(path(report)) == report.value &&
                      Nestra::MixerLine::numberText(shown.last()) != QByteArray(report.value),
                  qPrintable(QStringLiteral("question open: the mixer runs its own %1, input 1 shows another")
                                 .arg(QLatin1String(report.word))));
        }
        shootAs(QStringLiteral("empty-controls-question"));

        QSignalSpy sent(m_model, &Nestra::MixerModel::dataSent);
        pressSendOnTheQuestion();
        const auto runsShown = [&] {
            for (const Reported& report : Reports) {
                if (m_fake.held(path(report)) != Nestra::MixerLine::numberText(report.shown(strip))) {
                    return false;
                }
            }
            return true;
        };
        waitFor([&] { return !sent.isEmpty() && !busy() && runsShown(); }, 15000);
        check(!sent.isEmpty() && !isOpened("sendReceivePrompt"), "send: the stored system is sent");
        for (int i = 0; i < ReportCount; ++i) {
            const Reported& report = Reports[i];
            const QString word = QLatin1String(report.word);
            check(m_fake.held(path(report)) == Nestra::MixerLine::numberText(report.shown(strip)),
                  qPrintable(
                      QStringLiteral("send: the mixer runs input 1's %1 as input 1 shows it").arg(word)));
            check(report.shown(strip) == shown.at(i),
                  qPrintable(QStringLiteral("send: input 1 shows the %1 it showed before").arg(word)));
        }
        closeGuidance();
        checkBandTwoShown(strip);
        shootAs(QStringLiteral("empty-controls-sent"));

        // The system is saved as the application goes to the background.
        m_systems->onApplicationStateChanged(Qt::ApplicationInactive);
        m_systems->onApplicationStateChanged(Qt::ApplicationActive);
        check(storedPreset() == storedBefore, "send: Gig's channel file keeps input 1's controls empty");
    }

private:
    QJsonObject storedPreset() const
    {
        QFile file(m_systems->systemPath() + QStringLiteral("/ch0"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll())
                                                    .object()
                                                    .value(QStringLiteral("preset"))
                                                    .toObject()
                                              : QJsonObject();
    }

    static bool emptyInFile(const QJsonObject& preset)
    {
        for (const Reported& report : Reports) {
            if (!preset.value(QLatin1Char('.') + QLatin1String(report.word)).isNull()) {
                return false;
            }
        }
        return true;
    }

    // Input 1's equaliser tab, its second band chosen on its button, shows the band's gain as the
    // strip holds it.
    void checkBandTwoShown(const Nestra::MixerChModel& strip)
    {
        m_model->channelAt(0)->setChannelView(Nestra::ChannelInfo::DynamicView);
        settle();
        QMetaObject::invokeMethod(item("chList"), "positionViewAtBeginning");
        if (QQuickItem* tabs =
                this->strip(0) ? shownChild(this->strip(0), QStringLiteral("advancedTab")) : nullptr) {
            tabs->setProperty("currentIndex", 0);
        }
        settle();
        closeGuidance();
        QQuickItem* panel =
            this->strip(0) ? shownChild(this->strip(0), QStringLiteral("MixerPEQPanel")) : nullptr;
        if (panel) {
            click(shownChild(panel, QStringLiteral("twoButton")));
        }
        settle();
        waitForRest();
        QQuickItem* slider = panel ? shownChild(panel, QStringLiteral("eqGainSlider")) : nullptr;
        QQuickItem* text = panel ? shownChild(panel, QStringLiteral("eqGainTextField")) : nullptr;
        const QString expected = QString::number(40 * strip.eqGain(1) - 20, 'f', 1) + QStringLiteral(" dB");
        check(slider && qAbs(slider->property("value").toDouble() - strip.eqGain(1)) < 1e-6,
              "send: input 1's equaliser shows its second band's gain on the slider");
        checkTextWhole(text, "send: input 1's equaliser shows its second band's gain", expected);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return runTwiceAgainstAnsweringMixer<EmptyControlsRun>(
        argc, argv, "empty controls", QStringLiteral("empty-controls"),
        QStringLiteral("empty-controls-restart"), MixerAddress, "rivoa", "FAKE-4387",
        [](bool, FakeMixer& fake) { answerPresetRequests(fake); });
}
