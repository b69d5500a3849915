// How fast the mixer link reads what a mixer sends: the state dump after a session start
// (every parameter of every strip) mixed with meter frames, as lines per second; and what a
// meter frame costs from its text to the strips' meters, as a ratio to decoding it; and what the
// sync-send filter costs for a read of meter lines, as a ratio to copying and splitting it.
// With --requests (and the fake mixer of the test support, on loopback) it prints instead the
// keep-alive requests the link writes for a fader drag of 100 steps and for a Send, against the
// keep-alive's own, one every keep-alive interval.

#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerMeterFrame.h"
#include "MixerLink/MixerReplyParser.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/MixerReplyDispatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/BaselineRatios.h>
#include <benchmark/benchmark.h>

#ifdef OMBREL_BENCHMARK_FAKE_MIXER
#include "FakeMixer.h"
#include "common/NetworkTargets.h"

#include <cstdio>
#include <cstring>
#endif

using namespace Nestra;

namespace {

// A meter frame of the largest mixer: 20 inputs, the player, 4 effects returns, 8 aux
// masters, the main master and the line-in, both sides. Frames of another shift hold other
// levels in every byte.
QByteArray meterPayload(int shift = 0)
{
    const int counts[7] = {20, 2, 0, 4, 8, 2, 2};
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 7; ++i) {
        bytes[i] = char(counts[i]);
    }
    const int sizes[7] = {6, 6, 7, 7, 5, 5, 6};
    for (int block = 0; block < 7; ++block) {
        for (int i = 0; i < counts[block] * sizes[block]; ++i) {
            bytes.append(char((block * 37 + i * 11 + shift * 5) % 240));
        }
    }
    return bytes.toBase64();
}

// The lines of a mixer's state dump, one meter frame after every 20 lines.
QList<QByteArray> stateDump()
{
    QList<QByteArray> lines;
    const QByteArray meters = "VU2^" + meterPayload();
    const auto add = [&](const QByteArray& line) {
        lines.append(line);
        if (lines.size() % 20 == 0) {
            lines.append(meters);
        }
    };
    for (int ch = 0; ch < 20; ++ch) {
        const QByteArray i = "SETD^i." + QByteArray::number(ch) + '.';
        add("SETS^i." + QByteArray::number(ch) + ".name^Channel " + QByteArray::number(ch + 1));
        for (const char* key :
             {"mix^0.7503", "mute^0", "solo^0", "pan^0.5", "gain^0.3125", "phantom^0", "hiz^0", "invert^0",
              "mgmask^0", "eq.bypass^0", "dyn.bypass^1", "gate.bypass^1", "deesser.enabled^0"}) {
            add(i + key);
        }
        for (const char* band : {"b1", "b2", "b3", "b4", "hpf", "lpf"}) {
            for (const char* param : {"freq^0.4531", "gain^0.5", "q^0.3333"}) {
                add(i + "eq." + band + '.' + param);
            }
        }
        for (const char* key :
             {"threshold^0.8", "ratio^0.25", "attack^0.1", "release^0.4", "outgain^0.5", "softknee^1"}) {
            add(i + "dyn." + key);
        }
        for (const char* key :
             {"thresh^0.1", "attack^0.05", "release^0.31507", "hold^0.30424", "depth^0.6"}) {
            add(i + "gate." + key);
        }
        for (int aux = 0; aux < 8; ++aux) {
            for (const char* param : {"value^0.6", "mute^0", "post^1"}) {
                add(i + "aux." + QByteArray::number(aux) + '.' + param);
            }
        }
        for (int fx = 0; fx < 4; ++fx) {
            add(i + "fx." + QByteArray::number(fx) + ".value^0.2");
            add(i + "fx." + QByteArray::number(fx) + ".mute^0");
        }
    }
    for (int fx = 0; fx < 4; ++fx) {
        add("SETD^f." + QByteArray::number(fx) + ".fxtype^" + QByteArray::number(fx));
        for (int par = 1; par <= 5; ++par) {
            add("SETD^f." + QByteArray::number(fx) + ".par" + QByteArray::number(par) + "^0.5");
        }
    }
    for (int aux = 0; aux < 8; ++aux) {
        add("SETD^a." + QByteArray::number(aux) + ".mix^0.7");
    }
    add("SETD^m.mix^0.75");
    add("SETD^mgmask^0");
    return lines;
}

// Counts what the parser reports; nothing is applied.
class CountingSink : public IMixerReplySink
{
public:
    long long reports = 0;

    void meterFrame(const QByteArray& base64) override
    {
        const MixerMeterFrame frame = MixerMeterFrame::decode(base64);
        reports += frame.count(MixerMeterFrame::Inputs);
    }
    void presetNameList(const QString&, const QStringList&) override { ++reports; }
    void presetData(PresetData, const QString&, const QString&, bool) override { ++reports; }
    void presetReadAnswered() override { ++reports; }
    void tracks(const QStringList&) override { ++reports; }
    void playLists(const QStringList&) override { ++reports; }
    void updatePlayList() override { ++reports; }
    void usbMounted(const QByteArray&) override { ++reports; }
    void usbUnmounted(const QByteArray&) override { ++reports; }
    void usbMounts(const QByteArray&) override { ++reports; }
    void ioNexaDevice(int, const QString&) override { ++reports; }
    void varCommand(const QByteArray&) override { ++reports; }
    void playerCommand(const QByteArray&, MixerLineOrigin) override { ++reports; }
    void strip(const MixerStripUpdate&) override { ++reports; }
    void masterGain(double, MixerLineOrigin) override { ++reports; }
    void masterMuteAll(quint64, MixerLineOrigin) override { ++reports; }
    void fxChannelParams(int, const QByteArray&, MixerLineOrigin) override { ++reports; }
    void fxModel(int, int, MixerLineOrigin) override { ++reports; }
    void fxParam(const QString&, int, double, MixerLineOrigin) override { ++reports; }
    void auxChannel(int, const QString&, const QString&, MixerLineOrigin) override { ++reports; }
    void firmwareWarning(const QString&) override { ++reports; }
};

// Applies strip values and meter frames to the models at once, as the GUI thread does
// with what the engine hands it.
class ApplyingSink : public CountingSink
{
public:
    explicit ApplyingSink(MixerModel& model)
        : m_model(model)
    {}
    void strip(const MixerStripUpdate& update) override
    {
        MixerReplyDispatcher::applyStrip(m_model, *m_model.mixerConnect(), update);
    }
    void meterFrame(const QByteArray& base64) override
    {
        MixerReplyDispatcher::applyMeters(m_model, *m_model.mixerConnect(), MixerMeterFrame::decode(base64));
    }

private:
    MixerModel& m_model;
};

void BM_ParseStateDump(benchmark::State& state)
{
    const QList<QByteArray> lines = stateDump();
    CountingSink sink;
    for (auto _ : state) {
        for (const QByteArray& line : lines) {
            MixerReplyParser::parse(line, sink);
        }
    }
    benchmark::DoNotOptimize(sink.reports);
    state.SetItemsProcessed(state.iterations() * lines.size());
    state.counters["lines"] = lines.size();
}
BENCHMARK(BM_ParseStateDump);

void BM_ParseAndApplyStateDump(benchmark::State& state)
{
    const QList<QByteArray> lines = stateDump();
    MixerModel model;
    ApplyingSink sink(model);
    int round = 0;
    for (auto _ : state) {
        // Alternate the values so the setters store and announce every time.
        const QByteArray from = round % 2 ? "^0.5" : "^0.25";
        const QByteArray to = round % 2 ? "^0.25" : "^0.5";
        ++round;
        for (const QByteArray& line : lines) {
            MixerReplyParser::parse(line.endsWith(from) ? line.left(line.size() - from.size()) + to : line,
                                    sink);
        }
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_ParseAndApplyStateDump);

void BM_DecodeMeterFrame(benchmark::State& state)
{
    const QByteArray payload = meterPayload();
    double sum = 0.0;
    for (auto _ : state) {
        const MixerMeterFrame frame = MixerMeterFrame::decode(payload);
        for (int i = 0; i < frame.count(MixerMeterFrame::Inputs); ++i) {
            const MixerMeterFrame::Record record = frame.record(MixerMeterFrame::Inputs, i);
            sum += record.level(0).value_or(0) + MixerMeterFrame::gainReduction(record.byte(5).value_or(0));
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeMeterFrame);

// A meter frame decoded and written into the strips' meters, every strip sending to the
// selected aux; two frames alternate, so every meter changes and is announced each time.
void BM_ApplyMeterFrame(benchmark::State& state)
{
    MixerModel model;
    model.setRivoModelString(QStringLiteral("rivoc"));
    model.setSelectedAuxIndex(0);
    for (int ch = 0; ch < MixerModel::InputChannelCount; ++ch) {
        model.getChModel(ch)->setAuxSendGain(0, 0.7, true, false);
    }
    const QByteArray payloads[2] = {meterPayload(0), meterPayload(1)};
    long long frames = 0;
    for (auto _ : state) {
        MixerReplyDispatcher::applyMeters(model, *model.mixerConnect(),
                                          MixerMeterFrame::decode(payloads[frames++ % 2]));
    }
    benchmark::DoNotOptimize(model.getChModel(0)->vuPost());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplyMeterFrame);

// A read of 1 MiB of meter lines, as a mixer sends them many times a second.
QByteArray meterLines()
{
    const QByteArray line = "VU2^" + meterPayload() + '\n';
    QByteArray lines;
    while (lines.size() + line.size() <= (1 << 20)) {
        lines += line;
    }
    return lines;
}

// The lines the engine takes out of a read while the application sends its own state.
QList<QByteArray> syncSendPrefixes()
{
    return {"USBMOUNTS",       "SETD^var", "PLISTS^",     "PLIST_TRACKS^",
            "UPDATE_PLAYLIST", "MSG^",     "PRESETLIST^", "READPRESET^"};
}

// The sync-send filter over the read while the application is about to send its own state:
// every meter line is dropped.
void BM_SyncSendFilterMeterLines(benchmark::State& state)
{
    const QByteArray read = meterLines();
    const QList<QByteArray> selected = syncSendPrefixes();
    long long taken = 0;
    for (auto _ : state) {
        QByteArray buffer = read;
        MixerConnect::filterSyncSendLines(buffer, selected, [&](const QByteArray&) { ++taken; });
        benchmark::DoNotOptimize(buffer.size());
    }
    benchmark::DoNotOptimize(taken);
    state.SetBytesProcessed(state.iterations() * read.size());
}
BENCHMARK(BM_SyncSendFilterMeterLines);

// For comparison, how the filter worked before: every line taken or dropped was cut out of the
// buffer, which moved the rest of the buffer each time.
void BM_SyncSendFilterByRemovalMeterLines(benchmark::State& state)
{
    const QByteArray read = meterLines();
    const QList<QByteArray> selected = syncSendPrefixes();
    long long taken = 0;
    for (auto _ : state) {
        QByteArray buffer = read;
        const auto takeAll = [&](const QByteArray& prefix, bool parse) {
            for (int from = buffer.indexOf(prefix); from >= 0; from = buffer.indexOf(prefix, from)) {
                const int end = buffer.indexOf('\n', from);
                if (end < 0) {
                    break;
                }
                buffer.remove(from, end - from);
                taken += parse ? 1 : 0;
            }
        };
        for (const QByteArray& prefix : selected) {
            takeAll(prefix, true);
        }
        for (const char* prefix : {"RTA", "VU2", "SNAPSHOTLIST"}) {
            takeAll(prefix, false);
        }
        buffer.remove(0, buffer.lastIndexOf('\n') + 1);
        benchmark::DoNotOptimize(buffer.size());
    }
    benchmark::DoNotOptimize(taken);
    state.SetBytesProcessed(state.iterations() * read.size());
}
BENCHMARK(BM_SyncSendFilterByRemovalMeterLines)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes copied and split at their line ends, each line looked at once.
void BM_CopyAndSplitMeterLines(benchmark::State& state)
{
    const QByteArray read = meterLines();
    long long sum = 0;
    for (auto _ : state) {
        QByteArray buffer = read;
        for (int start = 0, end; (end = buffer.indexOf('\n', start)) >= 0; start = end + 1) {
            sum += buffer.at(start);
        }
        benchmark::DoNotOptimize(buffer.size());
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(state.iterations() * read.size());
}
BENCHMARK(BM_CopyAndSplitMeterLines);

#ifdef OMBREL_BENCHMARK_FAKE_MIXER

// Runs the event loop until done holds or ms have passed; whether it holds.
template <typename Done>
bool runUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

// The requests the fake read from the line first on: all of them, and the keep-alive's own (each
// follows its "ALIVE").
struct Requests
{
    int all = 0;
    int keepAlives = 0;
};
Requests requestsSince(const FakeMixer& fake, const QByteArray& first)
{
    const QList<QByteArray> texts = fake.texts();
    Requests requests;
    for (int i = int(texts.indexOf(first)); i >= 0 && i < texts.size(); ++i) {
        if (texts.at(i) == "SNAPSHOTLIST^Default") {
            ++requests.all;
            requests.keepAlives += i > 0 && texts.at(i - 1) == "ALIVE" ? 1 : 0;
        }
    }
    return requests;
}

// A fader drag of 100 steps, one every 10 ms, and a Send of a whole mixer's state (the state dump's
// value lines, gathered as a Send is), each to the mixer's reading of its last line, with the
// link's timings as they ship.
int printRequests()
{
    FakeMixer fake("SETS^model^rivoc\n");
    if (!fake.listening()) {
        std::fprintf(stderr, "the fake mixer cannot listen on loopback: %s\n",
                     fake.errorString().toLocal8Bit().constData());
        return 1;
    }
    fake.answerKeepAlive = true;
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    const MixerLinkTimings timings;
    MixerModel model(timings);
    MixerConnect& link = *model.mixerConnect();
    QList<quint64> delivered;
    QObject::connect(
        &link, &MixerConnect::delivered, &link, [&](quint64 mark) { delivered.append(mark); },
        Qt::DirectConnection);
    model.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivoc"));
    if (!runUntil([&] { return fake.received("PRESETLIST^fxroom"); }, 20000)) {
        std::fprintf(stderr,
                     "no session with the fake mixer (run inside a network namespace with loopback)\n");
        return 1;
    }
    const quint64 session = link.toldSession();
    const auto read = [&](quint64 mark, QElapsedTimer& since) {
        link.awaitDelivery(mark, session);
        const bool done = runUntil([&] { return delivered.contains(mark); }, 20000);
        return done ? since.elapsed() : qint64(-1);
    };
    const auto print = [&](const char* what, int lines, qint64 ms, const Requests& requests) {
        std::printf("%s: %d lines, read by the mixer after %lld ms; %d keep-alive requests written, %d of "
                    "them the link's own, %d the keep-alive's own (one every %d ms, %lld in that time)\n",
                    what, lines, static_cast<long long>(ms), requests.all, requests.all - requests.keepAlives,
                    requests.keepAlives, timings.keepAliveMs,
                    static_cast<long long>(ms / timings.keepAliveMs));
    };

    QElapsedTimer drag;
    drag.start();
    QByteArray first;
    for (int step = 1; step <= 100; ++step) {
        const QByteArray line = "SETD^i.0.mix^" + QByteArray::number(step / 100.0);
        first = first.isEmpty() ? line : first;
        link.appendCommand(line, session);
        runUntil([] { return false; }, 10);
    }
    const qint64 dragMs = read(1, drag);
    print("a fader drag of 100 steps", 100, dragMs, requestsSince(fake, first));

    QList<QByteArray> lines;
    for (const QByteArray& line : stateDump()) {
        if (line.startsWith("SETD^")) {
            lines.append(line);
        }
    }
    QElapsedTimer send;
    send.start();
    link.gatherCommands();
    for (const QByteArray& line : lines) {
        link.appendCommand(line, session);
    }
    link.handOnGathered();
    const qint64 sendMs = read(2, send);
    print("a Send", lines.size(), sendMs, requestsSince(fake, lines.first()));
    Ombrel::NetworkTargets::clearOverrides();
    return dragMs < 0 || sendMs < 0 ? 1 : 0;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
#ifdef OMBREL_BENCHMARK_FAKE_MIXER
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--requests") == 0) {
            return printRequests();
        }
    }
#endif
    // Applying a frame against decoding it and reading its input records.
    // Filtering a read of meter lines for the sync against copying and splitting it.
    return OmbrelBenchmark::runWithRatios(
        argc, argv,
        {{"BM_ApplyMeterFrame", "BM_DecodeMeterFrame", 12.0},
         {"BM_SyncSendFilterMeterLines", "BM_CopyAndSplitMeterLines", 8.0}});
}
