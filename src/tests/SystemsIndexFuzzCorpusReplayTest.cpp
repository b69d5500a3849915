#include "FuzzCorpus.h"
#include "SystemsIndexFuzzCheck.h"

// Every seed of the saved-systems index fuzzer passes its checks: the list reads the index,
// keeps only plain names, writes it back and reads the same list again.
TEST(SystemsIndexFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(NESTRA_FUZZ_CORPUS "/systems-index", SystemsIndexFuzz::checkIndexBytes);
}
