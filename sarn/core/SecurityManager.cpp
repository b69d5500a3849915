#include "sarn/core/SecurityManager.h"

#include "sarn/core/SecuritySettings.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

SecurityManager::SecurityManager()
{
    m_users[ADMINISTRATOR_ID] =
        User(ADMINISTRATOR_NAME, SecuritySettings::administratorPassword(), User::UNLIMITED_SESSIONS);
}

SecurityManager::~SecurityManager() = default;

Session SecurityManager::login(const OstString& name, const OstString& password)
{
    const unsigned short userId = findUser(name);
    return Session(findUser(userId).login(password) ? userId : 0);
}

void SecurityManager::logout(const Session& session)
{
    const unsigned short userId = session.getUserId();
    if (userId == 0 || userId == ADMINISTRATOR_ID) {
        return;
    }
    findUser(userId).logout();
}

unsigned short SecurityManager::findUser(const OstString& name) const
{
    for (const auto& [userId, user] : m_users) {
        if (user.getName() == name) {
            return userId;
        }
    }
    throw UserNotFoundException(name);
}

User& SecurityManager::findUser(unsigned short userId)
{
    const auto found = m_users.find(userId);
    if (found == m_users.end()) {
        throw UserNotFoundException();
    }
    return found->second;
}

void SecurityManager::addUser(const User& user)
{
    unsigned newId = m_users.rbegin()->first + 1u;
    if (newId > 0xFFFF) {
        // The largest id is taken: the lowest free one from 2 on, never 0 (nobody) or a user's.
        newId = 2;
        while (newId <= 0xFFFF && m_users.count(static_cast<unsigned short>(newId)) != 0) {
            ++newId;
        }
        if (newId > 0xFFFF) {
            throw SarnException("No free user id");
        }
    }
    m_users[static_cast<unsigned short>(newId)] = user;
}

void SecurityManager::deleteUser(unsigned short userId)
{
    if (userId != ADMINISTRATOR_ID) {
        m_users.erase(userId);
    }
}

} // namespace Sarn
