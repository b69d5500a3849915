#pragma once

#include <functional>
#include <string>

namespace Ostrel3 {

// The library's log lines. By default each line goes to standard error in one write (the
// application redirects that stream into its log); a host or a test may take them instead.
class Log
{
public:
    // What a line tells: what the library did (it started, it stopped) or what went wrong.
    enum class Level
    {
        Information,
        Warning
    };

    using Sink = std::function<void(Level level, const std::string& line)>;

    // Write one line; the text carries no line end.
    static void Information(const std::string& line);
    static void Warning(const std::string& line);
    static void Write(Level level, const std::string& line);

    // Replaces where lines go (an empty sink restores standard error); returns the previous sink.
    static Sink SetSink(Sink sink);
};

} // namespace Ostrel3
