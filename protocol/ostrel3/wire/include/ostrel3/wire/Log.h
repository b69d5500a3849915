#pragma once

#include <functional>
#include <string>

namespace Ostrel3 {

// The library's log lines. By default each line goes to standard error in one write (the
// application redirects that stream into its log); a host or a test may take them instead.
class Log
{
public:
    using Sink = std::function<void(const std::string& line)>;

    // Writes one line; the text carries no line end.
    static void Warning(const std::string& line);

    // Replaces where lines go (an empty sink restores standard error); returns the previous sink.
    static Sink SetSink(Sink sink);
};

} // namespace Ostrel3
