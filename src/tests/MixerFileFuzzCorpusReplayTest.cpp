#include "FuzzCorpus.h"
#include "MixerFileFuzzCheck.h"

// Every seed of the mixer-file fuzzer passes its checks: the model reads each file, saves
// its system again and stays whole.
TEST(MixerFileFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    MixerFuzz::MixerFileFuzzer fuzzer;
    OmbrelTest::ExpectCorpusPasses(
        NESTRA_FUZZ_CORPUS "/mixer-file",
        [&fuzzer](const std::uint8_t* data, std::size_t size) { return fuzzer.check(data, size); });
}
