#include "SystemsIndexFuzzCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Every seed of the saved-systems index fuzzer passes its checks: the list reads the index,
// keeps only plain names, writes it back and reads the same list again.
TEST(SystemsIndexFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NESTRA_SYSTEMS_INDEX_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(SystemsIndexFuzz::checkIndexBytes(input.data(), input.size()), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "no seed corpus in " << NESTRA_SYSTEMS_INDEX_FUZZ_CORPUS;
}
