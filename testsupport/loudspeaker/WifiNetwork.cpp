/*
 * Turns a provisioning value into a network description, or into nothing. Parse checks the number
 * of fields, then the security word, then the pass phrase. It builds the result only once all of
 * them hold.
 */
#include "WifiNetwork.h"

#include "ostrel3/wire/LineTokens.h"

#include <algorithm>

namespace OmbrelTest {

namespace {

// What a WPA2 network client takes, counted in bytes: 8 to 63 of printable ASCII, or 64
// hexadecimal digits.
bool TakesWpaPassPhrase(std::string_view passPhrase)
{
    const auto within = [&passPhrase](auto test) {
        return std::all_of(passPhrase.begin(), passPhrase.end(),
                           [&test](char c) { return test(static_cast<unsigned char>(c)); });
    };
    // With 64 bytes only the hexadecimal reading is left, so a single other character refuses the
    // phrase.
    if (passPhrase.size() == 64) {
        return within([](unsigned char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    }
    return passPhrase.size() >= 8 && passPhrase.size() <= 63 &&
           within([](unsigned char c) { return c >= 0x20 && c <= 0x7e; });
}

} // namespace

std::optional<WifiNetwork> WifiNetwork::Parse(std::string_view value)
{
    Ostrel3::LineTokens fields;
    fields.Split(value, ',');
    // "N,P,open" gives lead false and "N,P,open,1" lead true; "N,P,open,0" is refused, not read as
    // false.
    if (fields.Count() < 3 || fields.Count() > 4 || (fields.Count() == 4 && fields.View(3) != "1")) {
        return std::nullopt;
    }
    const std::string_view security = fields.View(2);
    if (security != "open" && security != "wep" && security != "wpa") {
        return std::nullopt;
    }
    // For "open" and "wep" the pass phrase goes through unchecked.
    if (security == "wpa" && !TakesWpaPassPhrase(fields.View(1))) {
        return std::nullopt;
    }
    return WifiNetwork{std::string(fields.View(0)), std::string(fields.View(1)), std::string(security),
                       fields.Count() == 4};
}

} // namespace OmbrelTest
