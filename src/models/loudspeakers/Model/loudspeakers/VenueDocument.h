#pragma once

#include "common/PlainFileReader.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

namespace Nestra {

Q_DECLARE_LOGGING_CATEGORY(lcVenue)

// The venue document on disk: the loudspeaker layout as one JSON object, {"FileVersion": "1.0",
// "Speakers": [...]}, written as indented JSON (four blanks, keys in ascending order) in UTF-8.
// Venue files and a saved system's "speakers.json" both hold it.
class VenueDocument
{
public:
    struct Read
    {
        enum Status
        {
            Missing,    // no such file
            Unreadable, // exists but is not a plain file, does not read, or is larger than a venue ever is
            Empty,      // no bytes at all
            Invalid,    // not JSON; error is the parser's text
            Ok
        };
        Status status = Missing;
        // The top-level object (empty when the document is no object).
        QVariantMap document;
        QString error;
    };

    // The "FileVersion" this application writes.
    static constexpr const char* CurrentVersion = "1.0";
    // Larger files are no venue documents and are not read.
    static constexpr qint64 MaxSize = 16 * 1024 * 1024;

    // The document as its file holds it.
    static QByteArray toText(const QVariant& document);
    // Read only when it is a plain file, never waiting on one; a link in its place is read only
    // with Links::Follow (a venue file the user keeps), never in a system's folder.
    static Read read(const QString& path,
                     Ombrel::PlainFileReader::Links links = Ombrel::PlainFileReader::Links::Refuse);
    // Replaces the file atomically: it holds either the old text or the whole new one. False,
    // with *error saying why, when it could not be written.
    static bool write(const QString& path, const QVariant& document, QString* error = nullptr);
};

} // namespace Nestra
