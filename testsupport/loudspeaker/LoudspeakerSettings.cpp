/*
 * Turns a flat map of protocol paths and value texts into JSON text and back, and judges whether
 * two value texts mean the same value. Parse checks each member before it is taken and ToText
 * writes the map out, while Load and Save leave the file handling to KeptFile. Names works apart
 * from the file: partsOf cuts both texts into numbers and words, and sameNumber compares the
 * numbers with a tolerance taken from the held text. No state is shared between calls beyond the
 * values map itself.
 */
#include "LoudspeakerSettings.h"

#include "KeptFile.h"

#include <json/value.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace OmbrelTest {

namespace {

bool printablePath(const std::string& path)
{
    // True for an empty path, which is why Parse tests for that separately. Bytes above 127 fail
    // whether char is signed (negative, below ' ') or unsigned (not below 127).
    return std::all_of(path.begin(), path.end(), [](char character) {
        return character >= ' ' && character < 127 && character != '^';
    });
}

bool plainText(const std::string& value)
{
    return std::all_of(value.begin(), value.end(), [](char character) {
        // Without the cast, the bytes of a UTF-8 character would be negative where char is signed
        // and fail the comparison with ' '. Values may hold such bytes, unlike paths, and may be
        // empty.
        const auto byte = static_cast<unsigned char>(character);
        return byte >= ' ' && byte != 127 && character != '^';
    });
}

// A value text cut into numbers and the words between them.
struct ValuePart
{
    bool number = false;
    std::string text;
    double value = 0.0;
    // A number: whether it is finite and within a double's range, and the figures after its point.
    bool finite = true;
    int decimals = 0;
};

bool isFigure(char character)
{
    return character >= '0' && character <= '9';
}

// The length of the number written at the position (sign, figures with a point, exponent), 0 when
// none is; the figures after its point in *decimals.
std::size_t numberLength(const std::string& text, std::size_t start, int* decimals)
{
    std::size_t at = start;
    const auto figures = [&text, &at] {
        const std::size_t first = at;
        while (at < text.size() && isFigure(text[at])) {
            ++at;
        }
        return at - first;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    // Figures on either side of the point are enough: ".5" and "5." are numbers, while a lone "-"
    // or "." has no figure and gives 0. For "-3.0dB" the length is 4 with one decimal.
    std::size_t mantissa = figures();
    *decimals = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        *decimals = static_cast<int>(figures());
        mantissa += static_cast<std::size_t>(*decimals);
    }
    if (mantissa == 0) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        // An 'e' belongs to the number only when a figure follows it, so "2em" is the number 2 and
        // the word "em".
        if (exponent < text.size() && isFigure(text[exponent])) {
            at = exponent;
            figures();
        }
    }
    return at - start;
}

// Joining the part texts gives the input back. "1kHz" becomes 1 and "kHz"; "1-2" becomes the two
// numbers 1 and -2. Spaces count as word characters, so "3 dB" and "3dB" have different words.
std::vector<ValuePart> partsOf(const std::string& text)
{
    std::vector<ValuePart> parts;
    for (std::size_t at = 0; at < text.size();) {
        int decimals = 0;
        const std::size_t length = numberLength(text, at, &decimals);
        if (length == 0) {
            if (parts.empty() || parts.back().number) {
                parts.emplace_back();
            }
            parts.back().text += text[at++];
            continue;
        }
        ValuePart part;
        part.number = true;
        part.text = text.substr(at, length);
        part.decimals = decimals;
        // from_chars reads no '+', and no locale.
        const char* first = text.data() + at + (text[at] == '+' ? 1 : 0);
        // An out-of-range number such as "1e999" comes back with an error code and leaves the
        // value at 0.0, so finite has to be checked before the value is used.
        const std::from_chars_result read = std::from_chars(first, text.data() + at + length, part.value);
        part.finite = read.ec == std::errc() && std::isfinite(part.value);
        parts.push_back(part);
        at += length;
    }
    return parts;
}

// The tolerance comes from the held text alone, so the order of arguments matters: 3.04 matches a
// held "3.0" (within 0.05), but 3.0 does not match a held "3.04" (within 0.005).
bool sameNumber(const ValuePart& value, const ValuePart& held)
{
    if (!value.finite || !held.finite) {
        return false;
    }
    // Half a unit of the last figure shown; a whole number is shown in full (with six decimals
    // before their zeros were dropped).
    const double tolerance = held.decimals > 0 ? 0.5 * std::pow(10.0, -held.decimals) : 5e-7;
    // The two small terms absorb binary rounding at the very edge: 0.2 - 0.15 computes to slightly
    // more than 0.05, yet "0.15" has to match a held "0.2".
    return std::fabs(value.value - held.value) <= tolerance * (1 + 1e-9) + 1e-12 * std::fabs(held.value);
}

} // namespace

bool LoudspeakerSettings::Names(const std::string& value, const std::string& held, std::string* error)
{
    if (value == held) {
        return true;
    }
    const std::vector<ValuePart> valueParts = partsOf(value);
    const std::vector<ValuePart> heldParts = partsOf(held);
    // The sizes are compared first because this form of std::equal reads as many held parts as
    // there are value parts. "banana" against "0" fails on the kind of part, a word against a
    // number.
    const bool same =
        valueParts.size() == heldParts.size() &&
        std::equal(valueParts.begin(), valueParts.end(), heldParts.begin(),
                   [](const ValuePart& part, const ValuePart& heldPart) {
                       return part.number == heldPart.number &&
                              (part.number ? sameNumber(part, heldPart) : part.text == heldPart.text);
                   });
    if (!same && error) {
        *error = "the loudspeaker reads it as " + KeptFile::Shown(held);
    }
    return same;
}

std::optional<LoudspeakerSettings> LoudspeakerSettings::Parse(const std::string& text, std::string* error)
{
    Json::Value root;
    if (!KeptFile::ParseObject(text, root, error)) {
        return std::nullopt;
    }
    const auto fail = [error](const std::string& reason) {
        if (error) {
            *error = reason;
        }
        return std::nullopt;
    };
    // Filled locally and returned only after the last member has passed, so a refusal hands out no
    // partial settings.
    LoudspeakerSettings settings;
    for (auto member = root.begin(); member != root.end(); ++member) {
        const std::string path = member.name();
        if (path.empty() || path.size() > MaxPathLength || !printablePath(path)) {
            return fail("no value path (1 to " + std::to_string(MaxPathLength) +
                        " printable characters other than '^'): " + KeptFile::Shown(path));
        }
        // Checked before asString, which would also convert numbers and booleans: an unquoted 3 is
        // refused rather than read as "3".
        if (!member->isString()) {
            return fail("the value of " + KeptFile::Shown(path) + " is no text");
        }
        const std::string value = member->asString();
        if (value.size() > MaxValueLength || !plainText(value)) {
            return fail("the value of " + KeptFile::Shown(path) + " is no value text (up to " +
                        std::to_string(MaxValueLength) +
                        " bytes, no control character or '^'): " + KeptFile::Shown(value));
        }
        settings.values.emplace(path, value);
    }
    return settings;
}

std::string LoudspeakerSettings::ToText() const
{
    // A default Json::Value is null; the explicit type makes an empty map come out as an object.
    Json::Value root(Json::objectValue);
    for (const auto& [path, value] : values) {
        root[path] = value;
    }
    return KeptFile::TextOf(root);
}

std::optional<LoudspeakerSettings> LoudspeakerSettings::Load(const std::string& path, std::string* error)
{
    return KeptFile::Load<LoudspeakerSettings>(path, error);
}

bool LoudspeakerSettings::Save(const std::string& path, std::string* error) const
{
    return KeptFile::Write(path, ToText(), error);
}

} // namespace OmbrelTest
