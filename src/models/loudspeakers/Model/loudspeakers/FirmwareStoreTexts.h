#pragma once

#include <QByteArray>
#include <QString>

namespace Nestra {

// What the firmware store sends as text, read into the forms the firmware service keeps: the
// latest version and the image's MD5 digest; and the check of an image against a digest.
class FirmwareStoreTexts
{
public:
    // The version text of the store's "version" file: read up to the first NUL byte, every
    // whitespace removed. Falls back to fallback when nothing is left or the store answered
    // with a web page instead.
    static QString cloudVersion(const QByteArray& body, const QString& fallback);
    // The same clean-up applied to a version held as text.
    static QString cleanVersion(const QString& version, const QString& fallback);
    // The digest of the store's "md5" file: 32 hexadecimal characters in lower case, blanks and
    // line ends around them dropped; empty when the file holds anything else.
    static QString digest(const QByteArray& body);
    // The MD5 digest of data as 32 lowercase hexadecimal characters.
    static QString digestOf(const QByteArray& data);
    // Whether an image is not empty and has the digest (compared without regard to case and
    // surrounding blanks).
    static bool matches(const QByteArray& image, const QString& digest);
    // Versions compared as numbers part by part ("1.10" is newer than "1.9"): below 0 when a is
    // older than b, 0 when they are the same, above 0 when a is newer.
    static int compareVersions(const QString& a, const QString& b);
};

} // namespace Nestra
