#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OmbrelTest {

// The Wi-Fi network a loudspeaker is told to join, read from the provisioning value as a
// loudspeaker reads it: the value (itself one token of the protocol line) is cut at the commas
// by the protocol's tokenizer, which drops blanks around each field and takes the character
// after a backslash as it is, into the network name, the pass phrase, the security word
// ("open", "wep" or "wpa") and, for the loudspeaker that leads the group, "1".
struct WifiNetwork
{
    std::string name;
    std::string passPhrase;
    std::string security;
    bool lead = false;

    // The network, or none when the value does not name one a loudspeaker joins (too few or
    // too many fields, an unknown security word, a fourth field other than "1", or for "wpa" a
    // pass phrase its network client refuses: not 8 to 63 bytes of printable ASCII nor 64
    // hexadecimal digits).
    static std::optional<WifiNetwork> Parse(std::string_view value);
};

} // namespace OmbrelTest
