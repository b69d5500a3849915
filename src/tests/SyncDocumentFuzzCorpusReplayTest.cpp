#include "FuzzCorpus.h"
#include "SyncDocumentFuzzCheck.h"

// Every seed of the sync-document fuzzer passes its checks.
TEST(SyncDocumentFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(NESTRA_FUZZ_CORPUS "/sync-document", SyncDocumentFuzz::checkSyncBytes);
}
