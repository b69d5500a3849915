#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace OmbrelTest {

// Replays every file of a fuzz target's seed corpus through the target's check (a function of
// bytes and size that returns what was violated); each violation fails the test with its file.
template <typename Check>
void ExpectCorpusPasses(const std::string& folder, Check check)
{
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(check(input.data(), input.size()), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "no seed corpus in " << folder;
}

} // namespace OmbrelTest
