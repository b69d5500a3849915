#include "FuzzCorpus.h"
#include "JsonGuardFuzzCheck.h"

// Every seed of the JSON guard fuzzer passes its checks.
TEST(JsonGuardFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(NESTRA_FUZZ_CORPUS "/json-guard", JsonGuardFuzz::checkJsonBytes);
}
