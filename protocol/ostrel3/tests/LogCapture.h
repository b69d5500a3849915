#pragma once

#include "ostrel3/wire/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3Test {

// Takes the library's log lines for as long as it lives.
class LogCapture
{
public:
    LogCapture()
    {
        m_previous = Ostrel3::Log::SetSink([this](Ostrel3::Log::Level, const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    ~LogCapture() { Ostrel3::Log::SetSink(std::move(m_previous)); }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

    std::size_t CountContaining(const std::string& text) const
    {
        std::size_t count = 0;
        for (const std::string& line : Lines()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    Ostrel3::Log::Sink m_previous;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace Ostrel3Test
