/*
 * Answers permission questions by combining two tables: bits by user id, and extra bits by state
 * variable and user. Questions about a state variable go through a one-entry cache of the combined
 * bits, so a method that changes either table has to invalidate it afterwards. Reading a stored
 * form fills local tables first and swaps them in at the end.
 */
#include "sarn/core/ObjectSecurity.h"

#include "sarn/streams/OstStream.h"

namespace Sarn {

ObjectSecurity::ObjectSecurity()
    : m_userPermissions{0u, 0xFFFFFFFFu}
{}

ObjectSecurity::~ObjectSecurity() = default;

unsigned ObjectSecurity::userBits(unsigned short userId) const
{
    return userId < m_userPermissions.size() ? m_userPermissions[userId] : 0u;
}

unsigned ObjectSecurity::getUserPermissions(unsigned short userId, unsigned mask) const
{
    return mask & userBits(userId);
}

unsigned ObjectSecurity::getSVUserPermissions(unsigned short userId, unsigned short svId, unsigned mask) const
{
    const SVUser key(svId, userId);
    if (m_cache.valid && m_cache.key == key) {
        return mask & m_cache.bits;
    }
    const unsigned objectBits = userBits(userId);
    // When the object's own bits already cover the mask, the SV table is not searched and the
    // cache is left alone. With object bits 0x30000 and mask 0x10000 the answer is 0x10000 at
    // once.
    if ((mask & objectBits) == mask) {
        return mask;
    }
    // The cache keeps every bit of the user for the SV, not only those of this question, so a
    // later question with another mask gets the same answer as without the cache.
    unsigned bits = objectBits;
    const auto entry = m_svPermissions.find(key);
    if (entry != m_svPermissions.end()) {
        bits |= entry->second;
    }
    m_cache.key = key;
    m_cache.bits = bits;
    m_cache.valid = true;
    return mask & bits;
}

void ObjectSecurity::growTo(unsigned short userId)
{
    if (userId >= m_userPermissions.size()) {
        // The sum is made in size_t: user 65535 needs 65536 entries, a count that no longer fits
        // in 16 bits.
        m_userPermissions.resize(static_cast<std::size_t>(userId) + 1, 0u);
    }
}

void ObjectSecurity::setUserPermissions(unsigned short userId, unsigned bits)
{
    growTo(userId);
    m_userPermissions[userId] = bits;
    invalidateCache();
}

void ObjectSecurity::setSVUserPermissions(unsigned short userId, unsigned short svId, unsigned bits)
{
    m_svPermissions[SVUser(svId, userId)] = bits;
    invalidateCache();
}

void ObjectSecurity::modifyUserPermissions(unsigned short userId, unsigned add, unsigned remove)
{
    growTo(userId);
    m_userPermissions[userId] = (m_userPermissions[userId] | add) & ~remove;
    invalidateCache();
}

void ObjectSecurity::modifySVUserPermissions(unsigned short userId, unsigned short svId, unsigned add,
                                             unsigned remove)
{
    // emplace leaves an existing entry as it is, so created tells a new entry, which already holds
    // add, from one still to be changed.
    const auto [entry, created] = m_svPermissions.emplace(SVUser(svId, userId), add);
    if (!created) {
        entry->second = (entry->second | add) & ~remove;
    }
    invalidateCache();
}

void ObjectSecurity::deleteUser(unsigned short userId)
{
    if (userId < m_userPermissions.size()) {
        m_userPermissions[userId] = 0;
    }
    for (auto entry = m_svPermissions.begin(); entry != m_svPermissions.end();) {
        // erase returns the following entry, so the loop never steps on from an erased one.
        entry = entry->first.userId == userId ? m_svPermissions.erase(entry) : std::next(entry);
    }
    invalidateCache();
}

void ObjectSecurity::serialize(OstStream& stream) const
{
    writeCollection(stream, m_userPermissions, [](OstStream& s, unsigned bits) { s.writeOstULong(bits); });
    writeCollection(stream, m_svPermissions, [](OstStream& s, const auto& entry) {
        entry.first.serialize(s);
        s.writeOstULong(entry.second);
    });
}

void ObjectSecurity::deserialize(OstStream& stream)
{
    std::vector<unsigned> users;
    readCollection(stream, users, 4, [](OstStream& s, unsigned& bits) { bits = s.readOstULong(); });
    const unsigned count = stream.readOstULong();
    // An entry takes 8 bytes: 2 for the SV id, 2 for the user id and 4 for the bits.
    stream.checkAvailable(count, 8);
    std::map<SVUser, unsigned> svPermissions;
    for (unsigned i = 0; i < count; ++i) {
        SVUser key;
        key.deserialize(stream);
        svPermissions[key] = stream.readOstULong();
    }
    m_userPermissions.swap(users);
    m_svPermissions.swap(svPermissions);
    invalidateCache();
}

} // namespace Sarn
