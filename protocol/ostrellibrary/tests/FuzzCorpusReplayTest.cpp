#include "GoldenMessages.h"
#include "TestSupport.h"

#include "MessageFuzzCheck.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(FuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(OSTRELLIBRARY_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::vector<std::uint8_t> input = readFile(entry.path());
        EXPECT_EQ(OstrelFuzz::checkMessageBytes(input.data(), input.size()), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "no seed corpus in " << OSTRELLIBRARY_FUZZ_CORPUS;
}

TEST(FuzzCorpusReplay, GoldenMessagesPassTheFuzzerChecks)
{
    for (const auto& golden : OstrelTest::goldenMessages()) {
        const ostrellibrary::ByteVector bytes = OstrelTest::encoded(*golden.build());
        EXPECT_EQ(OstrelFuzz::checkMessageBytes(bytes.data(), bytes.size()), "") << golden.className;
    }
}
