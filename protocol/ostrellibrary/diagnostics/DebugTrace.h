#pragma once

#include <cstddef>

namespace ostrellibrary {

class STRING;

// The library's diagnostic lines. They go to the process's standard output as they are: no prefix,
// no time and no added line end.

// Formats printf-style. The format must be a literal of the library's own.
void debugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Prints the text literally: a percent sign in it is not a format directive.
void debugTrace(const STRING& text);

// Where trace text goes instead of standard output (tests capture it, the fuzzer silences it);
// null restores standard output. Set it while no other thread traces.
using DebugTraceSink = void (*)(const char* text, std::size_t length);
void setDebugTraceSink(DebugTraceSink sink);

} // namespace ostrellibrary
