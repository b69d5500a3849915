/*
 * Runs the console fuzzer's checks over its seed corpus as an ordinary test.
 */
#include "ConsoleFuzzCheck.h"
#include "FuzzCorpus.h"

TEST(ConsoleFuzzCorpus, SeedCorpusPassesTheFuzzerChecks)
{
    SarnFuzz::startConsoleFramework(nullptr, nullptr);
    OmbrelTest::ExpectCorpusPasses(SARN_FUZZ_CORPUS "/console", SarnFuzz::checkConsoleLines);
}
