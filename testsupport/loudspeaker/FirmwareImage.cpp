/*
 * Writes and recognises the header line that gives a test image its version. Make and VersionOf
 * mirror each other and both hold the version to IsVersion, so an image made from a valid version
 * reads back as that version whatever body follows.
 */
#include "FirmwareImage.h"

#include <algorithm>
#include <cassert>

namespace OmbrelTest {

const std::string FirmwareImage::Marker = "ombrel-test-firmware ";

std::optional<std::string> FirmwareImage::VersionOf(const std::string& image)
{
    if (image.compare(0, Marker.size(), Marker) != 0) {
        return std::nullopt;
    }
    // Only as far as a version and its line end can reach.
    const std::string head = image.substr(Marker.size(), MaxVersionLength + 1);
    // The head is at most 33 characters: a 32-character version still has its line feed at index
    // 32, while a 33-character one shows none here and is refused.
    const std::size_t end = head.find('\n');
    if (end == std::string::npos) {
        return std::nullopt;
    }
    std::string version = head.substr(0, end);
    if (!IsVersion(version)) {
        return std::nullopt;
    }
    return version;
}

bool FirmwareImage::IsVersion(const std::string& text)
{
    return !text.empty() && text.size() <= MaxVersionLength &&
           std::all_of(text.begin(), text.end(), [](char character) {
               return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
                      (character >= 'A' && character <= 'Z') || character == '.' || character == '-' ||
                      character == '_' || character == '+';
           });
}

std::string FirmwareImage::Make(const std::string& version, const std::string& body)
{
    assert(IsVersion(version));
    return Marker + version + '\n' + body;
}

} // namespace OmbrelTest
