// Leak suppressions of the venue document fuzzer (the test programs carry their own, from
// testsupport/sanitizers). Qt keeps a collator per thread for locale-aware comparisons, which the
// venue folder's sorted listing makes; the main thread's one is never freed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QString::localeAwareCompare_helper\n";
}
