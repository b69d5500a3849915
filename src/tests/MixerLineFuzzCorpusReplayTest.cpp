#include "FuzzCorpus.h"
#include "MixerLineFuzzCheck.h"

// Every seed of the mixer-line fuzzer passes its checks: the strips take what the lines say
// and stay whole, and no line names a file of its own.
TEST(MixerLineFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    MixerLineFuzz::MixerLineFuzzer fuzzer;
    OmbrelTest::ExpectCorpusPasses(
        NESTRA_FUZZ_CORPUS "/mixer-line",
        [&fuzzer](const std::uint8_t* data, std::size_t size) { return fuzzer.check(data, size); });
}
