#pragma once

namespace Sarn {

class OstStream;

// The key of one user's permissions on one state variable of an object.
// Order: by user id, then by SV id. Stream form: UWord SV id, UWord user id.
struct SVUser
{
    unsigned short svId = 0;
    unsigned short userId = 0;

    SVUser() = default;
    SVUser(unsigned short sv, unsigned short user)
        : svId(sv)
        , userId(user)
    {}

    void serialize(OstStream& stream) const;
    void deserialize(OstStream& stream);
};

inline bool operator==(const SVUser& a, const SVUser& b)
{
    return a.svId == b.svId && a.userId == b.userId;
}

inline bool operator<(const SVUser& a, const SVUser& b)
{
    return a.userId != b.userId ? a.userId < b.userId : a.svId < b.svId;
}

} // namespace Sarn
