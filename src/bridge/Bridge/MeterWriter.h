#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Sarn {
class Console;
class ConsolePath;
} // namespace Sarn

namespace Ostrel3 {

// Writes one loudspeaker's meter replies into its framework device through its console, as
// ConsoleValueWriter::WriteMeters does. Meter replies come many times a second from every
// loudspeaker: the meter paths are parsed in the console once, at the first reply, each
// reply's values go straight to their state variables, and a value the same as the one this
// writer put there last (a clip flag that stays off, a quiet input) is not written again. A
// path the console does not know, or a value the framework refuses, is skipped with a log
// line. GUI thread only; the console must outlive the writer.
class MeterWriter
{
public:
    explicit MeterWriter(Sarn::Console& console);
    ~MeterWriter();
    MeterWriter(const MeterWriter&) = delete;
    MeterWriter& operator=(const MeterWriter&) = delete;

    Sarn::Console& console() const { return m_console; }

    // A meter reply's values to ConsoleValueWriter::MeterPaths, the first eight at most; how
    // many the variables hold now.
    int Write(const std::vector<std::string>& values);
    // Something else wrote the device's values: the next reply writes every value again.
    void Forget();

private:
    void Resolve();

    Sarn::Console& m_console;
    bool m_resolved = false;
    // The parsed meter paths, null where the console knows no such path.
    std::array<std::unique_ptr<Sarn::ConsolePath>, 8> m_paths;
    // The value text each meter took last from this writer; empty when none or forgotten.
    std::array<std::string, 8> m_written;
};

} // namespace Ostrel3
