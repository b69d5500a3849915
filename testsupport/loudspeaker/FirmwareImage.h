#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace OmbrelTest {

// The firmware images a test loudspeaker installs. An image whose first line is
// "ombrel-test-firmware <version>" carries that version: the loudspeaker that took it whole
// starts again and then reports the version, as a loudspeaker runs the firmware it was given.
// Any other image is taken and counted all the same and changes nothing.
class FirmwareImage
{
public:
    // The first line's words before the version, with the blank that follows them.
    static const std::string Marker;
    static constexpr std::size_t MaxVersionLength = 32;

    // The version the image carries; none when its first line is not the marker and a version.
    static std::optional<std::string> VersionOf(const std::string& image);
    // Whether the text can be a firmware version: 1 to 32 letters, digits, '.', '-', '_' or '+',
    // so that it goes unchanged into a protocol field and a file.
    static bool IsVersion(const std::string& text);
    // An image that carries the version (which must be one), followed by the body.
    static std::string Make(const std::string& version, const std::string& body);
};

} // namespace OmbrelTest
