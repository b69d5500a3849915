#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace OmbrelTest {

// The values a test loudspeaker keeps across a power cycle, as a loudspeaker keeps its settings
// (delay, equaliser, gains, back-panel switches, the Wi-Fi network it was told to join): every
// state variable but those it measures, by protocol path, as the value text the loudspeaker
// answers "Get" with. Kept as a small JSON file:
//
//     {"Node/Delay/Amount": "0.013960", "Node/Peq/B_1_Gain": "10.900000", ...}
//
// The file comes from outside (anyone may edit it): a bad one is refused with the reason, never
// taken in part. Whether each path names one of the loudspeaker's values is its model's to say.
class LoudspeakerSettings
{
public:
    // Files larger than this are refused unread.
    static constexpr std::size_t MaxFileSize = 256 * 1024;
    static constexpr std::size_t MaxPathLength = 256;
    static constexpr std::size_t MaxValueLength = 1024;

    std::map<std::string, std::string> values;

    // The settings the text gives; none, with the reason in *error, unless it is one JSON object
    // whose members are paths (1 to 256 printable ASCII characters other than '^', the protocol's
    // separator) with a value text each (up to 1024 bytes, no control character, no '^').
    static std::optional<LoudspeakerSettings> Parse(const std::string& text, std::string* error);
    // The file's text, which Parse reads back.
    std::string ToText() const;

    // Whether a value text of the file names the value a loudspeaker holds once it is set, held
    // being the text the loudspeaker then answers for it (a value its parameter cannot take is
    // read as another one: "banana" as 0, "1e999" as the parameter's limit): the same text, or the
    // same words and numbers in the same order, each number of value finite and within half a
    // unit of the last figure held shows ("3" and "+3.0" name "3"). Numbers are read in
    // the C locale. False with the reason in *error.
    static bool Names(const std::string& value, const std::string& held, std::string* error);

    // The settings kept in the file. None with an empty *error when there is no file yet; none
    // with "<path>: <reason>" in *error when it cannot be read or holds no settings.
    static std::optional<LoudspeakerSettings> Load(const std::string& path, std::string* error);
    // Replaces the file through the checked writer; false with the reason in *error.
    bool Save(const std::string& path, std::string* error) const;
};

} // namespace OmbrelTest
