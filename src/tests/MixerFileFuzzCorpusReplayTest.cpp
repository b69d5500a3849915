#include "MixerFileFuzzCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Every seed of the mixer-file fuzzer passes its checks: the model reads each file, saves
// its system again and stays whole.
TEST(MixerFileFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    MixerFuzz::MixerFileFuzzer fuzzer;
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NESTRA_MIXER_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(fuzzer.check(input.data(), input.size()), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "no seed corpus in " << NESTRA_MIXER_FUZZ_CORPUS;
}
