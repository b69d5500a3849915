/*
 * Converts paths between the two spellings by text edits alone, without checking that a path names
 * anything.
 */
#include "ConsolePaths.h"

namespace Nestra {

std::string ConsolePaths::traveskFromOstrel(const std::string& path)
{
    std::string console = path;
    // "Node/Gain/Level" becomes "Node/Gain/SV/Level" here; a path without "/" gets no "SV".
    const std::size_t last = console.rfind('/');
    if (last != std::string::npos) {
        console.insert(last, "/SV");
    }
    for (char& c : console) {
        if (c == '/') {
            c = '\\';
        }
    }
    while (console.compare(0, 2, "\\\\") != 0) {
        console.insert(console.begin(), '\\');
    }
    return console;
}

std::string ConsolePaths::ostrelFromTravesk(const std::string& path)
{
    std::string protocol = path;
    for (char& c : protocol) {
        if (c == '\\') {
            c = '/';
        }
    }
    // One pass from the left, as a plain replace-all: "/SV/SV/" keeps its second "SV".
    for (std::size_t at = protocol.find("/SV/"); at != std::string::npos;
         at = protocol.find("/SV/", at + 1)) {
        // Erasing three characters leaves the closing "/", so "Gain/SV/Level" becomes
        // "Gain/Level".
        protocol.erase(at, 3);
    }
    // Empty text, or text of slashes only, gives an empty path.
    const std::size_t first = protocol.find_first_not_of('/');
    return first == std::string::npos ? std::string() : protocol.substr(first);
}

} // namespace Nestra
