#pragma once

namespace Sarn {

// An error code (data type Error, 127).
struct OstError
{
    unsigned int code = 0;
};

inline bool operator==(const OstError& a, const OstError& b)
{
    return a.code == b.code;
}
inline bool operator<(const OstError& a, const OstError& b)
{
    return a.code < b.code;
}

} // namespace Sarn
