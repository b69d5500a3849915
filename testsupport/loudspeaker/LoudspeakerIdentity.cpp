/*
 * Converts a loudspeaker's identity to and from its JSON file. Load goes through KeptFile, which
 * reads the text and calls Parse; Save writes the result of ToText. Parse returns an identity only
 * after both members have passed their checks, and otherwise gives the first reason found.
 */
#include "LoudspeakerIdentity.h"

#include "FirmwareImage.h"

#include "KeptFile.h"

#include "ostrel3/wire/UuidText.h"

#include <json/value.h>

#include <boost/uuid/uuid.hpp>

namespace OmbrelTest {

namespace {

bool fail(std::string* error, const std::string& reason)
{
    if (error) {
        *error = reason;
    }
    return false;
}

} // namespace

std::optional<LoudspeakerIdentity> LoudspeakerIdentity::Parse(const std::string& text, std::string* error)
{
    Json::Value root;
    if (!KeptFile::ParseObject(text, root, error)) {
        return std::nullopt;
    }
    LoudspeakerIdentity identity;
    // A missing member reads as null, so it is refused by the same test as one of another type.
    const Json::Value& guid = root["guid"];
    if (!guid.isString()) {
        fail(error, "no \"guid\" text");
        return std::nullopt;
    }
    const std::string guidText = guid.asString();
    // JSON text can hold a NUL, at which c_str() would seem to end; without this test a UUID
    // followed by a NUL and more text could pass.
    if (guidText.find('\0') != std::string::npos || !Ostrel3::UuidFromText(guidText.c_str(), identity.guid) ||
        identity.guid.is_nil()) {
        fail(error, "\"guid\" is no UUID: " + KeptFile::Shown(guidText));
        return std::nullopt;
    }
    const Json::Value& version = root["firmwareVersion"];
    if (!version.isString()) {
        fail(error, "no \"firmwareVersion\" text");
        return std::nullopt;
    }
    identity.firmwareVersion = version.asString();
    if (!FirmwareImage::IsVersion(identity.firmwareVersion)) {
        fail(error, "\"firmwareVersion\" is no version (1 to 32 letters, digits, '.', '-', '_' or '+'): " +
                        KeptFile::Shown(identity.firmwareVersion));
        return std::nullopt;
    }
    return identity;
}

std::string LoudspeakerIdentity::ToText() const
{
    // Only these two members are written, so saving over a file drops any others it had. Parse
    // takes the text back when guid is not nil and the version passes IsVersion.
    Json::Value root(Json::objectValue);
    root["guid"] = Ostrel3::UuidToText(guid);
    root["firmwareVersion"] = firmwareVersion;
    return KeptFile::TextOf(root);
}

std::optional<LoudspeakerIdentity> LoudspeakerIdentity::Load(const std::string& path, std::string* error)
{
    return KeptFile::Load<LoudspeakerIdentity>(path, error);
}

bool LoudspeakerIdentity::Save(const std::string& path, std::string* error) const
{
    return KeptFile::Write(path, ToText(), error);
}

} // namespace OmbrelTest
