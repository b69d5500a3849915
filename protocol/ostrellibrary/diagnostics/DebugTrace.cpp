/*
 * Both debugTrace overloads end in writeTrace, which hands the text to the sink in traceSink or,
 * when that is null, to standard output. The printf form builds its whole text in memory first, so
 * a sink gets it in one call.
 */
#include "ostrellibrary/diagnostics/DebugTrace.h"

#include "ostrellibrary/codec/STRING.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace ostrellibrary {

namespace {

std::atomic<DebugTraceSink> traceSink{nullptr};

void writeTrace(const char* text, std::size_t length)
{
    if (DebugTraceSink sink = traceSink.load()) {
        sink(text, length);
        return;
    }
    std::fwrite(text, 1, length, stdout);
    std::fflush(stdout);
}

} // namespace

void debugTrace(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // A vsnprintf call uses up its argument list, so measuring works on a copy and the second call
    // can still read the arguments.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length > 0) {
        std::vector<char> text(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        writeTrace(text.data(), static_cast<std::size_t>(length));
    }
    va_end(arguments);
}

void debugTrace(const STRING& text)
{
    writeTrace(text.str().data(), text.str().size());
}

void setDebugTraceSink(DebugTraceSink sink)
{
    traceSink.store(sink);
}

} // namespace ostrellibrary
