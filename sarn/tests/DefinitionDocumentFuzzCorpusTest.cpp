#include "DefinitionDocumentFuzzCheck.h"
#include "RegisteredLaws.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using DefinitionDocumentFuzzCorpus = SarnTest::RegisteredLaws;

TEST_F(DefinitionDocumentFuzzCorpus, SeedCorpusPassesTheFuzzerChecks)
{
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SARN_DEFINITION_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        EXPECT_EQ(SarnFuzz::checkDefinitionDocument(input.data(), input.size()), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "no seed corpus in " << SARN_DEFINITION_FUZZ_CORPUS;
}
