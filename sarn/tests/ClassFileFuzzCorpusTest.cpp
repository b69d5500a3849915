/*
 * Runs the fuzzer's own check over the class-file seed corpus, then reads two seed classes by file
 * name to show that the parser accepts them.
 */
#include "ClassFileFuzzCheck.h"
#include "FuzzCorpus.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/VDFactory.h"

#include <gtest/gtest.h>

#include <string>

TEST(ClassFileFuzzCorpus, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(SARN_FUZZ_CORPUS "/class-file", SarnFuzz::checkClassDocument);
}

// The round-trip check applies to accepted classes only: the seed classes must be accepted.
TEST(ClassFileFuzzCorpus, TheSeedClassesAreAccepted)
{
    for (const char* file : {"gain_class.xml", "device_class.xml"}) {
        const std::string path = std::string(SARN_FUZZ_CORPUS "/class-file/") + file;
        Sarn::CPOClassInfo record;
        EXPECT_NO_THROW(Sarn::CPOParser().vParseDefinitionFile(record, path)) << file;
        // Reading leaves a class in a global factory, so both ids are dropped after either file.
        Sarn::OstObjectFactory::removeStructure(4201);
        Sarn::VDFactory::removeStructure(4203);
    }
}
