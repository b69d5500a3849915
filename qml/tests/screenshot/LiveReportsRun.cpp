// What the mixer reports while "Send or Receive?" is open, end to end: the whole application,
// started as the product starts on a virtual X server in a data folder of its own, three times.
// The fake mixer (an eight-input mixer with two aux buses) listens on an address of the run's own
// and answers the mixer discovery there.
//  - The first start creates the first system, finds the fake in the connect wizard, receives it
//    into a new system, "Desk", and sets Desk up: instruments on inputs 1 and 3, input 1's level,
//    its send to aux 1 and its first band's gain, input 3 muted, the main's level, aux 1's level
//    (muted) and the Line In's level (live-reports-<ending>-made.png). The mixer is remembered,
//    and Desk saved as the application quits.
//  - The start again (this program with --<ending>-again) loads Desk and reconnects the mixer,
//    which asks "Send or Receive?". With the question open the mixer reports other values for
//    every one of those controls, as a desk does when they are moved on it. The strips' models,
//    the strip row's faders, mute buttons and Line In, the master section's MIX and AUX views and
//    input 1's equaliser still show Desk (live-reports-<ending>-again-question-{mix,aux,eq}.png:
//    behind the question, which takes every press, the run switches the views as their buttons
//    do), and a save writes nothing.
//  - The start after it (--<ending>-return) the same, but before the mixer reports, it goes off
//    the network with the question open and comes back within the offline time, and its opening
//    ends with the question asked again (live-reports-<ending>-return-question-*.png).
// Both starts end as the run's ending says:
//  - --quit: a quit without an answer: after each, the files are byte for byte as the first
//    start wrote them;
//  - --send: Send and Confirm: the mixer holds Desk's values, every view shows them and the
//    files hold them once saved (live-reports-send-*-sent-*.png);
//  - --receive: Receive and Confirm: every view shows what the mixer reported, the files hold it
//    once saved, and the mixer is sent nothing over it (live-reports-receive-*-received-*.png);
//    My Systems then loads the first system and Desk again, which holds it and sends it to the
//    mixer. The start after it begins with what that Receive stored.
// The pictures go into the folder OMBREL_SCREENSHOT_DIR names; the exit status is 0 when every
// check of the three starts passed.

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerConnect.h"
#include "MixerSystemsRun.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/LineInChannel.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "SystemsFiles.h"
#include "TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <array>
#include <cstdio>
#include <optional>

namespace {

// The system the first start creates, a RivoA, and the one the mixer is received into.
const QString FirstSystem = QStringLiteral("Studio");
const QString System = QStringLiteral("Desk");

enum class Ending
{
    Quit,
    Send,
    Receive,
};

// A run: its first argument, how its two later starts end, and its mixer's address and serial.
struct Variant
{
    const char* argument;
    Ending ending;
    const char* address;
    const char* serial;
};
const Variant Variants[] = {
    {"--quit", Ending::Quit, "127.0.143.51", "FAKE-4351"},
    {"--send", Ending::Send, "127.0.143.52", "FAKE-4352"},
    {"--receive", Ending::Receive, "127.0.143.53", "FAKE-4353"},
};

// The controls the desk reports, each as a number: a switch is 1 when on.
enum Control
{
    Ch1Level,
    Ch3Mute,
    Ch1Aux1Send,
    Ch1Band1Gain,
    MainLevel,
    Aux1Level,
    Aux1Mute,
    LineInLevel,
    Controls,
};
using Desk = std::array<double, Controls>;

// Where a control goes on the wire, the view of the screen that shows it and where its system
// file keeps it.
enum class View
{
    Mix,       // the strip row and the master section's MIX view
    Aux,       // the master section's AUX view on aux 1, the strips' sends to it
    Equaliser, // input 1's equaliser tab
};
struct Place
{
    const char* name;
    std::array<const char*, 2> paths; // the Line In's two sides; one path for the rest
    bool isSwitch;
    View view;
    const char* file;
    // The keys down to the value in the file (an array's element by its number).
    std::array<const char*, 3> keys;
};
const Place Places[Controls] = {
    {"input 1's level", {"i.0.mix"}, false, View::Mix, "ch0", {"gain"}},
    {"input 3's mute", {"i.2.mute"}, true, View::Mix, "ch2", {"mute"}},
    {"input 1's send to aux 1",
     {"i.0.aux.0.value"},
     false,
     View::Aux,
     "ch0",
     {"auxSendsValues", "0", "auxSendGain0"}},
    {"input 1's first band's gain",
     {"i.0.eq.b1.gain"},
     false,
     View::Equaliser,
     "ch0",
     {"preset", ".eq.b1.gain"}},
    {"the main's level", {"m.mix"}, false, View::Mix, "auxAndMaster", {"masterChannelGain"}},
    {"aux 1's level", {"a.0.mix"}, false, View::Aux, "auxAndMaster", {"auxMasterGain0"}},
    {"aux 1's mute", {"a.0.mute"}, true, View::Aux, "auxAndMaster", {"auxMasterMute0"}},
    {"the Line In's level", {"l.0.mix", "l.1.mix"}, false, View::Mix, "lineInData", {"gain"}},
};

// The value a system file keeps under the keys, a switch as 1 when on; -1 when it keeps none.
double storedValue(const QJsonObject& file, const std::array<const char*, 3>& keys)
{
    QJsonValue value(file);
    for (const char* key : keys) {
        if (key) {
            value = value.isArray() ? value.toArray().at(QByteArray(key).toInt())
                                    : value.toObject().value(QLatin1String(key));
        }
    }
    return value.isBool() ? double(value.toBool()) : value.isDouble() ? value.toDouble() : -1;
}

// Desk as the first start sets it up.
const Desk Made = {0.25, 1, 0.4, 0.7, 0.6, 0.55, 1, 0.35};
// The numbers the desk reports at the start again and at the start after it.
const Desk ReportedNumbers[2] = {
    {0.9, 0, 0.8, 0.2, 0.3, 0.85, 0, 0.95},
    {0.62, 0, 0.15, 0.45, 0.48, 0.12, 0, 0.66},
};

// What the desk reports at a start (0 the start again, 1 the one after it) over the system in
// use: its numbers, and each switch the other way from the system's.
Desk reported(const Desk& system, int start)
{
    Desk desk = ReportedNumbers[start];
    for (int c = 0; c < Controls; ++c) {
        if (Places[c].isSwitch) {
            desk[std::size_t(c)] = 1 - system[std::size_t(c)];
        }
    }
    return desk;
}

// The system in use as a start begins: Desk as made, or after a Receive at the start again, what
// the mixer reported there.
Desk systemAt(Ending ending, int start)
{
    return ending == Ending::Receive && start == 1 ? reported(Made, 0) : Made;
}

// The lines that report the desk, as the mixer sends them.
QByteArray reportLines(const Desk& desk)
{
    QByteArray lines;
    for (int c = 0; c < Controls; ++c) {
        const double value = desk[std::size_t(c)];
        for (const char* path : Places[c].paths) {
            if (path) {
                lines +=
                    QByteArray("SETD^") + path + '^' +
                    (Places[c].isSwitch ? QByteArray(value != 0 ? "1" : "0") : QByteArray::number(value)) +
                    '\n';
            }
        }
    }
    return lines;
}

bool same(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

QString text(double value)
{
    return QString::number(value, 'g', 8);
}

QString endingName(Ending ending)
{
    return ending == Ending::Quit   ? QStringLiteral("quit")
           : ending == Ending::Send ? QStringLiteral("send")
                                    : QStringLiteral("receive");
}

class LiveReportsRun : public MixerSystemsRun
{
public:
    LiveReportsRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
                   FakeMixer& fake, Ending ending)
        : MixerSystemsRun(window, "live reports", model, systems, fake)
        , m_ending(ending)
        , m_prefix(QStringLiteral("live-reports-") + endingName(ending))
    {}

    bool ready()
    {
        return opened({m_model, m_systems}, "the scene has the mixer model and the saved systems");
    }
    QString systemsFolder() const { return m_systems->systemsFolder(); }

    // The first start: Desk received from the mixer and set up, and the mixer remembered.
    void make()
    {
        createFirstSystem(FirstSystem, 1);
        closeGuidance();
        if (!reached(receiveTheRivoAInto(System))) {
            return;
        }
        // Each instrument comes with its preset, which the mixer hands over; the values are set
        // over it.
        QSignalSpy presets(m_model->mixerLink(), &Nestra::IMixerLink::chPresetData);
        for (int channel : {0, 2}) {
            m_model->addInstrumentAtChannelSlot(channel, Nestra::InstrumentBase::Male,
                                                Nestra::InstrumentBase::Vocal);
        }
        waitFor([&] { return presets.count() >= 2; }, 15000);
        check(presets.count() >= 2, "first start: the instruments' presets are in");
        Nestra::MixerChModel* ch1 = m_model->channelAt(0);
        ch1->setGain(Made[Ch1Level]);
        ch1->setAuxSendGain(0, Made[Ch1Aux1Send]);
        ch1->setEqGain(0, Made[Ch1Band1Gain]);
        m_model->channelAt(2)->setMute(Made[Ch3Mute] != 0);
        m_model->masterChModel()->setGain(Made[MainLevel]);
        m_model->auxMasterModels().at(0)->setGain(Made[Aux1Level]);
        m_model->auxMasterModels().at(0)->setMute(Made[Aux1Mute] != 0);
        m_model->getLineInChannel()->setGain(Made[LineInLevel]);
        waitFor([this] { return differences(Made, modelsHold()).isEmpty() && mixerHolds(Made); }, 15000);
        checkEqual(Made, modelsHold(), "first start: the models hold Desk as set up");
        checkEqual(Made, mixerHeld(), "first start: the mixer runs Desk as set up");
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        save();
        checkEqual(Made, filesHold(), "first start: Desk's files hold it");
        show(View::Mix);
        shootAs(m_prefix + QStringLiteral("-made"));
    }

    // A later start (0 the start again, 1 the one after it): the question open, the mixer's
    // reports, then the run's ending; at the start after it the mixer goes away and comes back
    // before it reports.
    void startAgain(int start)
    {
        const Desk system = systemAt(m_ending, start);
        const Desk desk = reported(system, start);
        const QString moment = m_prefix + (start == 0 ? QStringLiteral("-again") : QStringLiteral("-return"));
        waitFor([this] { return isOpened("sendReceivePrompt") && m_fake.clientConnected(); }, 30000);
        check(m_systems->currentSystemName() == System, "start again: Desk is in use");
        if (!reached(isOpened("sendReceivePrompt"))) {
            return;
        }
        // The first-run guidance behind the question, closed as the user closes it.
        closeGuidance();
        const QMap<QString, QByteArray> files = systemsFiles(m_systems->systemsFolder());
        checkEqual(system, filesHold(), "start again: Desk's files hold the system");
        checkEqual(system, modelsHold(), "start again: the models hold the system");
        if (start == 1 && !reached(awayAndBack())) {
            return;
        }

        // The desk's own values, reported as it is moved; a preset nobody asked for behind them
        // tells when they are in.
        QSignalSpy presets(m_model->mixerLink(), &Nestra::IMixerLink::chPresetData);
        m_fake.send(reportLines(desk) + "READPRESET^ch^u:Behind^{}\n");
        const auto in = [&] {
            return !presets.isEmpty() && presets.last().at(0).toString() == QLatin1String("Behind");
        };
        waitFor(in, 15000);
        check(in(), "reports: the mixer's reports are in");
        checkEqual(desk, mixerHeld(), "reports: the mixer holds what it reported");
        checkEqual(system, modelsHold(),
                   "question open: the models hold the system, not what the mixer reported");
        checkScreen(system, moment + QStringLiteral("-question"), "question open",
                    {View::Mix, View::Aux, View::Equaliser});
        save();
        const QStringList changed = changedFiles(files, systemsFiles(m_systems->systemsFolder()));
        for (const QString& path : changed) {
            qInfo("live reports: changed with the question open: %s", qPrintable(path));
        }
        check(changed.isEmpty(), "question open: a save writes nothing of what the mixer reported");
        check(isOpened("sendReceivePrompt"), "question open: the question is still open");

        if (m_ending == Ending::Send) {
            sent(system, moment + QStringLiteral("-sent"));
        } else if (m_ending == Ending::Receive) {
            received(desk, moment + QStringLiteral("-received"));
        }
    }

private:
    // Send and Confirm: the mixer holds the system, and the screen and the files show it.
    void sent(const Desk& system, const QString& pictures)
    {
        QSignalSpy sent(m_model, &Nestra::MixerModel::dataSent);
        pressSendOnTheQuestion();
        waitFor([&] { return !sent.isEmpty() && !busy() && mixerHolds(system); }, 15000);
        check(!isOpened("sendReceivePrompt") && !sent.isEmpty(), "send: the system is sent");
        checkEqual(system, mixerHeld(), "send: the mixer holds the system's values");
        checkEqual(system, modelsHold(), "send: the models hold the system");
        closeGuidance();
        checkScreen(system, pictures, "send", {View::Equaliser, View::Aux, View::Mix});
        save();
        checkEqual(system, filesHold(), "send: the files hold the system");
    }

    // Receive and Confirm: the screen and the files show what the mixer reported, and the mixer
    // is sent nothing over it.
    void received(const Desk& desk, const QString& pictures)
    {
        pressReceiveOnTheQuestion();
        waitFor(
            [&] {
                return !isOpened("sendReceivePrompt") && !busy() && differences(desk, modelsHold()).isEmpty();
            },
            15000);
        check(!isOpened("sendReceivePrompt"), "receive: the question is answered");
        checkEqual(desk, modelsHold(), "receive: the models hold what the mixer reported");
        closeGuidance();
        checkScreen(desk, pictures, "receive", {View::Equaliser, View::Aux, View::Mix});
        save();
        checkEqual(desk, filesHold(), "receive: the files hold what the mixer reported");
        checkEqual(desk, mixerHeld(), "receive: the mixer still holds its values");
        // What was stored loads again through My Systems, after the first system (a RivoA as
        // well), and goes to the mixer as it stands.
        if (!reached(loadThroughMySystems(*m_systems, FirstSystem) &&
                     loadThroughMySystems(*m_systems, System))) {
            return;
        }
        waitFor([&] { return !busy() && differences(desk, modelsHold()).isEmpty() && mixerHolds(desk); },
                15000);
        checkEqual(desk, modelsHold(),
                   "receive: Desk loaded through My Systems holds what the mixer reported");
        checkEqual(desk, mixerHeld(), "receive: the Load sends the mixer what it reported");
    }

    // The mixer goes off the network with the question open, the simulation stands in, and the
    // mixer comes back within the offline time; its opening ends with the question asked again.
    bool awayAndBack()
    {
        // The link tells how long the mixer was away.
        QSignalSpy returns(m_model->mixerConnect(), &Nestra::MixerConnect::mixerBack);
        const int before = m_fake.connectionCount();
        m_fake.goAway();
        waitFor([this] { return m_model->inOfflineMode() && m_model->session().simulated(); }, 30000);
        check(m_model->inOfflineMode() && m_model->session().simulated(),
              "away: the simulation stands in for the mixer gone");
        check(isOpened("sendReceivePrompt"), "away: the question stays open");
        QSignalSpy openings(m_model, &Nestra::MixerModel::allCommandsReceived);
        QSignalSpy askedAgain(m_systems, &Nestra::LobbySystemListModel::promptSendReceive);
        m_fake.comeBack();
        const auto back = [&] {
            return m_fake.back() && m_fake.connectionCount() > before && m_fake.clientConnected() &&
                   !m_model->inOfflineMode() && !openings.isEmpty() && !askedAgain.isEmpty();
        };
        waitFor(back, 30000);
        check(back(), "return: the mixer is back and its opening ends with the question asked again");
        const qint64 absent = returns.isEmpty() ? -1 : returns.constLast().constFirst().toLongLong();
        check(absent >= 0 && absent < 60000, "return: the mixer is back in time");
        settle();
        check(isOpened("sendReceivePrompt"), "return: the question is still open");
        return back() && isOpened("sendReceivePrompt");
    }

    // Desk as the models hold it.
    Desk modelsHold() const
    {
        const Nestra::MixerChModel* ch1 = m_model->channelAt(0);
        const Nestra::AuxMasterModel* aux1 = m_model->auxMasterModels().value(0);
        return {ch1->gain(),
                double(m_model->channelAt(2)->mute()),
                ch1->auxSendGain(0),
                ch1->eqGain(0),
                m_model->masterChModel()->gain(),
                aux1 ? aux1->gain() : -1,
                aux1 ? double(aux1->mute()) : -1,
                m_model->getLineInChannel()->gain()};
    }

    // Desk as the mixer holds it (-1 for a control it holds nothing of, or holds apart on the
    // Line In's two sides).
    Desk mixerHeld() const
    {
        Desk held;
        for (int c = 0; c < Controls; ++c) {
            const QByteArray first = m_fake.held(Places[c].paths[0]);
            const QByteArray second = Places[c].paths[1] ? m_fake.held(Places[c].paths[1]) : first;
            bool number = false;
            const double value = first.toDouble(&number);
            held[std::size_t(c)] = number && same(second.toDouble(), value) ? value : -1;
        }
        return held;
    }
    bool mixerHolds(const Desk& desk) const { return differences(desk, mixerHeld()).isEmpty(); }

    // Desk as the system's files hold it (-1 for what they hold nothing of).
    Desk filesHold() const
    {
        Desk held;
        for (int c = 0; c < Controls; ++c) {
            QFile file(m_systems->systemPath() + QLatin1Char('/') + QLatin1String(Places[c].file));
            const QJsonObject object = file.open(QIODevice::ReadOnly)
                                           ? QJsonDocument::fromJson(file.readAll()).object()
                                           : QJsonObject();
            held[std::size_t(c)] = storedValue(object, Places[c].keys);
        }
        return held;
    }

    // The controls whose values differ, each with both.
    static QStringList differences(const Desk& expected, const Desk& found)
    {
        QStringList different;
        for (int c = 0; c < Controls; ++c) {
            if (!same(expected[std::size_t(c)], found[std::size_t(c)])) {
                different << QStringLiteral("%1 is %2, not %3")
                                 .arg(QLatin1String(Places[c].name), text(found[std::size_t(c)]),
                                      text(expected[std::size_t(c)]));
            }
        }
        return different;
    }

    void checkEqual(const Desk& expected, const Desk& found, const char* what)
    {
        const QStringList different = differences(expected, found);
        for (const QString& difference : different) {
            qInfo("live reports: %s: %s", what, qPrintable(difference));
        }
        check(different.isEmpty(), what);
    }

    // Each view in turn shows the desk's controls it holds, and is pictured as <pictures>-<view>.
    void checkScreen(const Desk& desk, const QString& pictures, const char* when,
                     std::initializer_list<View> views)
    {
        for (View view : views) {
            show(view);
            for (int c = 0; c < Controls; ++c) {
                if (Places[c].view != view) {
                    continue;
                }
                const std::optional<double> value = shownValue(Control(c));
                const bool right = value && same(*value, desk[std::size_t(c)]);
                if (!right) {
                    qInfo("live reports: %s: the screen shows %s as %s, not %s", when, Places[c].name,
                          value ? qPrintable(text(*value)) : "nothing",
                          qPrintable(text(desk[std::size_t(c)])));
                }
                check(right, qPrintable(QStringLiteral("%1: the screen shows %2")
                                            .arg(QLatin1String(when), QLatin1String(Places[c].name))));
            }
            shootAs(pictures + (view == View::Mix   ? QStringLiteral("-mix")
                                : view == View::Aux ? QStringLiteral("-aux")
                                                    : QStringLiteral("-eq")));
        }
    }

    // The view shown, as its buttons show it: the master section open on MIX or AUX (aux 1), and
    // input 1 on its equaliser tab or as a plain strip, at the start of the strip row.
    void show(View view)
    {
        item("masterPanel")->setProperty("expanded", true);
        m_model->setAuxSendMode(view == View::Aux);
        m_model->channelAt(0)->setChannelView(view == View::Equaliser ? Nestra::ChannelInfo::DynamicView
                                                                      : Nestra::ChannelInfo::NormalView);
        settle();
        QMetaObject::invokeMethod(item(view == View::Aux ? "chList1" : "chList"), "positionViewAtBeginning");
        if (view == View::Equaliser) {
            if (QQuickItem* tabs = strip(0) ? shownChild(strip(0), QStringLiteral("advancedTab")) : nullptr) {
                tabs->setProperty("currentIndex", 0);
            }
            settle();
            // The panel opens on band 1; the lines of a Send come back band after band, and the
            // last one's band is selected then. Band 1 is chosen on its button, as a person does,
            // where no question takes the press.
            QQuickItem* panel = strip(0) ? shownChild(strip(0), QStringLiteral("MixerPEQPanel")) : nullptr;
            if (panel && !isOpened("sendReceivePrompt")) {
                click(shownChild(panel, QStringLiteral("oneButton")));
            }
        }
        settle();
        waitForRest();
    }

    // The value the screen shows for a control in its view, or none when it shows no such control.
    std::optional<double> shownValue(Control which) const
    {
        const auto number = [](QQuickItem* item, const char* property) -> std::optional<double> {
            return item ? std::optional<double>(item->property(property).toDouble()) : std::nullopt;
        };
        const auto inside = [this](const char* parent, const char* name) -> QQuickItem* {
            QQuickItem* found = shownItem(parent);
            return found ? shownChild(found, QLatin1String(name)) : nullptr;
        };
        switch (which) {
        case Ch1Level:
            return number(control(0, "fader"), "value");
        case Ch3Mute:
            return number(control(2, "mute"), "checked");
        case LineInLevel:
            return number(inside("chList", "lineInFader"), "value");
        case MainLevel:
            return number(inside("mxPanel", "masterFaderCtrl"), "value");
        case Aux1Level:
            return number(inside("auxPanel", "masterAuxFaderCtrl"), "value");
        case Aux1Mute:
            return number(inside("auxPanel", "auxMuteBtn"), "checked");
        case Ch1Aux1Send: {
            QQuickItem* sends = shownItem("chList1");
            QQuickItem* strip = sends ? visualChild(sends, QStringLiteral("channelStrip1")) : nullptr;
            return number(strip ? shownChild(strip, QStringLiteral("fader")) : nullptr, "value");
        }
        case Ch1Band1Gain: {
            QQuickItem* panel = strip(0) ? shownChild(strip(0), QStringLiteral("MixerPEQPanel")) : nullptr;
            QObject* graph = panel ? qvariant_cast<QObject*>(panel->property("peq")) : nullptr;
            if (!graph || graph->property("selectedBand").toInt() != 0) {
                return std::nullopt;
            }
            return number(shownChild(panel, QStringLiteral("eqGainSlider")), "value");
        }
        case Controls:
            break;
        }
        return std::nullopt;
    }

    // The system is saved as the application goes to the background.
    void save()
    {
        m_systems->onApplicationStateChanged(Qt::ApplicationInactive);
        m_systems->onApplicationStateChanged(Qt::ApplicationActive);
    }

    const Ending m_ending;
    const QString m_prefix;
};

const char* const RunName = "live reports";

// One start of the application against the answering mixer of the variant, its log named
// live-reports-<ending><suffix>; `drive` makes the run's start. The mixer listens on the port the
// first start's did.
template <typename Drive>
int start(char** argv, const Variant& variant, const QString& suffix, quint16 port, Drive drive)
{
    int applicationArgc = 1;
    return runWholeApplication(
        applicationArgc, argv, QStringLiteral("live-reports-") + endingName(variant.ending) + suffix,
        RunNetworking::Quiet, [&](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            return withAnsweringMixer(
                RunName, variant.address, "rivoa", variant.serial, port,
                [&](FakeMixer& fake) {
                    LiveReportsRun run(
                        &window, sceneObject<Nestra::MixerModel>(engine, "mixerModel"),
                        sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"), fake,
                        variant.ending);
                    if (run.ready()) {
                        drive(run);
                    }
                    return run.finish(log);
                },
                answerPresetRequests);
        });
}

// The first start in a home of its own, then the two later starts, each this program again; after
// a quit without an answer the files are as the first start wrote them.
int runAll(char** argv, const Variant& variant)
{
    OmbrelTest::TestEnvironment environment;
    QString systemsFolder;
    if (start(argv, variant, QString(), 0, [&systemsFolder](LiveReportsRun& run) {
            run.make();
            systemsFolder = run.systemsFolder();
        }) != 0) {
        return 1;
    }
    const QMap<QString, QByteArray> written = systemsFiles(systemsFolder);
    int failures = 0;
    const struct
    {
        const char* suffix;
        const char* name;
    } laterStarts[] = {{"-again", "the start again"}, {"-return", "the start with the mixer's return"}};
    for (const auto& later : laterStarts) {
        if (runThisProgramAgain((QByteArray(variant.argument) + later.suffix).constData()) != 0) {
            return 1;
        }
        if (variant.ending == Ending::Quit) {
            const QStringList changed = changedFiles(written, systemsFiles(systemsFolder));
            for (const QString& path : changed) {
                qInfo("%s: changed by the quit: %s", RunName, qPrintable(path));
            }
            qInfo("%s: %s quit: after %s the files are as the first start wrote them", RunName,
                  changed.isEmpty() ? "PASS" : "FAIL", later.name);
            failures += changed.isEmpty() ? 0 : 1;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray given = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    for (const Variant& variant : Variants) {
        const QByteArray argument(variant.argument);
        if (given == argument) {
            return runAll(argv, variant);
        }
        for (int later = 0; later < 2; ++later) {
            const QString suffix = later == 0 ? QStringLiteral("-again") : QStringLiteral("-return");
            if (given == argument + suffix.toLatin1()) {
                return start(argv, variant, suffix,
                             Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::MixerPort, 0),
                             [later](LiveReportsRun& run) { run.startAgain(later); });
            }
        }
    }
    std::fprintf(stderr, "%s: give --quit, --send or --receive\n", argv[0]);
    return 2;
}
