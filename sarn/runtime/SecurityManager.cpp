#include "sarn/runtime/SecurityManager.h"

#include "sarn/core/SarnException.h"
#include "sarn/runtime/SecuritySettings.h"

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
    const auto newId = static_cast<unsigned short>(m_users.rbegin()->first + 1);
    m_users[newId] = user;
}

void SecurityManager::deleteUser(unsigned short userId)
{
    if (userId != ADMINISTRATOR_ID) {
        m_users.erase(userId);
    }
}

} // namespace Sarn
