#include "FirmwareStoreFuzzCheck.h"
#include "FuzzCorpus.h"

// Every seed of the firmware store fuzzer passes its checks.
TEST(FirmwareStoreFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(NESTRA_FUZZ_CORPUS "/firmware-store", FirmwareStoreFuzz::checkStoreBytes);
}
