#include "Bridge/ConsoleValueWriter.h"

#include "Bridge/BridgeLog.h"
#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsolePathElement.h"

#include <json/json.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <sstream>

namespace Ostrel3 {

const std::array<std::string, 8>& ConsoleValueWriter::MeterPaths()
{
    static const std::array<std::string, 8> paths = {
        "\\\\Node\\Output Meters\\SV\\XLR_In1", "\\\\Node\\Output Meters\\SV\\XLR_In1_Clip",
        "\\\\Node\\Output Meters\\SV\\XLR_In2", "\\\\Node\\Output Meters\\SV\\XLR_In2_Clip",
        "\\\\Node\\Output Meters\\SV\\RCA_In",  "\\\\Node\\Output Meters\\SV\\RCA_In_Clip",
        "\\\\Node\\Output Meters\\SV\\Amp_Out", "\\\\Node\\Output Meters\\SV\\Amp_Out_Clip"};
    return paths;
}

ConsoleValueWriter::PathValues ConsoleValueWriter::GetSyncData(const std::string& json)
{
    PathValues pairs;
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // A document written with this library's quoting arrives inside its double quotes (the
    // parser takes the escapes out and keeps the quotes): it is read without them.
    const char* begin = json.data();
    const char* end = json.data() + json.size();
    if (json.size() >= 2 && json.front() == '"' && json.back() == '"') {
        ++begin;
        --end;
    }
    Json::Value root;
    std::string errors;
    if (!reader->parse(begin, end, &root, &errors) || !root.isObject()) {
        if (begin != end) {
            qCWarning(lcBridge).noquote() << "Sync document not applied, it is no JSON object:"
                                          << QString::fromStdString(json.substr(0, 80));
        }
        return pairs;
    }
    // Members in key order, as the reader keeps them.
    // A name with a backslash would reach past its own level of the path: such members are
    // passed over.
    const auto sortedMembers = [](const Json::Value& value) {
        std::vector<std::string> names = value.getMemberNames();
        names.erase(
            std::remove_if(names.begin(), names.end(),
                           [](const std::string& name) { return name.find('\\') != std::string::npos; }),
            names.end());
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const std::string& vd : sortedMembers(root)) {
        const Json::Value& objects = root[vd];
        if (!objects.isObject()) {
            continue;
        }
        for (const std::string& object : sortedMembers(objects)) {
            const Json::Value& svs = objects[object];
            if (!svs.isObject()) {
                continue;
            }
            for (const std::string& sv : sortedMembers(svs)) {
                const Json::Value& value = svs[sv];
                if (value.isString()) {
                    pairs.emplace_back("\\\\" + vd + "\\" + object + "\\SV\\" + sv, value.asString());
                }
            }
        }
    }
    return pairs;
}

ConsoleValueWriter::ConsoleValueWriter(Sarn::Console& console)
    : m_console(console)
{}

bool ConsoleValueWriter::Write(const std::string& path, const std::string& value) const
{
    try {
        Sarn::ConsolePath target;
        m_console.parsePath(path, target);
        Sarn::ConsolePathElement* element = target.top();
        return element && element->setValue(value);
    } catch (const std::exception& error) {
        qCDebug(lcBridge).noquote() << "Value not written to" << QString::fromStdString(path) << ":"
                                    << QString::fromUtf8(error.what());
        return false;
    }
}

int ConsoleValueWriter::WriteMeters(const std::vector<std::string>& values) const
{
    const std::size_t count = std::min(values.size(), MeterPaths().size());
    int written = 0;
    for (std::size_t i = 0; i < count; ++i) {
        written += Write(MeterPaths()[i], values[i]) ? 1 : 0;
    }
    return written;
}

int ConsoleValueWriter::WriteSync(const std::string& json, const std::set<std::string>& leftOut) const
{
    int written = 0;
    for (const auto& [path, value] : GetSyncData(json)) {
        if (leftOut.count(path) == 0) {
            written += Write(path, value) ? 1 : 0;
        }
    }
    return written;
}

} // namespace Ostrel3
