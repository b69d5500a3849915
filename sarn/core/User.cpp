/*
 * Counts a user's open sessions against a maximum, so each successful login needs a logout to free
 * its place.
 */
#include "sarn/core/User.h"

namespace Sarn {

User::User()
    : m_maximumSessions(UNLIMITED_SESSIONS)
{}

User::User(const OstString& name, const OstString& password, unsigned maximumSessions)
    : m_name(name)
    , m_password(password)
    , m_maximumSessions(maximumSessions)
{}

User::~User() = default;

bool User::login(const OstString& password)
{
    // A maximum of 0 refuses every login.
    if (password != m_password || m_sessions >= m_maximumSessions) {
        return false;
    }
    ++m_sessions;
    return true;
}

void User::logout()
{
    if (m_sessions > 0) {
        --m_sessions;
    }
}

} // namespace Sarn
