#include "ClassFileFuzzCheck.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/VDFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(ClassFileFuzzCorpus, SeedCorpusPassesTheFuzzerChecks)
{
    std::size_t inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SARN_CLASS_FILE_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        EXPECT_EQ(SarnFuzz::checkClassDocument(input.data(), input.size()), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << "no seed corpus in " << SARN_CLASS_FILE_FUZZ_CORPUS;
}

// The round-trip check applies to accepted classes only: the seed classes must be accepted.
TEST(ClassFileFuzzCorpus, TheSeedClassesAreAccepted)
{
    for (const char* file : {"gain_class.xml", "device_class.xml"}) {
        const std::string path = std::string(SARN_CLASS_FILE_FUZZ_CORPUS) + "/" + file;
        Sarn::CPOClassInfo record;
        EXPECT_NO_THROW(Sarn::CPOParser().vParseDefinitionFile(record, path)) << file;
        Sarn::OstObjectFactory::removeStructure(4201);
        Sarn::VDFactory::removeStructure(4203);
    }
}
