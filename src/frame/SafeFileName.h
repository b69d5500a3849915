#pragma once

#include <QString>

namespace Nestra {

// Checks names that come from the mixer (device ids, preset names and kinds) before they
// become part of a file or resource path.
class SafeFileName
{
public:
    // True for a plain file name: not empty, not "." or "..", at most 255 bytes in UTF-8,
    // and without "/", "\", ":", NUL or other control characters.
    static bool isSafe(const QString& name);
};

} // namespace Nestra
