/*
 * Turns the bytes into path and value pairs with GetSyncData, then splits each path at its
 * backslashes to test its shape and its place in the order.
 */
#include "SyncDocumentFuzzCheck.h"

#include "Bridge/ConsoleValueWriter.h"

#include <vector>

namespace SyncDocumentFuzz {

namespace {

std::vector<std::string> split(const std::string& path)
{
    std::vector<std::string> parts(1);
    for (const char c : path) {
        if (c == '\\') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

} // namespace

std::string checkSyncBytes(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Ostrel3::ConsoleValueWriter::PathValues pairs = Ostrel3::ConsoleValueWriter::GetSyncData(text);
    if (pairs.size() > size) {
        return "more pairs than bytes";
    }
    std::vector<std::string> previous;
    for (const auto& [path, value] : pairs) {
        const std::vector<std::string> parts = split(path);
        // The path \\VD\Object\SV\Name splits into six parts: "", "", "VD", "Object", "SV" and
        // "Name".
        if (parts.size() != 6 || !parts[0].empty() || !parts[1].empty() || parts[4] != "SV") {
            return "a path not of the form \\\\VD\\Object\\SV\\Name: " + path;
        }
        // Compared name by name, as the backslash after a name in a whole path would sort "A!"
        // before "A"; equal neighbours pass.
        const std::vector<std::string> names = {parts[2], parts[3], parts[5]};
        if (!previous.empty() && names < previous) {
            return "pairs out of order at " + path;
        }
        previous = names;
    }
    return std::string();
}

} // namespace SyncDocumentFuzz
