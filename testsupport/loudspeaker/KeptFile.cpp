/*
 * Reads, checks and writes the small JSON files of a test loudspeaker. Read brings in a bounded
 * text, ParseObject turns it into an object, and TextOf and Write take the way back. Failures are
 * returned with a reason, and a null error pointer just drops the reason.
 */
#include "KeptFile.h"

#include "common/AtomicFileWriter.h"

#include <json/reader.h>
#include <json/writer.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace OmbrelTest {

namespace {

void fail(std::string* error, const std::string& reason)
{
    if (error) {
        *error = reason;
    }
}

} // namespace

std::optional<std::string> KeptFile::Read(const std::string& path, std::size_t maxSize, std::string* error)
{
    // Emptied first, so that a missing file, which returns without a reason, can be told from a
    // failure.
    fail(error, std::string());
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    // Tested before the error code, which may be set for a missing file too.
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
    // Stops once the text is past maxSize, so a huge file costs at most one block more than the
    // limit. A file of exactly maxSize bytes reads on to its end and is accepted. The last, short
    // read fails the stream, but gcount still gives its bytes.
    while (file && text.size() <= maxSize) {
        file.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
    }
    // Only bad() counts as an error, because reaching the end sets the fail bit in a good read as
    // well.
    if (!file.is_open() || file.bad()) {
        fail(error, path + ": cannot be read");
        return std::nullopt;
    }
    if (text.size() > maxSize) {
        fail(error, path + ": larger than " + std::to_string(maxSize) + " bytes");
        return std::nullopt;
    }
    return text;
}

bool KeptFile::ParseObject(const std::string& text, Json::Value& object, std::string* error)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &object, &errors);
    } catch (const std::exception& exception) {
        // The reader throws for nesting deeper than it reads.
        errors = exception.what();
    }
    if (!parsed) {
        fail(error, "not JSON (" + errors.substr(0, errors.find('\n')) + ")");
        return false;
    }
    // Strict mode also accepts an array at the top, so "[]" parses and is refused only here.
    if (!object.isObject()) {
        fail(error, "not a JSON object");
        return false;
    }
    return true;
}

std::string KeptFile::TextOf(const Json::Value& object)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, object) + '\n';
}

bool KeptFile::Write(const std::string& path, const std::string& text, std::string* error)
{
    return Ombrel::AtomicFileWriter::writeFile(path, text, Ombrel::AtomicFileWriter::Access::Shared, error);
}

std::string KeptFile::Shown(const std::string& text)
{
    constexpr std::size_t Length = 40;
    return '"' + (text.size() > Length ? text.substr(0, Length) + "..." : text) + '"';
}

} // namespace OmbrelTest
