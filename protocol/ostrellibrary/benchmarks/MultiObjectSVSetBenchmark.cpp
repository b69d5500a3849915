// Encoding and decoding a multi-object set of 100 values (10 objects of 10 values: single and
// 32-bit values, 16-bit values and a short text each), the largest set one message carries.
// Decoding checks and indexes the values; BM_DecodeAndRead adds reading every one of them in
// place, for comparison (it has no target of its own).

#include "ostrellibrary/messages/values/MultiObjectSVSet.h"
#include "ostrellibrary/messages/values/PackMultiObjectSVSet.h"

#include "benchmark/BaselineRatios.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace ostrellibrary;

namespace {

const OstrelAddressImpl source(0x0001);
const OstrelAddressImpl destination(0x0002, 1);

void pack(PackMultiObjectSVSet& packer)
{
    for (unsigned int object = 0; object < 10; ++object) {
        for (unsigned short sv = 0; sv < 4; ++sv) {
            packer.addSVInfo(object, sv, Float32, -12.5 + sv);
        }
        for (unsigned short sv = 4; sv < 7; ++sv) {
            packer.addSVInfo(object, sv, Long, 1000 * sv);
        }
        for (unsigned short sv = 7; sv < 9; ++sv) {
            packer.addSVInfo(object, sv, UWord, sv);
        }
        packer.addSVInfo(object, 9, String, STRING("Channel 1"));
    }
}

ObjectSVCollection hundredValues()
{
    PackMultiObjectSVSet packer;
    pack(packer);
    return packer.finaliseAndClearPayload();
}

void BM_PackAndEncode(benchmark::State& state)
{
    ByteVector bytes;
    for (auto _ : state) {
        PackMultiObjectSVSet packer;
        pack(packer);
        const MultiObjectSVSetInformation message(source, destination, packer.finaliseAndClearPayload());
        bytes.clear();
        message.encode(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_Encode(benchmark::State& state)
{
    const ObjectSVCollection values = hundredValues();
    ByteVector bytes;
    for (auto _ : state) {
        const MultiObjectSVSetInformation message(source, destination, values);
        bytes.clear();
        message.encode(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_Decode(benchmark::State& state)
{
    ByteVector bytes;
    MultiObjectSVSetInformation(source, destination, hundredValues()).encode(bytes);
    for (auto _ : state) {
        const MultiObjectSVSetInformation message(bytes);
        benchmark::DoNotOptimize(message.getObjectCount());
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// Decoding, then reading every value in place, as a receiver does: numbers as numbers, texts as
// texts.
void BM_DecodeAndRead(benchmark::State& state)
{
    ByteVector bytes;
    MultiObjectSVSetInformation(source, destination, hundredValues()).encode(bytes);
    for (auto _ : state) {
        const MultiObjectSVSetInformation message(bytes);
        double sum = 0;
        for (unsigned short object = 0; object < message.getObjectCount(); ++object) {
            for (unsigned short entry = 0; entry < message.getObjectEntryCount(object); ++entry) {
                const SVValueView value = message.getValueAt(object, entry);
                sum += value.getDataType() == String ? static_cast<double>(value.toText().str().size())
                                                     : value.toDouble();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(BM_PackAndEncode);
BENCHMARK(BM_Encode);
BENCHMARK(BM_Decode);
BENCHMARK(BM_DecodeAndRead);

// The least a codec of the same bytes does: copy them.
void BM_Memcpy(benchmark::State& state)
{
    ByteVector bytes;
    MultiObjectSVSetInformation(source, destination, hundredValues()).encode(bytes);
    ByteVector target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

} // namespace

BENCHMARK(BM_Memcpy);

OMBREL_BENCHMARK_MAIN({"BM_Encode", "BM_Memcpy", 25.0}, {"BM_Decode", "BM_Memcpy", 25.0})
