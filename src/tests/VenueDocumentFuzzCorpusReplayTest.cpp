#include "FuzzCorpus.h"
#include "VenueDocumentFuzzCheck.h"

// Every seed of the venue document fuzzer passes its checks: the loudspeaker system places what
// fits, and writes back a venue that reads as the same layout and text.
TEST(VenueDocumentFuzzCorpusReplay, SeedCorpusPassesTheFuzzerChecks)
{
    OmbrelTest::ExpectCorpusPasses(NESTRA_FUZZ_CORPUS "/venue-document", VenueDocumentFuzz::checkVenueBytes);
    VenueDocumentFuzz::release();
}
