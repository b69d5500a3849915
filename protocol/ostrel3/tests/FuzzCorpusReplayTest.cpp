#include "FuzzCorpus.h"
#include "TextFuzzChecks.h"

// The fuzz targets' seed corpora (the inputs that once broke the framing and the runtime among
// them) pass the targets' checks.
TEST(FuzzCorpusReplay, TextFraming)
{
    OmbrelTest::ExpectCorpusPasses(OSTREL3_FUZZ_CORPUS "/framing", Ostrel3Fuzz::checkFraming);
}

TEST(FuzzCorpusReplay, RuntimeLines)
{
    OmbrelTest::ExpectCorpusPasses(OSTREL3_FUZZ_CORPUS "/runtime", Ostrel3Fuzz::checkRuntimeLines);
}
