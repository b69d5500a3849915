#include "ostrel3/wire/Log.h"

#include <iostream>
#include <mutex>

namespace Ostrel3 {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink& currentSink()
{
    static Log::Sink sink;
    return sink;
}

} // namespace

void Log::Information(const std::string& line)
{
    Write(Level::Information, line);
}

void Log::Warning(const std::string& line)
{
    Write(Level::Warning, line);
}

void Log::Write(Level level, const std::string& line)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, line);
        return;
    }
    const std::string text = "Ostrel3: " + line + "\n";
    std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cerr.flush();
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace Ostrel3
