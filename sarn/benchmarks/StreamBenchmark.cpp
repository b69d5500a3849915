// Encoding and decoding a mixed record of values through a memory stream, beside a plain memcpy
// of the same bytes.

#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/OstValue.h"
#include "sarn/streams/OstMemoryStream.h"
#include "sarn/streams/OstRecordReader.h"
#include "sarn/streams/OstRecordWriter.h"

#include "benchmark/BaselineRatios.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace Sarn;

namespace {

// A record as a device model exchanges it: an address and a value of each common kind. Written
// and read by functions of their own, as a caller's are (and so that callgrind counts calls).
struct Record
{
    LocalSVAddress address{1, 42, 7};
    std::vector<OstValue> values{
        OstValue(static_cast<unsigned char>(1)),
        OstValue(static_cast<short>(-1200)),
        OstValue(48000u),
        OstValue(-6.5f),
        OstValue(0.125),
        OstValue(-5000000000LL),
        OstValue(OstString("Main Left Gain")),
        OstValue(OstBlock{1, 2, 3, 4, 5, 6, 7, 8}),
        OstValue(OstUnits{-3.0}),
        OstValue(OstError{0}),
    };

    [[gnu::noinline]] void write(OstStream& stream) const
    {
        OstRecordWriter record(stream);
        record << address;
        for (const OstValue& value : values) {
            record << value;
        }
    }

    [[gnu::noinline]] void read(OstStream& stream)
    {
        OstRecordReader record(stream);
        record >> address;
        for (OstValue& value : values) {
            record >> value;
        }
    }
};

std::size_t recordBytes()
{
    OstMemoryStream stream;
    Record().write(stream);
    return stream.getSize();
}

void encodeRecord(benchmark::State& state)
{
    const Record record;
    OstMemoryStream stream(256);
    for (auto _ : state) {
        stream.clear();
        record.write(stream);
        benchmark::DoNotOptimize(stream.getData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * recordBytes()));
}

void decodeRecord(benchmark::State& state)
{
    OstMemoryStream stream(256);
    Record().write(stream);
    Record record;
    for (auto _ : state) {
        stream.resetReadPosition();
        record.read(stream);
        benchmark::DoNotOptimize(record.values.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * recordBytes()));
}

void memcpyRecord(benchmark::State& state)
{
    OstMemoryStream stream(256);
    Record().write(stream);
    std::vector<unsigned char> target(stream.getSize());
    for (auto _ : state) {
        std::memcpy(target.data(), stream.getData(), stream.getSize());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * recordBytes()));
}

} // namespace

BENCHMARK(encodeRecord);
BENCHMARK(decodeRecord);
BENCHMARK(memcpyRecord);

OMBREL_BENCHMARK_MAIN({"encodeRecord", "memcpyRecord", 15.0}, {"decodeRecord", "memcpyRecord", 15.0})
