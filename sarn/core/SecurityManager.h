#pragma once

#include "sarn/core/Session.h"
#include "sarn/core/User.h"

#include <map>

namespace Sarn {

// The users of one device, by user id. Every manager holds the administrator (id 1, name
// "administrator", password from SecuritySettings), which cannot be deleted. Logging in with a
// name and password yields a Session that a caller's GlobalAddress carries.
class SecurityManager
{
public:
    static constexpr unsigned short ADMINISTRATOR_ID = 1;
    static constexpr const char* ADMINISTRATOR_NAME = "administrator";

    SecurityManager();
    virtual ~SecurityManager();

    SecurityManager(const SecurityManager&) = delete;
    SecurityManager& operator=(const SecurityManager&) = delete;

    // A session of the user, or of user 0 when the password is wrong or the user has all its
    // sessions open. UserNotFoundException "User not found : " and the name for an unknown name.
    Session login(const OstString& name, const OstString& password);
    // Ends a session; nothing for users 0 and 1. UserNotFoundException when the user is gone.
    void logout(const Session& session);

    // The id of the first user, in id order, with exactly this name; UserNotFoundException
    // "User not found : " and the name when there is none.
    unsigned short findUser(const OstString& name) const;
    // UserNotFoundException "User not found" for an unknown id.
    User& findUser(unsigned short userId);

    // Enters a copy of the user under one more than the largest id in use; when 65535 is taken,
    // under the lowest free id from 2 on (SarnException "No free user id" when there is none). An
    // existing user is never replaced. Names are not checked for uniqueness.
    void addUser(const User& user);
    // Removes the user; the administrator and unknown ids are ignored.
    void deleteUser(unsigned short userId);

private:
    std::map<unsigned short, User> m_users;
};

} // namespace Sarn
