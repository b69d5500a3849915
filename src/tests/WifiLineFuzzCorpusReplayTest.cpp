#include "FuzzCorpus.h"
#include "WifiLineFuzzCheck.h"

// Every seed of the Wi-Fi line fuzzer passes its checks.
TEST(WifiLineFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(NESTRA_FUZZ_CORPUS "/wifi-line", WifiLineFuzz::checkFieldBytes);
}
