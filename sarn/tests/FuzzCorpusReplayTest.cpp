#include "FuzzCorpus.h"
#include "SarnFuzzChecks.h"

// The fuzz targets' seed corpora (the inputs that once broke the readers among them) pass the
// targets' checks.
TEST(FuzzCorpusReplay, StreamReading)
{
    OmbrelTest::ExpectCorpusPasses(SARN_FUZZ_CORPUS "/stream", SarnFuzz::checkStreamBytes);
}

TEST(FuzzCorpusReplay, ValueText)
{
    OmbrelTest::ExpectCorpusPasses(SARN_FUZZ_CORPUS "/value-text", SarnFuzz::checkValueText);
}
