#pragma once

#include <string>

namespace Nestra {

// The two spellings of a state variable's path: the framework's console path
// (\\Node\Gain\SV\Level) and the text protocol's path (Node/Gain/Level). Pure text; safe on any
// thread.
class ConsolePaths
{
public:
    // The console path of a protocol path: "/SV" goes before the last "/", every "/" becomes a
    // backslash, and backslashes are prepended until the text begins with two.
    static std::string traveskFromOstrel(const std::string& path);
    // The protocol path of a console path: every backslash becomes "/", "/SV/" becomes "/" and
    // the leading slashes go.
    static std::string ostrelFromTravesk(const std::string& path);

    // The loudspeaker's Wi-Fi provisioning value, which the bridge hands on without the console.
    static constexpr const char* WifiProvisioningPath = "/Node/Back Panel/WiFiProvisioning";
};

} // namespace Nestra
