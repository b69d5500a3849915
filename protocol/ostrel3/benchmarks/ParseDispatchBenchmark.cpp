// Received traffic of a loudspeaker connection: framing, parsing and dispatch of a realistic
// mix of lines, beside a bare split of the same bytes into lines and "^"-separated tokens.

#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"
#include "ostrel3/wire/InOrderMessage.h"
#include "ostrel3/wire/MessageHandlerService.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SubscriptionMessages.h"

#include "benchmark/BaselineRatios.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Ostrel3;

namespace {

struct GetDeclaration
{
    static constexpr const char* commandWord = "Get";
    static constexpr const char* parameterNames[] = {"Path", "Format", "Value", nullptr};
};
struct SetDeclaration
{
    static constexpr const char* commandWord = "Set";
    static constexpr const char* parameterNames[] = {"Path", "Value", "Format", nullptr};
};
struct DiscoDeclaration
{
    static constexpr const char* commandWord = "Disco";
    static constexpr const char* parameterNames[] = {
        "OstrelVersion", "FirmwareVersion", "IP",      "Port", "Name",        "MAC",  "Classname",
        "Node",          "SubnetMask",      "Gateway", "Dhcp", "DeviceState", "Guid", nullptr};
};
struct ErrorDeclaration
{
    static constexpr const char* commandWord = "Error";
    static constexpr const char* parameterNames[] = {"OriginalMessage", "ErrorMessage", nullptr};
};

// A discovery answer, one message over two lines.
const char* const discoReply = "@Disco^ip^192.168.1.20^port^3804^name^Left Main^classname^Loudspeaker^guid^"
                               "6f1c2a3b-4d5e-6f70-8192-a3b4c5d6e7f8";

// One second of a busy connection, roughly: meter replies dominate, then value replies and
// publishes, a few discovery answers, syncs and errors.
const std::vector<std::string> mix = {
    "@Meters^-12.5^-30.25^-60^-90^-18.75^-21^-3.5^0",
    "@Get^Input/Gain^-3.5",
    "@Meters^-12.5^-30.25^-60^-90^-18.75^-21^-3.5^0",
    "Publish^Modify^Output/EQ/Band1/Frequency^1000^",
    "@Set^Output/EQ/Band1/Gain^2.5",
    "@Meters^-11^-29.5^-61^-90^-18^-20.5^-3^0",
    "@Get^Node/Back Panel/Mode^Mix",
    discoReply,
    "@Meters^-12^-30^-60^-90^-18^-21^-3^0",
    "@Sync^\"{\\\"Input\\\":{\\\"Gain\\\":-3.5,\\\"Mute\\\":false},\\\"Delay\\\":1.25}\"",
    "@Error^Set^Output/Nope^1^\"Bad parameter.\"",
    "@Get^Output/Delay^1.25",
};

// What an observer does with each message: counts its parameters, reads every name and value
// in place (as the application's receivers do), or reads them through copies.
enum class Reading
{
    Count,
    InPlace,
    Copies
};

class Counter : public ISignalObserver<MessageSignalData>
{
public:
    void SignalRaised(MessageSignalData& data) override
    {
        const Message& message = *data.Command();
        switch (reading) {
        case Reading::Count:
            count += message.ParameterCount();
            break;
        case Reading::InPlace:
            message.VisitParameters([this](const char* name, const char* value) {
                count += std::strlen(name) + std::strlen(value);
            });
            break;
        case Reading::Copies:
            for (const MessageParameter& parameter : message.GetParameters()) {
                count += std::strlen(parameter.ParameterName()) + std::strlen(parameter.ParameterValue());
            }
            break;
        }
    }
    Reading reading = Reading::Count;
    std::size_t count = 0;
};

// The framing and dispatch of one library owner, over one map with the usual words.
class Receiver : public StringProtocol
{
public:
    Receiver()
    {
        add("Get", DeclaredMessage<FixedOrderMessage, GetDeclaration>::Create);
        add("Set", DeclaredMessage<FixedOrderMessage, SetDeclaration>::Create);
        add("Disco", DeclaredMessage<InOrderMessage, DiscoDeclaration>::Create);
        add("Error", DeclaredMessage<FixedOrderMessage, ErrorDeclaration>::Create);
        add("Meters", GetMeters::Create);
        add("Publish", Publish::Create);
        add("Sync", JSONSync::Create);
    }

    void MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text) override
    {
        MessageHandlerArgs args(connection, reliable, text, m_parser);
        MessageHandlerService(m_map, nullptr).RaiseSignal(args);
    }
    void BinaryReceived(ConnectionHandle, const ByteVector&) override {}

    Counter counter;

private:
    void add(const char* word, MessageSignalFactory::MessageFactoryFunction make)
    {
        m_signals.emplace_back(std::make_unique<Signal<MessageSignalData>>());
        m_signals.back()->Attach(&counter);
        m_map.SetMessageSignalFactory(MessageSignalFactory(word, m_signals.back().get(), make));
    }

    CommandLineParser m_parser;
    MessageSignalMap m_map;
    std::vector<std::unique_ptr<Signal<MessageSignalData>>> m_signals;
};

ByteVector stream(std::size_t lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        text += mix[i % mix.size()] + "\n";
    }
    return ByteVector(text.begin(), text.end());
}

constexpr std::size_t LinesPerRun = 1200;
constexpr std::size_t ReadSize = 65535; // one read of the transport

void frameParseDispatch(benchmark::State& state, Reading reading)
{
    const ByteVector bytes = stream(LinesPerRun);
    Receiver receiver;
    receiver.counter.reading = reading;
    const auto connection = reinterpret_cast<ConnectionHandle>(0x1);
    for (auto _ : state) {
        // As the transport offers it: read by read, the unconsumed rest offered again.
        ByteVector pending;
        std::size_t offset = 0;
        while (offset < bytes.size()) {
            const std::size_t count = std::min(ReadSize, bytes.size() - offset);
            pending.insert(pending.end(), bytes.begin() + offset, bytes.begin() + offset + count);
            offset += count;
            while (!pending.empty()) {
                IOstrelSignals::Packet packet;
                packet.connection = connection;
                packet.reliable = true;
                packet.data = pending;
                receiver.ReceiveMessage(packet);
                if (packet.consumed < 1) {
                    break;
                }
                pending.erase(pending.begin(), pending.begin() + packet.consumed);
            }
        }
    }
    benchmark::DoNotOptimize(receiver.counter.count);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * LinesPerRun));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_FrameParseDispatch(benchmark::State& state)
{
    frameParseDispatch(state, Reading::Count);
}
BENCHMARK(BM_FrameParseDispatch);

// Every parameter's name and value read, in place.
void BM_FrameParseDispatchReadAll(benchmark::State& state)
{
    frameParseDispatch(state, Reading::InPlace);
}
BENCHMARK(BM_FrameParseDispatchReadAll);

// The same through GetParameters, which copies every name and value: what reading cost
// before the receivers read in place.
void BM_FrameParseDispatchReadCopies(benchmark::State& state)
{
    frameParseDispatch(state, Reading::Copies);
}
BENCHMARK(BM_FrameParseDispatchReadCopies);

// The least any receiver does: find each line end and split the line at every "^".
void BM_BareSplit(benchmark::State& state)
{
    const ByteVector bytes = stream(LinesPerRun);
    std::size_t tokens = 0;
    for (auto _ : state) {
        const char* data = reinterpret_cast<const char*>(bytes.data());
        const char* end = data + bytes.size();
        while (data < end) {
            const char* lineEnd = static_cast<const char*>(std::memchr(data, '\n', end - data));
            std::vector<std::string> parts;
            const char* start = data;
            for (const char* c = data; c < lineEnd; ++c) {
                if (*c == '^') {
                    parts.emplace_back(start, c);
                    start = c + 1;
                }
            }
            parts.emplace_back(start, lineEnd);
            tokens += parts.size();
            data = lineEnd + 1;
        }
    }
    benchmark::DoNotOptimize(tokens);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * LinesPerRun));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BareSplit);

} // namespace

OMBREL_BENCHMARK_MAIN({"BM_FrameParseDispatch", "BM_BareSplit", 2.0},
                      {"BM_FrameParseDispatchReadAll", "BM_BareSplit", 2.0},
                      {"BM_FrameParseDispatchReadCopies", "BM_BareSplit", 0.0})
