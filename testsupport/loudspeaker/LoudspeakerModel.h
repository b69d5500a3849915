#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Sarn {
class Console;
class DefinitionFolder;
class Device;
} // namespace Sarn

namespace OmbrelTest {

// The framework model of a test loudspeaker: one shipped design built into a framework device,
// read and changed through the framework's text console by the paths the text protocol uses
// ("Node/Output Gain/Channel_1_Gain" for the console's "\\Node\Output Gain\SV\Channel_1_Gain").
//
// Built on the thread that builds the application's devices (building runs the framework's
// scripts); afterwards every operation may run on any thread: they take one lock that all models
// of the process share, since the framework's script engine is one per process.
// Needs the framework started (Sarn::startup).
class LoudspeakerModel
{
public:
    // The design is a design name of the folder ("My Velk TarnF1") or a model name that one of
    // them ends with ("TarnF1"). Throws std::runtime_error naming the design when there is none.
    LoudspeakerModel(const std::string& definitionsFolder, const std::string& design);
    ~LoudspeakerModel();

    LoudspeakerModel(const LoudspeakerModel&) = delete;
    LoudspeakerModel& operator=(const LoudspeakerModel&) = delete;

    // The design's class name ("VelkTarnF1") and name ("My Velk TarnF1").
    const std::string& ClassName() const { return m_className; }
    const std::string& DeviceName() const { return m_deviceName; }

    // The value of a state variable as plain number text ("-3", "0.5"); false when the path
    // names no state variable (error says why).
    bool Value(const std::string& path, std::string& value, std::string* error = nullptr) const;
    // The value in another of the forms a peer may write it in: as the loudspeaker shows it, with
    // its unit ("-3.0dB", "1kHz"), or as a number in its units ("1" for "On"); false as for Value.
    enum class Form
    {
        Shown,
        Units
    };
    bool ValueAs(Form form, const std::string& path, std::string& value) const;
    // Writes the value text; false when the path names no state variable or the text does not
    // read as a value (error says why).
    bool SetValue(const std::string& path, const std::string& value, std::string* error = nullptr);

    // Whether the protocol path ("Node/Back Panel", "//Node") names a virtual device or one of its
    // processing objects: a folder of state variables rather than one value. Case is ignored.
    bool IsFolder(const std::string& path) const;

    // The values a loudspeaker keeps across a power cycle, by protocol path ("Node/Delay/Amount"):
    // every state variable but those of "Output Meters", which it measures.
    std::map<std::string, std::string> KeptValues() const;

    // Every state variable of every processing object as one JSON object of virtual devices,
    // objects and values ({"Node":{"Output Gain":{"Channel_1_Gain":"0",...},...}}), on one line.
    std::string SyncDocument() const;
    // Applies the values of such a document (also when enclosed in double quotes); the number
    // of values written.
    int ApplySyncDocument(const std::string& text);

    // The console path of a protocol path: "\\", the names joined by "\", "SV" before the last.
    // A path already in console form is returned unchanged.
    static std::string ConsolePathOf(const std::string& path);

    // The lock every model's framework work takes. The framework's script engine is one per
    // process, so code that runs the framework in the same process beside running test
    // loudspeakers (an application object in an in-process test) takes it too.
    static std::mutex& FrameworkLock();

private:
    bool ValueLocked(const std::string& path, std::string& value, std::string* error) const;
    static bool ReadValue(Sarn::Console& console, const std::string& path, const std::string& format,
                          std::string& value, std::string* error);
    // (object path, state-variable names) of every processing object.
    std::vector<std::pair<std::string, std::vector<std::string>>> StateVariables() const;
    std::vector<std::string> Children(const std::string& consolePath) const;

    std::unique_ptr<Sarn::DefinitionFolder> m_definitions;
    std::unique_ptr<Sarn::Device> m_device;
    std::unique_ptr<Sarn::Console> m_console;
    std::string m_className;
    std::string m_deviceName;
};

} // namespace OmbrelTest
