#pragma once

#include <cassert>

// Checks an internal invariant of the protocol libraries in debug builds; compiled out under
// NDEBUG (the condition is then neither evaluated nor a cause of unused-variable warnings).
// Never for what a peer sends: received input is checked and refused, not asserted.
#ifdef NDEBUG
#define OSTREL3_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define OSTREL3_ASSERT(condition) assert(condition)
#endif
