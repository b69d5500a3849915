#pragma once

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace OmbrelTest {

// What a test loudspeaker keeps from one start to the next, as a loudspeaker keeps it in its
// memory: its node's UUID (the key the application knows it by, and matches a saved system's
// loudspeakers with) and the firmware version it runs. Kept as a small JSON file:
//
//     {"firmwareVersion": "1.0.2", "guid": "3f2c8a4e-0b1d-4c6e-9a57-1e2d3c4b5a69"}
//
// Other members are ignored. The file comes from outside (anyone may edit it): a bad one is
// refused with the reason, never taken in part.
class LoudspeakerIdentity
{
public:
    // Files larger than this are refused unread.
    static constexpr std::size_t MaxFileSize = 64 * 1024;

    boost::uuids::uuid guid{};
    std::string firmwareVersion;

    // The identity the text gives; none, with the reason in *error, unless it is one JSON object
    // with a UUID other than the nil one as "guid" and a firmware version (FirmwareImage::IsVersion)
    // as "firmwareVersion".
    static std::optional<LoudspeakerIdentity> Parse(const std::string& text, std::string* error);
    // The file's text, which Parse reads back.
    std::string ToText() const;

    // The identity kept in the file. None with an empty *error when there is no file yet; none
    // with "<path>: <reason>" in *error when it cannot be read or is no identity.
    static std::optional<LoudspeakerIdentity> Load(const std::string& path, std::string* error);
    // Replaces the file through the checked writer; false with the reason in *error.
    bool Save(const std::string& path, std::string* error) const;
};

} // namespace OmbrelTest
