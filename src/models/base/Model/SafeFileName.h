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
    // Why name, a name the mixer knows by itself (a playlist, a track), is no plain name that
    // a command line can carry: it holds "/", "\", "^", ":", a control character (CR and LF
    // among them), is "." or "..", or is longer than 255 bytes. Empty when it is one; an
    // empty name is one. what names it in the message ("The track name").
    static QString plainNameError(const QString& name, const QString& what);
};

} // namespace Nestra
