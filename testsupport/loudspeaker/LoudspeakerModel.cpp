/*
 * Runs a loudspeaker design on a device and gives access to its state variables through a console.
 * The constructor loads the definitions, activates the chosen design and opens the console on the
 * device; reads and writes then turn a path into console form and go to the element it names.
 * StateVariables walks the device's tree for the calls that need every variable: the folder test,
 * the kept values and the sync document. Value access and these walks run under one lock shared by
 * all models, so the helpers that expect it held must not take it again.
 */
#include "LoudspeakerModel.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsolePathElement.h"
#include "sarn/readers/DefinitionFolder.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace OmbrelTest {

namespace {

// Plain numbers, without unit or scale: what a peer writes back as it reads it.
const char* const PlainNumber = ".6fZ[N]";

bool endsWith(const std::string& text, const std::string& end)
{
    // The size is compared first, as the subtraction would wrap round for a text shorter than the
    // end.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The element's value without the console's quotes around it.
std::string unquoted(const Sarn::OstString& text, const Sarn::OstString& quote)
{
    std::string value = text;
    // Both quotes must fit without overlapping, so a text that is a single quote stays as it is.
    // With a one-character quote, a quoted Main of 6 characters gives the 4 from index 1.
    if (!quote.empty() && value.size() >= 2 * quote.size() && value.compare(0, quote.size(), quote) == 0 &&
        endsWith(value, quote)) {
        value = value.substr(quote.size(), value.size() - 2 * quote.size());
    }
    return value;
}

std::string lowerCase(std::string text)
{
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

// Finds the full design name for a full name or just its ending. The exact pass runs over all
// names first, so that "B" picks "B" even when "AB" is listed before it. When several names share
// the ending, the first listed wins; an empty design matches no ending. Without a match it throws,
// and so does the model's constructor.
std::string resolveDesign(const Sarn::DefinitionFolder& definitions, const std::string& design)
{
    const std::vector<Sarn::OstString> names = definitions.designNames();
    for (const Sarn::OstString& name : names) {
        if (name == design) {
            return name;
        }
    }
    for (const Sarn::OstString& name : names) {
        if (!design.empty() && endsWith(name, design)) {
            return name;
        }
    }
    throw std::runtime_error("no design \"" + design + "\" in the definitions");
}

} // namespace

LoudspeakerModel::LoudspeakerModel(const std::string& definitionsFolder, const std::string& design)
    : m_definitions(std::make_unique<Sarn::DefinitionFolder>(definitionsFolder))
    , m_device(std::make_unique<Sarn::Device>(1))
{
    // The order matters: names can be resolved only from loaded definitions, and the console is
    // opened on the device once the design is active in it.
    m_definitions->load();
    const std::string designName = resolveDesign(*m_definitions, design);
    m_definitions->activate(Sarn::OstString(designName), *m_device);
    m_console = std::make_unique<Sarn::Console>(&m_device->getOstInterface(), false);

    // Reads an attribute of the Node object, by a path under AT where state variables have SV, and
    // takes off the console's quotes.
    const auto attribute = [this](const char* name) {
        Sarn::ConsolePath path;
        m_console->parsePath(Sarn::OstString(std::string("\\\\Node\\AT\\") + name), path);
        Sarn::OstString text;
        path.top()->getValue(Sarn::OstString(), false, text, Sarn::OstString());
        return unquoted(text, m_console->getQuote());
    };
    m_className = attribute("Class_Name");
    m_deviceName = designName;
}

LoudspeakerModel::~LoudspeakerModel()
{
    // The console was opened on the device's interface, so it goes before the device; the
    // definitions the design came from go last, with the members.
    m_console.reset();
    m_device.reset();
}

// Turns a path with slashes into the console's form, putting SV before the last name:
// "Dev/Input/Gain" becomes \\Dev\Input\SV\Gain. A single name has no variable part, so "Dev"
// becomes \\Dev. Empty parts are skipped, and a path that starts with a backslash is returned as
// it is.
std::string LoudspeakerModel::ConsolePathOf(const std::string& path)
{
    if (path.compare(0, 1, "\\") == 0) {
        return path;
    }
    std::vector<std::string> names;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    std::string console = "\\";
    for (std::size_t index = 0; index < names.size(); ++index) {
        console += index + 1 == names.size() && names.size() > 1 ? "\\SV\\" : "\\";
        console += names[index];
    }
    return console;
}

std::mutex& LoudspeakerModel::FrameworkLock()
{
    // One mutex for the whole process, so that calls on different models wait for each other too.
    // It is not recursive: code that holds it must use ValueLocked, not Value.
    static std::mutex lock;
    return lock;
}

bool LoudspeakerModel::Value(const std::string& path, std::string& value, std::string* error) const
{
    std::lock_guard<std::mutex> lock(FrameworkLock());
    return ValueLocked(path, value, error);
}

bool LoudspeakerModel::ValueAs(Form form, const std::string& path, std::string& value) const
{
    std::lock_guard<std::mutex> lock(FrameworkLock());
    if (form == Form::Units) {
        // The path is converted before the suffix is added; ReadValue converts it again, which
        // changes nothing now that it starts with a backslash.
        return ReadValue(*m_console, ConsolePathOf(path) + "\\f", PlainNumber, value, nullptr);
    }
    return ReadValue(*m_console, path, std::string(), value, nullptr);
}

// The caller holds FrameworkLock, as Value, KeptValues and SyncDocument do.
bool LoudspeakerModel::ValueLocked(const std::string& path, std::string& value, std::string* error) const
{
    return ReadValue(*m_console, path, PlainNumber, value, error);
}

bool LoudspeakerModel::ReadValue(Sarn::Console& console, const std::string& path, const std::string& format,
                                 std::string& value, std::string* error)
{
    try {
        Sarn::ConsolePath consolePath;
        console.parsePath(Sarn::OstString(ConsolePathOf(path)), consolePath);
        Sarn::OstString text;
        consolePath.top()->getValue(Sarn::OstString(), false, text, Sarn::OstString(format));
        // Tested before the quotes come off: a text of just the two quotes is a valid empty value,
        // while no text at all is a failure. The value passed in is assigned only on success.
        if (text.empty()) {
            throw Sarn::ConsoleException("Not a state variable");
        }
        value = unquoted(text, console.getQuote());
        return true;
    } catch (const std::exception& failure) {
        if (error) {
            *error = failure.what();
        }
        return false;
    }
}

bool LoudspeakerModel::SetValue(const std::string& path, const std::string& value, std::string* error)
{
    std::lock_guard<std::mutex> lock(FrameworkLock());
    try {
        Sarn::ConsolePath consolePath;
        m_console->parsePath(Sarn::OstString(ConsolePathOf(path)), consolePath);
        // A refusal by the element and an exception from the path both end as false with a reason.
        if (!consolePath.top()->setValue(Sarn::OstString(value))) {
            throw Sarn::ConsoleException("Not a state variable");
        }
        return true;
    } catch (const std::exception& failure) {
        if (error) {
            *error = failure.what();
        }
        return false;
    }
}

// Lists the names directly under a console path, leaving out the navigation entries and the SV, AT
// and DA branches. That lets StateVariables take what remains as devices, objects or variables,
// according to the level it asks for.
std::vector<std::string> LoudspeakerModel::Children(const std::string& consolePath) const
{
    Sarn::ConsolePath path;
    m_console->parsePath(Sarn::OstString(consolePath), path);
    std::vector<Sarn::OstString> names;
    std::vector<Sarn::OstString> values;
    path.top()->listChildren(names, values);
    std::vector<std::string> children;
    for (const Sarn::OstString& name : names) {
        if (name != ".." && name != "*" && name != "SV" && name != "AT" && name != "DA") {
            children.push_back(name);
        }
    }
    return children;
}

// Walks two levels, virtual devices and their objects, and pairs a name such as Dev\Input with the
// variables under its SV branch. It takes no lock itself, as its callers here already hold
// FrameworkLock.
std::vector<std::pair<std::string, std::vector<std::string>>> LoudspeakerModel::StateVariables() const
{
    std::vector<std::pair<std::string, std::vector<std::string>>> objects;
    for (const std::string& virtualDevice : Children("\\\\")) {
        for (const std::string& object : Children("\\\\" + virtualDevice)) {
            const std::string objectPath = "\\\\" + virtualDevice + "\\" + object;
            objects.emplace_back(virtualDevice + "\\" + object, Children(objectPath + "\\SV"));
        }
    }
    return objects;
}

bool LoudspeakerModel::IsFolder(const std::string& path) const
{
    std::string wanted;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        if (!name.empty()) {
            // Builds the form StateVariables uses, in lower case: "/Dev/Input/" becomes dev\input.
            wanted += (wanted.empty() ? "" : "\\") + lowerCase(name);
        }
    }
    if (wanted.empty()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(FrameworkLock());
    for (const auto& object : StateVariables()) {
        const std::string name = lowerCase(object.first);
        // Matches a whole object name or the whole part before the backslash: "dev" and
        // "dev/input" are folders for Dev\Input, but "de" is not, nor is the path of a variable.
        if (name == wanted || name.compare(0, name.find('\\'), wanted) == 0) {
            return true;
        }
    }
    return false;
}

std::map<std::string, std::string> LoudspeakerModel::KeptValues() const
{
    std::lock_guard<std::mutex> lock(FrameworkLock());
    std::map<std::string, std::string> values;
    for (const auto& [object, names] : StateVariables()) {
        const std::size_t separator = object.find('\\');
        // Left out here only; SyncDocument includes this object.
        if (object.compare(separator + 1, std::string::npos, "Output Meters") == 0) {
            continue;
        }
        const std::string path = object.substr(0, separator) + '/' + object.substr(separator + 1) + '/';
        for (const std::string& name : names) {
            std::string value;
            // The backslash form goes to the console unchanged, while the key is the slash form
            // that ConsolePathOf takes. A variable that cannot be read is left out.
            if (ValueLocked("\\\\" + object + "\\SV\\" + name, value, nullptr)) {
                values.emplace(path + name, value);
            }
        }
    }
    return values;
}

// Builds a document nested by virtual device, object and variable, with each value as text, the
// one type ApplySyncDocument accepts.
std::string LoudspeakerModel::SyncDocument() const
{
    std::lock_guard<std::mutex> lock(FrameworkLock());
    Json::Value document(Json::objectValue);
    for (const auto& [object, names] : StateVariables()) {
        const std::size_t separator = object.find('\\');
        Json::Value& values = document[object.substr(0, separator)][object.substr(separator + 1)];
        // Set even before a value is read, so that an object without readable variables still
        // appears, as an empty one.
        values = Json::Value(Json::objectValue);
        for (const std::string& name : names) {
            std::string value;
            if (ValueLocked("\\\\" + object + "\\SV\\" + name, value, nullptr)) {
                values[name] = value;
            }
        }
    }
    Json::StreamWriterBuilder builder;
    // Empty indentation keeps the document on one line.
    builder["indentation"] = "";
    return Json::writeString(builder, document);
}

// Writes the variables of a sync document and returns how many were taken. It holds no lock of its
// own, because SetValue takes FrameworkLock for each value; calls from other threads can therefore
// fall between two writes.
int LoudspeakerModel::ApplySyncDocument(const std::string& text)
{
    // This protocol's own lines carry a document enclosed in the quotes the line's rules add.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    // A JSON object starts with a brace, so enclosing quotes cannot belong to it and are cut
    // before parsing.
    const std::string json = quoted ? text.substr(1, text.size() - 2) : text;
    Json::Value document;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(json.data(), json.data() + json.size(), &document, nullptr) || !document.isObject()) {
        return 0;
    }
    int written = 0;
    for (const std::string& virtualDevice : document.getMemberNames()) {
        const Json::Value& objects = document[virtualDevice];
        if (!objects.isObject()) {
            continue;
        }
        for (const std::string& object : objects.getMemberNames()) {
            const Json::Value& values = objects[object];
            if (!values.isObject()) {
                continue;
            }
            for (const std::string& name : values.getMemberNames()) {
                // A value that is no text or that the model refuses is passed over and the rest
                // still goes on: of three values with one a number, at most 2 are counted.
                if (values[name].isString() &&
                    SetValue("\\\\" + virtualDevice + "\\" + object + "\\SV\\" + name,
                             values[name].asString())) {
                    ++written;
                }
            }
        }
    }
    return written;
}

} // namespace OmbrelTest
