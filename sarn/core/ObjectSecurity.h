#pragma once

#include "sarn/core/SVUser.h"

#include <map>
#include <vector>

namespace Sarn {

class OstStream;

// The permissions one processing object grants: bits per user for the object, and extra bits per
// user for single state variables. The store gives no bit a meaning; the object asks for 0x1
// (find the object), 0x2 (set its attributes), 0x10000 (find and read an SV) and 0x20000 (set an
// SV). A new store grants user 0 nothing and user 1 (the administrator) every bit; a user
// beyond the table has no bits.
//
// Stream form: ULong n, n ULongs (the user bits by user id); ULong m, m entries in key order,
// each UWord SV id, UWord user id, ULong bits.
class ObjectSecurity
{
public:
    ObjectSecurity();
    virtual ~ObjectSecurity();

    ObjectSecurity(const ObjectSecurity&) = default;
    ObjectSecurity& operator=(const ObjectSecurity&) = default;

    // mask & the user's object bits.
    unsigned getUserPermissions(unsigned short userId, unsigned mask) const;
    // mask & (the user's object bits | the user's bits for the SV). A repeated question about the
    // same SV and user is answered from a one-entry cache.
    unsigned getSVUserPermissions(unsigned short userId, unsigned short svId, unsigned mask) const;

    // The table grows with zeros up to the user.
    void setUserPermissions(unsigned short userId, unsigned bits);
    void setSVUserPermissions(unsigned short userId, unsigned short svId, unsigned bits);
    // bits := (bits | add) & ~remove; a missing SV entry is created with add.
    void modifyUserPermissions(unsigned short userId, unsigned add, unsigned remove);
    void modifySVUserPermissions(unsigned short userId, unsigned short svId, unsigned add, unsigned remove);
    // Clears the user's object bits and removes all its SV entries.
    void deleteUser(unsigned short userId);

    void serialize(OstStream& stream) const;
    // Replaces both tables; on failure the store is unchanged.
    void deserialize(OstStream& stream);

private:
    unsigned userBits(unsigned short userId) const;
    void growTo(unsigned short userId);
    void invalidateCache() { m_cache.valid = false; }

    struct Cache
    {
        bool valid = false;
        SVUser key;
        unsigned bits = 0;
    };

    std::vector<unsigned> m_userPermissions;
    std::map<SVUser, unsigned> m_svPermissions;
    mutable Cache m_cache;
};

} // namespace Sarn
