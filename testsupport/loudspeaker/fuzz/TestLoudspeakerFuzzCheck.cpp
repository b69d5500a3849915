/*
 * Feeds one block of bytes to the three readers of the test loudspeaker and reports the first
 * broken rule as text. checkFileBytes makes one string of the bytes and hands it to the identity,
 * settings and image checks in turn. Refusing the input is a valid outcome for each of them; what
 * is accepted must survive being written and read again. The checks share no state, so their order
 * only decides which message comes first.
 */
#include "TestLoudspeakerFuzzCheck.h"

#include "FirmwareImage.h"
#include "LoudspeakerIdentity.h"
#include "LoudspeakerSettings.h"

#include <optional>

using OmbrelTest::FirmwareImage;
using OmbrelTest::LoudspeakerIdentity;
using OmbrelTest::LoudspeakerSettings;

namespace TestLoudspeakerFuzz {

namespace {

std::string checkIdentity(const std::string& bytes)
{
    std::string error;
    const std::optional<LoudspeakerIdentity> identity = LoudspeakerIdentity::Parse(bytes, &error);
    if (!identity) {
        // Most random input ends here: a refusal passes as long as it gives a reason.
        return error.empty() ? "a refused identity file without a reason" : std::string();
    }
    if (identity->guid.is_nil() || !FirmwareImage::IsVersion(identity->firmwareVersion)) {
        return "an identity with the nil UUID or no version was accepted";
    }
    const std::optional<LoudspeakerIdentity> again = LoudspeakerIdentity::Parse(identity->ToText(), &error);
    if (!again || again->guid != identity->guid || again->firmwareVersion != identity->firmwareVersion) {
        return "the identity written does not read back as itself: " + error;
    }
    return std::string();
}

std::string checkSettings(const std::string& bytes)
{
    std::string error;
    const std::optional<LoudspeakerSettings> settings = LoudspeakerSettings::Parse(bytes, &error);
    if (!settings) {
        return error.empty() ? "a refused settings file without a reason" : std::string();
    }
    for (const auto& [path, value] : settings->values) {
        // '^' separates the fields of a protocol line, as in "@Meters^-20^0", so one inside a path
        // or value would shift the fields after it.
        if (path.empty() || path.find('^') != std::string::npos || value.find('^') != std::string::npos ||
            value.find('\n') != std::string::npos) {
            return "settings with a value the protocol cannot carry were accepted: " + path;
        }
    }
    const std::optional<LoudspeakerSettings> again = LoudspeakerSettings::Parse(settings->ToText(), &error);
    if (!again || again->values != settings->values) {
        return "the settings written do not read back as themselves: " + error;
    }
    // Each value as the loudspeaker's start compares it with what a parameter then holds: a
    // number (one with a unit, the delay's three) or the value itself.
    for (const auto& [path, value] : settings->values) {
        if (!LoudspeakerSettings::Names(value, value, nullptr)) {
            return "a value does not name itself: " + value;
        }
        // These held values need not match, so false is fine here. The error is cleared before
        // each call, or an earlier reason would hide a refusal that gives none.
        for (const char* held : {"0", "-3.5", "13.96ms/15.73ft/4.79m"}) {
            error.clear();
            if (!LoudspeakerSettings::Names(value, held, &error) && error.empty()) {
                return "a value refused without a reason: " + value;
            }
        }
    }
    return std::string();
}

std::string checkImage(const std::string& bytes)
{
    const std::optional<std::string> version = FirmwareImage::VersionOf(bytes);
    if (!version) {
        return std::string();
    }
    if (!FirmwareImage::IsVersion(*version)) {
        return "an image gave a version that is none: " + *version;
    }
    // The body may itself be an image with a version line, since these bytes just gave one. The
    // version put in front must still win.
    if (FirmwareImage::VersionOf(FirmwareImage::Make(*version, bytes)) != version) {
        return "an image made with a version does not give it back: " + *version;
    }
    return std::string();
}

} // namespace

std::string checkFileBytes(const std::uint8_t* data, std::size_t size)
{
    // The explicit size keeps zero bytes within the string.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const auto check : {checkIdentity, checkSettings, checkImage}) {
        const std::string broken = check(bytes);
        if (!broken.empty()) {
            return broken;
        }
    }
    return std::string();
}

} // namespace TestLoudspeakerFuzz
