#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

// One user of a device's security manager: a log-in name and password, and how many sessions it
// may have open at once. The password is only ever compared, never handed out.
class User
{
public:
    static constexpr unsigned UNLIMITED_SESSIONS = 0xFFFFFFFFu;

    // Empty name and password, unlimited sessions, none open.
    User();
    User(const OstString& name, const OstString& password, unsigned maximumSessions);
    virtual ~User();

    User(const User&) = default;
    User& operator=(const User&) = default;

    // True, and one more session open, when the password matches exactly and fewer sessions than
    // the maximum are open.
    bool login(const OstString& password);
    // One session fewer; nothing when none is open.
    void logout();

    const OstString& getName() const { return m_name; }
    unsigned getMaximumSessions() const { return m_maximumSessions; }
    unsigned getSessions() const { return m_sessions; }

private:
    OstString m_name;
    OstString m_password;
    unsigned m_maximumSessions;
    unsigned m_sessions = 0;
};

} // namespace Sarn
