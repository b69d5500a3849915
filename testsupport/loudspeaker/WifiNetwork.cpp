#include "WifiNetwork.h"

#include "ostrel3/wire/LineTokens.h"

namespace OmbrelTest {

std::optional<WifiNetwork> WifiNetwork::Parse(std::string_view value)
{
    Ostrel3::LineTokens fields;
    fields.Split(value, ',');
    if (fields.Count() < 3 || fields.Count() > 4 || (fields.Count() == 4 && fields.View(3) != "1")) {
        return std::nullopt;
    }
    const std::string_view security = fields.View(2);
    if (security != "open" && security != "wep" && security != "wpa") {
        return std::nullopt;
    }
    return WifiNetwork{std::string(fields.View(0)), std::string(fields.View(1)), std::string(security),
                       fields.Count() == 4};
}

} // namespace OmbrelTest
