#include "LoudspeakerIdentity.h"

#include "FirmwareImage.h"

#include "common/AtomicFileWriter.h"
#include "ostrel3/wire/UuidText.h"

#include <json/json.h>

#include <boost/uuid/uuid.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace OmbrelTest {

namespace {

bool fail(std::string* error, const std::string& reason)
{
    if (error) {
        *error = reason;
    }
    return false;
}

// A member's text for a message: quoted, cut short when long.
std::string shownText(const std::string& text)
{
    constexpr std::size_t Shown = 40;
    return '"' + (text.size() > Shown ? text.substr(0, Shown) + "..." : text) + '"';
}

} // namespace

std::optional<LoudspeakerIdentity> LoudspeakerIdentity::Parse(const std::string& text, std::string* error)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& exception) {
        // The reader throws for nesting deeper than it reads.
        errors = exception.what();
    }
    if (!parsed) {
        const std::string first = errors.substr(0, errors.find('\n'));
        fail(error, "not JSON (" + first + ")");
        return std::nullopt;
    }
    if (!root.isObject()) {
        fail(error, "not a JSON object");
        return std::nullopt;
    }
    LoudspeakerIdentity identity;
    const Json::Value& guid = root["guid"];
    if (!guid.isString()) {
        fail(error, "no \"guid\" text");
        return std::nullopt;
    }
    const std::string guidText = guid.asString();
    if (guidText.find('\0') != std::string::npos || !Ostrel3::UuidFromText(guidText.c_str(), identity.guid) ||
        identity.guid.is_nil()) {
        fail(error, "\"guid\" is no UUID: " + shownText(guidText));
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
                        shownText(identity.firmwareVersion));
        return std::nullopt;
    }
    return identity;
}

std::string LoudspeakerIdentity::ToText() const
{
    Json::Value root(Json::objectValue);
    root["guid"] = Ostrel3::UuidToText(guid);
    root["firmwareVersion"] = firmwareVersion;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    return Json::writeString(writer, root) + '\n';
}

std::optional<LoudspeakerIdentity> LoudspeakerIdentity::Load(const std::string& path, std::string* error)
{
    fail(error, std::string());
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (code) {
        fail(error, path + ": cannot be read (" + code.message() + ")");
        return std::nullopt;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        fail(error, path + ": not a file");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text;
    char buffer[4096];
    while (file && text.size() <= MaxFileSize) {
        file.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
    }
    if (!file.is_open() || file.bad()) {
        fail(error, path + ": cannot be read");
        return std::nullopt;
    }
    if (text.size() > MaxFileSize) {
        fail(error, path + ": larger than " + std::to_string(MaxFileSize) + " bytes, no identity");
        return std::nullopt;
    }
    std::string reason;
    std::optional<LoudspeakerIdentity> identity = Parse(text, &reason);
    if (!identity) {
        fail(error, path + ": " + reason);
    }
    return identity;
}

bool LoudspeakerIdentity::Save(const std::string& path, std::string* error) const
{
    return Ombrel::AtomicFileWriter::writeFile(path, ToText(), Ombrel::AtomicFileWriter::Access::Shared,
                                               error);
}

} // namespace OmbrelTest
