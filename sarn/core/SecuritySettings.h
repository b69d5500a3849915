#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

// The settings of the framework's user registry.
//
// The administrator's password is read from the environment variable OMBREL_ADMIN_PASSWORD when
// it is set (and not empty); an in-process override (tests) wins over it; without either the
// devices keep the password they have always had. The password is never written to a log or an
// output channel.
class SecuritySettings
{
public:
    static constexpr const char* ADMINISTRATOR_PASSWORD_VARIABLE = "OMBREL_ADMIN_PASSWORD";

    SecuritySettings() = delete;

    // The password a new security manager gives the administrator.
    static OstString administratorPassword();
    static void setAdministratorPassword(const OstString& password);
    static void clearAdministratorPassword();
};

} // namespace Sarn
