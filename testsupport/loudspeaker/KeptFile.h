#pragma once

#include <json/value.h>

#include <cstddef>
#include <optional>
#include <string>

namespace OmbrelTest {

// A small JSON file a test loudspeaker keeps from one start to the next, as a loudspeaker keeps
// things in its memory (its identity, its settings). Such a file comes from outside (anyone may
// edit it): it is read whole up to a size and taken only as one strict JSON object; it is written
// through the checked writer, so that it is always the old or the new file whole.
class KeptFile
{
public:
    // The file's text. None with an empty *error when there is no file yet; none with
    // "<path>: <reason>" in *error when it is no readable file or larger than maxSize bytes.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxSize, std::string* error);
    // The text as one JSON object, read strictly (a key repeated, text after the object, a
    // comment or nesting deeper than the reader reads are refused); false with the reason in
    // *error ("not JSON (...)", "not a JSON object").
    static bool ParseObject(const std::string& text, Json::Value& object, std::string* error);
    // The object as the file's text (indented, one member a line, a line feed at the end).
    static std::string TextOf(const Json::Value& object);
    // Replaces the file; false with the reason in *error.
    static bool Write(const std::string& path, const std::string& text, std::string* error);
    // What the file keeps, read by Kept::Parse (text, *error), the file refused unread when larger
    // than Kept::MaxFileSize. None with an empty *error when there is no file yet; none with
    // "<path>: <reason>" in *error when it cannot be read or Parse refuses it.
    template <typename Kept>
    static std::optional<Kept> Load(const std::string& path, std::string* error)
    {
        const std::optional<std::string> text = Read(path, Kept::MaxFileSize, error);
        if (!text) {
            return std::nullopt;
        }
        std::string reason;
        std::optional<Kept> kept = Kept::Parse(*text, &reason);
        if (!kept && error) {
            *error = path + ": " + reason;
        }
        return kept;
    }
    // A text from the file for a message: quoted, cut short when long.
    static std::string Shown(const std::string& text);
};

} // namespace OmbrelTest
