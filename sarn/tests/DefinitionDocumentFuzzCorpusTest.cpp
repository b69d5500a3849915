/*
 * Runs checkDefinitionDocument over the definition-document seed corpus, so inputs kept for
 * fuzzing are checked in an ordinary test.
 */
#include "DefinitionDocumentFuzzCheck.h"
#include "FuzzCorpus.h"
#include "RegisteredLaws.h"

using DefinitionDocumentFuzzCorpus = SarnTest::RegisteredLaws;

TEST_F(DefinitionDocumentFuzzCorpus, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(SARN_FUZZ_CORPUS "/definition-document",
                                   SarnFuzz::checkDefinitionDocument);
}
