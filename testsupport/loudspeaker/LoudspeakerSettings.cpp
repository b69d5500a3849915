#include "LoudspeakerSettings.h"

#include "KeptFile.h"

#include <json/value.h>

#include <algorithm>

namespace OmbrelTest {

namespace {

bool printablePath(const std::string& path)
{
    return std::all_of(path.begin(), path.end(), [](char character) {
        return character >= ' ' && character < 127 && character != '^';
    });
}

bool plainText(const std::string& value)
{
    return std::all_of(value.begin(), value.end(), [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        return byte >= ' ' && byte != 127 && character != '^';
    });
}

} // namespace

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
    LoudspeakerSettings settings;
    for (auto member = root.begin(); member != root.end(); ++member) {
        const std::string path = member.name();
        if (path.empty() || path.size() > MaxPathLength || !printablePath(path)) {
            return fail("no value path (1 to " + std::to_string(MaxPathLength) +
                        " printable characters other than '^'): " + KeptFile::Shown(path));
        }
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
