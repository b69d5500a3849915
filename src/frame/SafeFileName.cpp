/*
 * Tests whether a name can stand as a single path component, first as a whole and then character
 * by character.
 */
#include "SafeFileName.h"

namespace Nestra {

bool SafeFileName::isSafe(const QString& name)
{
    // The limit counts bytes, not characters: 128 two-byte letters make 256 and fail.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.toUtf8().size() > 255) {
        return false;
    }
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f) {
            return false;
        }
    }
    return true;
}

} // namespace Nestra
