#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Sarn {
class Console;
}

namespace Ostrel3 {

// Writes the values a loudspeaker reports into its framework device, by console path, through
// the loudspeaker's console. GUI thread only. A value whose path names nothing, or that the
// framework refuses, is skipped with a log line; the others are still written.
class ConsoleValueWriter
{
public:
    using PathValues = std::vector<std::pair<std::string, std::string>>;

    // The state variables a meter reply's values go to, in the reply's order.
    static const std::array<std::string, 8>& MeterPaths();

    // The (console path, value) pairs of a sync document: for every object member K1 of the
    // root, object member K2 of that and string member K3 of that, "\\K1\K2\SV\K3" and the
    // string, in the members' key order; members whose name holds a backslash are passed over. A
    // text that does not parse as a JSON object gives none.
    static PathValues GetSyncData(const std::string& json);

    explicit ConsoleValueWriter(Sarn::Console& console);

    // True when the path named a state variable that took the value.
    bool Write(const std::string& path, const std::string& value) const;
    // A meter reply's values to the meter paths, the first eight at most; how many were written.
    int WriteMeters(const std::vector<std::string>& values) const;
    // Every pair of a sync document but those at the console paths left out; how many were
    // written.
    int WriteSync(const std::string& json, const std::set<std::string>& leftOut = {}) const;

private:
    Sarn::Console& m_console;
};

} // namespace Ostrel3
