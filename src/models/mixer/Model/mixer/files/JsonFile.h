#pragma once

#include "common/PlainFileReader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace Nestra {

// The mixer model's small JSON documents on disk: one object per file, read whole (only a plain
// file, and never waiting on one) and written atomically (the old file stays whole until the new
// one is complete).
class JsonFile
{
public:
    struct Read
    {
        enum Status
        {
            Missing,    // no such file
            Unreadable, // exists but is not a plain file, does not read, or is too large to be one of ours
            Invalid,    // not a JSON object; error says why and where
            Ok
        };
        Status status = Missing;
        QJsonObject object;
        QString error;
    };

    // Larger files are not ours and are not read.
    static constexpr qint64 MaxSize = 16 * 1024 * 1024;

    // A link in the file's place is read only with Links::Follow (a file the user keeps outside
    // the data folder); otherwise it is Unreadable, as a pipe, socket, device or folder is.
    static Read read(const QString& path,
                     Ombrel::PlainFileReader::Links links = Ombrel::PlainFileReader::Links::Refuse);
    // False, with *error naming the file and the reason, when the file could not be
    // written; the previous content is then left as it was.
    static bool write(const QString& path, const QJsonObject& object, QJsonDocument::JsonFormat format,
                      QString* error = nullptr);
    // Copies a file that is about to be replaced although it could not be read to
    // path + suffix, through the same checked writer, so that its content is not lost. False,
    // with *error saying why, when no whole copy was made: the file must then stay as it is.
    static bool keepCopy(const QString& path, const QString& suffix, QString* error = nullptr);
};

} // namespace Nestra
