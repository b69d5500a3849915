#include "sarn/core/SecuritySettings.h"

#include <cstdlib>
#include <memory>
#include <mutex>

namespace Sarn {

namespace {

// The password the devices answer to when nothing else is set.
const char* const DEFAULT_ADMINISTRATOR_PASSWORD = "quelbrintovax";

std::mutex& overrideMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<OstString>& passwordOverride()
{
    static std::unique_ptr<OstString> password;
    return password;
}

} // namespace

OstString SecuritySettings::administratorPassword()
{
    {
        std::lock_guard<std::mutex> lock(overrideMutex());
        if (passwordOverride()) {
            return *passwordOverride();
        }
    }
    const char* fromEnvironment = std::getenv(ADMINISTRATOR_PASSWORD_VARIABLE);
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return DEFAULT_ADMINISTRATOR_PASSWORD;
}

void SecuritySettings::setAdministratorPassword(const OstString& password)
{
    std::lock_guard<std::mutex> lock(overrideMutex());
    passwordOverride() = std::make_unique<OstString>(password);
}

void SecuritySettings::clearAdministratorPassword()
{
    std::lock_guard<std::mutex> lock(overrideMutex());
    passwordOverride().reset();
}

} // namespace Sarn
