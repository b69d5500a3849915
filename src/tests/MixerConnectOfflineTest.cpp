#include "IgnoringReplySink.h"
#include "LogCapture.h"
#include "MixerConnectFixture.h"
#include "MixerLink/MixerLine.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

using namespace Nestra;
using OmbrelTest::runEventsFor;
using OmbrelTest::waitFor;

TEST_F(MixerLinkTest, AMixerBackAfterTheOfflineTimeHasItsDumpFiltered)
{
    using State = MixerSession::State;
    const struct
    {
        const char* name;
        int offlineTimeoutMs;
        bool keepMixerState;
    } cases[] = {
        {"back in time", 60000, true},
        {"back too late", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMixer peer;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(peer.port()));
        MixerLinkTimings timings = fastTimings();
        timings.offlineTimeoutMs = c.offlineTimeoutMs;
        timings.allCommandsWindowMs = 300;
        MixerModel mixer(timings);
        QSignalSpy lists(&mixer, &MixerModel::factoryPresetNameList);
        QSignalSpy windows(&mixer, &MixerModel::allCommandsReceived);
        mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        // The models on their own take the mixer's values.
        ASSERT_TRUE(waitFor([&] { return mixer.session().state() == State::Received; }));

        // The mixer goes away, and comes back while its session counts or once it no longer does.
        peer.goAway();
        ASSERT_TRUE(waitFor([&] {
            return mixer.session().state() ==
                   (c.keepMixerState ? State::StandsInReceived : State::OpensAsking);
        }));
        // Its dump, as it opens its next session: kept in full when the session continues;
        // otherwise only the replies of the selected commands pass during the opening.
        peer.openingDump = "SETD^i.0.mute^1\nPRESETLIST^ch^f:Hall\nSETD^i.1.mute^1\n";
        peer.comeBack();
        ASSERT_TRUE(peer.back());
        ASSERT_TRUE(waitFor([&] { return peer.connectionCount() == 2 && windows.count() == 2; }));
        ASSERT_FALSE(lists.isEmpty());
        EXPECT_EQ(lists.last().at(1).toStringList(), QStringList{"Hall"});
        EXPECT_EQ(mixer.getChModel(1)->mute(), c.keepMixerState);
        EXPECT_EQ(mixer.session().state(), c.keepMixerState ? State::Received : State::Asking);
        EXPECT_EQ(mixer.mixerConnect()->syncSend(), !c.keepMixerState);
    }
}

TEST_F(MixerLinkTest, OfflineTheBuiltInPresetsAnswer)
{
    start();
    MixerConnect& engine = *model->mixerConnect();
    QSignalSpy factory(model.get(), &MixerModel::factoryPresetNameList);
    // The engine raises these on its own thread; they are counted on this one.
    QObject here;
    int userLists = 0;
    QList<QVariantList> presets;
    QObject::connect(&engine, &MixerConnect::loadOfflineUserPresetList, &here, [&] { ++userLists; });
    QObject::connect(&engine, &MixerConnect::fxPresetData, &here,
                     [&](const QString& name, const QString& json, bool factoryPreset) {
                         presets.append({name, json, factoryPreset});
                     });
    model->simulateRivoType(MixerConnect::SIMULATE_RIVOC);

    // The simulated mixer connects, and the connect commands are answered offline.
    ASSERT_TRUE(waitFor([&] { return factory.count() >= 5 && userLists >= 5; }));
    EXPECT_TRUE(model->inOfflineMode());
    EXPECT_FALSE(model->isDisconnected());
    EXPECT_EQ(model->rivoModelString(), QStringLiteral("rivoc"));
    QStringList reverbs;
    for (const QList<QVariant>& list : factory) {
        if (list.at(0).toString() == QLatin1String("fxrev")) {
            reverbs = list.at(1).toStringList();
        }
    }
    EXPECT_EQ(reverbs, (QStringList{"Cathedral", "Close Up", "Concrete Chamber", "Default Reverb",
                                    "Large Hall", "Large Space", "Medium Hall", "Medium Studio", "Small Room",
                                    "Small Stage", "Studio", "Taj Mahal", "Tight Ambience", "Warehouse"}));

    LogCapture log;
    model->appendCommand("READPRESET^fxrev^u:Mine");
    model->appendCommand("READPRESET^fxrev^f:../ch/Piano");
    model->appendCommand("READPRESET^fxrev^f:Cathedral");
    model->appendCommand("SETD^i.1.mix^0.3");
    // Once the simulation settles, its effects load their default presets too; on a slow machine
    // those answers come in the middle of these, so the answers are told apart by name.
    const auto named = [&](const QString& name) {
        QList<QVariantList> found;
        for (const QVariantList& preset : presets) {
            if (preset.at(0).toString() == name) {
                found.append(preset);
            }
        }
        return found;
    };
    ASSERT_TRUE(
        waitFor([&] { return strip(1).gain() == 0.3 && !named(QStringLiteral("Cathedral")).isEmpty(); }));
    const QList<QVariantList> cathedral = named(QStringLiteral("Cathedral"));
    ASSERT_EQ(cathedral.size(), 1);
    EXPECT_TRUE(cathedral.at(0).at(1).toString().startsWith(QStringLiteral("{\".par1\":")));
    EXPECT_TRUE(cathedral.at(0).at(2).toBool());
    for (const QString& unanswered :
         {QStringLiteral("Mine"), QStringLiteral("Piano"), QStringLiteral("../ch/Piano")}) {
        EXPECT_TRUE(named(unanswered).isEmpty()) << qPrintable(unanswered);
    }
    EXPECT_TRUE(log.contains(QStringLiteral("not a plain name")));
}

// The engine on its own, without a mixer model: what it reads goes to the sink it is given, and
// what it needs of the mixer model comes as values.
class RecordingReplySink : public IgnoringReplySink
{
public:
    struct Calls
    {
        QList<QPair<int, int>> fxModels; // type, index
        QStringList presetLists;         // kind: names
    };
    Calls calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

    void presetNameList(const QString& kind, const QStringList& names) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.presetLists.append(kind + QStringLiteral(": ") + names.join(QLatin1Char(',')));
    }
    void fxModel(int modelType, int index, MixerLineOrigin) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.fxModels.append({modelType, index});
    }

private:
    mutable std::mutex m_mutex;
    Calls m_calls;
};

TEST(MixerEngineTest, RunsWithoutAMixerModelAndReadsItsFactsAsValues)
{
    QObject models;
    MixerConnect engine(QString(), models, fastTimings());
    auto sink = std::make_unique<RecordingReplySink>();
    RecordingReplySink& replies = *sink;
    engine.setReplySink(std::move(sink));
    QList<QByteArray> queued;
    std::mutex queuedMutex;
    QObject::connect(
        &engine, &MixerConnect::requestAppendCommand, &models,
        [&](const QByteArray& line) {
            std::lock_guard<std::mutex> lock(queuedMutex);
            queued.append(line);
        },
        Qt::DirectConnection);
    engine.start();

    // The simulated mixer reports its effects engines; the port's commands are answered offline.
    engine.setSimulateType(MixerConnect::SIMULATE_RIVOB);
    ASSERT_TRUE(waitFor([&] { return replies.calls().fxModels.size() == 4; }));
    EXPECT_EQ(replies.calls().fxModels, (QList<QPair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    IMixerLink& port = engine;
    EXPECT_TRUE(port.offlineMode());
    port.sendCommand(MixerLine::presetList(QStringLiteral("ch")));
    ASSERT_TRUE(waitFor([&] { return !replies.calls().presetLists.isEmpty(); }));
    EXPECT_TRUE(replies.calls().presetLists.first().startsWith(QStringLiteral("ch: ")));

    // The I/O-device lines carry the model token and stop at the aux count they were handed.
    engine.setMixerFacts({"rivob", 1, true});
    engine.setIoNexaContext({{QStringLiteral("net"), QStringLiteral("password"), 2}, true});
    const std::atomic<bool> running{true};
    engine.sendIoNexaToAll(running);
    const auto ioNexaLines = [&] {
        std::lock_guard<std::mutex> lock(queuedMutex);
        QList<QByteArray> lines;
        for (const QByteArray& line : queued) {
            if (line.startsWith("IONEXA^")) {
                lines.append(line);
            }
        }
        return lines;
    };
    ASSERT_EQ(ioNexaLines().size(), 3);
    EXPECT_EQ(ioNexaLines().at(2), QByteArray("IONEXA^2:\xc2\x80rivob:2\xc2\x81net,password,wpa"));

    // Outside the device view no series starts.
    engine.setMixerFacts({"rivob", 1, false});
    engine.sendIoNexaToAll(running);
    EXPECT_EQ(ioNexaLines().size(), 3);
    engine.stop();
}

// The screens and the I/O-device discovery are offline as the models were told of the link, never
// ahead of them on the link's thread: the mixer model reads the session's simulation, and says
// once that it changed.
TEST_F(MixerLinkTest, OfflineModeIsTheOneTheModelsWereToldOf)
{
    start();
    QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
    MixerConnect& link = *model->mixerConnect();
    link.setSimulateType(MixerConnect::SIMULATE_RIVOB);
    // The link simulates on its own thread; this one, the models', hears of it once it runs its
    // events again.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!link.offlineMode() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(link.offlineMode());
    EXPECT_FALSE(model->session().simulated());
    EXPECT_FALSE(model->inOfflineMode());
    EXPECT_TRUE(model->metersLive() == !model->isDisconnected());

    ASSERT_TRUE(waitFor([&] { return model->session().simulated(); }));
    EXPECT_TRUE(model->inOfflineMode());
    ASSERT_EQ(offline.count(), 1);
    EXPECT_TRUE(offline.at(0).at(0).toBool());

    link.setSimulateType(MixerConnect::SIMULATE_NONE);
    ASSERT_TRUE(waitFor([&] { return !model->session().simulated(); }));
    EXPECT_FALSE(model->inOfflineMode());
    ASSERT_EQ(offline.count(), 2);
    EXPECT_FALSE(offline.at(1).at(0).toBool());
}

TEST_F(MixerLinkTest, ADropWithoutAChosenModelLeavesTheMixerDisconnected)
{
    start();
    QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
    model->connectToDevice(QStringLiteral("127.0.0.1"), QString());
    ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 2; }));
    EXPECT_TRUE(model->isDisconnected());
    EXPECT_FALSE(model->inOfflineMode());
    for (const QList<QVariant>& change : offline) {
        EXPECT_FALSE(change.at(0).toBool());
    }
}

// A mixer that is back while the simulation that its drop started still waits: the late end
// of that simulation neither puts the screens offline again nor starts another connection.
TEST_F(MixerLinkTest, AMixerBackDuringTheSimulationStaysOnline)
{
    MixerLinkTimings timings = fastTimings();
    timings.simulationSettleMs = 1000;
    start(timings);
    startSession();
    EXPECT_TRUE(model->metersLive());
    QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);
    QSignalSpy metersLive(model.get(), &MixerModel::metersLiveChanged);

    fake.closeClient();
    ASSERT_TRUE(waitFor([&] { return model->inOfflineMode(); }));
    // Offline, the strips' meters stand at rest; they follow the mixer again once it is back.
    // The getter reads the link's state at once; the change signal comes queued after it.
    EXPECT_FALSE(model->metersLive());
    ASSERT_TRUE(waitFor([&] { return !metersLive.isEmpty(); }));
    model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
    // The header was read: the keep-alive runs on the new connection.
    ASSERT_TRUE(waitFor([&] { return fake.texts(2).contains("ALIVE"); }));
    ASSERT_TRUE(waitFor([&] { return !model->inOfflineMode(); }));
    ASSERT_TRUE(waitFor([&] { return model->metersLive(); }));

    runEventsFor(timings.simulationSettleMs + 300);
    EXPECT_FALSE(model->inOfflineMode());
    EXPECT_TRUE(model->metersLive());
    ASSERT_FALSE(offline.isEmpty());
    EXPECT_FALSE(offline.last().at(0).toBool());
    EXPECT_EQ(fake.connectionCount(), 2);
    EXPECT_TRUE(fake.clientConnected());
}

// The drop handling at the product's own timings (keep-alive 2000 ms, watchdog 8000 ms, a
// pause of 1000 ms before each attempt, 2000 ms of simulation), where repeated reports of
// one drop used to stack their waits. Each case takes some ten seconds.
enum class MixerTrouble
{
    Drops,
    Stalls,
    WrongModel
};

struct ProductTimingsCase
{
    const char* name;
    MixerTrouble trouble;
};

void PrintTo(const ProductTimingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class MixerLinkAtProductTimingsTest : public MixerLinkTest,
                                      public ::testing::WithParamInterface<ProductTimingsCase>
{
protected:
    // From a drop to the next attempt: the simulation's wait, then the pause.
    static qint64 retryMs() { return product.simulationSettleMs + product.reconnectPauseMs; }
    // The link's timers are coarse: Qt may fire them up to 5 % of their interval early.
    static qint64 earliest(qint64 ms) { return ms - ms / 20 - 20; }
    // What a loaded machine may add to a wait.
    static constexpr qint64 SlackMs = 1500;

    // The mixer is back: its session stays up, online, and nobody connects again.
    void expectSteadySession(const QSignalSpy& offline)
    {
        const int connections = fake.connectionCount();
        // The session continues, and the keep-alive runs on the new connection.
        ASSERT_TRUE(
            waitFor([&] { return model->session().state() == MixerSession::State::Received; }, 10000));
        ASSERT_TRUE(waitFor([&] { return fake.texts(connections).contains("ALIVE"); }, 5000));
        runEventsFor(product.simulationSettleMs + 500);
        EXPECT_EQ(fake.connectionCount(), connections);
        EXPECT_EQ(fake.connections().last().closedAtMs, -1);
        EXPECT_FALSE(model->inOfflineMode());
        ASSERT_FALSE(offline.isEmpty());
        EXPECT_FALSE(offline.last().at(0).toBool());
    }

    static inline const MixerLinkTimings product{};
};

TEST_P(MixerLinkAtProductTimingsTest, OneDropOneReconnection)
{
    const ProductTimingsCase& c = GetParam();
    start(product);
    QSignalSpy offline(model.get(), &MixerModel::inOfflineModeChanged);

    switch (c.trouble) {
    case MixerTrouble::Drops: {
        fake.answerKeepAlive = true;
        startSession();
        fake.closeClient();
        const qint64 droppedAt = fake.nowMs();
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 2; }, 10000));
        const qint64 retry = fake.connections().at(1).openedAtMs - droppedAt;
        EXPECT_GE(retry, earliest(retryMs()));
        EXPECT_LE(retry, retryMs() + SlackMs);
        expectSteadySession(offline);
        break;
    }
    case MixerTrouble::Stalls: {
        // Answers the opening and then says nothing: the watchdog ends the connection.
        startSession();
        ASSERT_TRUE(waitFor([&] { return fake.connections().at(0).closedAtMs >= 0; }, 15000));
        const FakeMixer::Connection first = fake.connections().at(0);
        EXPECT_GE(first.closedAtMs - first.modelLineSentAtMs, earliest(product.watchdogMs));
        EXPECT_LE(first.closedAtMs - first.modelLineSentAtMs, product.watchdogMs + SlackMs);
        EXPECT_GE(fake.texts(1).count("ALIVE"), 2);
        fake.answerKeepAlive = true;
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 2; }, 10000));
        const qint64 retry = fake.connections().at(1).openedAtMs - first.closedAtMs;
        EXPECT_GE(retry, earliest(retryMs()));
        EXPECT_LE(retry, retryMs() + SlackMs);
        expectSteadySession(offline);
        break;
    }
    case MixerTrouble::WrongModel: {
        fake.setModelLine("SETS^model^rivoa\n");
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return fake.connectionCount() >= 4; }, int(4 * (retryMs() + SlackMs))));
        const QList<FakeMixer::Connection> connections = fake.connections();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            // Dropped at its model line, before any keep-alive; the next attempt follows after
            // one pause, the first one after the simulation's start too: the simulation then goes
            // on standing in, as no connection opened.
            ASSERT_GE(connections.at(i).modelLineSentAtMs, 0);
            ASSERT_GE(connections.at(i).closedAtMs, 0);
            EXPECT_LE(connections.at(i).closedAtMs - connections.at(i).modelLineSentAtMs, 500);
            EXPECT_FALSE(fake.texts(i + 1).contains("ALIVE"));
            const qint64 retry = connections.at(i + 1).openedAtMs - connections.at(i).closedAtMs;
            const qint64 expected = i == 0 ? retryMs() : product.reconnectPauseMs;
            EXPECT_GE(retry, earliest(expected));
            EXPECT_LE(retry, expected + SlackMs);
        }
        EXPECT_FALSE(fake.received("SETD^settings.ioNexa^1"));
        EXPECT_TRUE(waitFor([&] { return model->inOfflineMode(); }));
        EXPECT_EQ(model->rivoModel(), MixerModel::RIVOB);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Mixer, MixerLinkAtProductTimingsTest,
                         ::testing::Values(ProductTimingsCase{"Drops", MixerTrouble::Drops},
                                           ProductTimingsCase{"Stalls", MixerTrouble::Stalls},
                                           ProductTimingsCase{"WrongModel", MixerTrouble::WrongModel}),
                         [](const auto& info) { return std::string(info.param.name); });
