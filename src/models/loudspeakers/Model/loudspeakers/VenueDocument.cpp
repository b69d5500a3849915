/*
 * Turns the venue layout into JSON text and back, between a variant and a file. Reading goes
 * through stages, each with its own status, so that a caller can tell a file that is not there
 * from one that is empty, unreadable or damaged. Writing makes the complete text first and then
 * leaves the replacing of the file to the atomic writer.
 */
#include "Model/loudspeakers/VenueDocument.h"

#include "Model/JsonDocumentReader.h"
#include "common/AtomicFileWriter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <string>

namespace Nestra {

Q_LOGGING_CATEGORY(lcVenue, "ombrel.model.venue")

QByteArray VenueDocument::toText(const QVariant& document)
{
    return QJsonDocument::fromVariant(document).toJson(QJsonDocument::Indented);
}

VenueDocument::Read VenueDocument::read(const QString& path, Ombrel::PlainFileReader::Links links)
{
    Read result;
    const Ombrel::PlainFileReader::Result file =
        Ombrel::PlainFileReader::read(QFile::encodeName(path).toStdString(), MaxSize, links);
    switch (file.status) {
    case Ombrel::PlainFileReader::Status::Missing:
        // A fresh result already says Missing, so it goes back as it is, with no error text.
        return result;
    case Ombrel::PlainFileReader::Status::TooLarge:
        result.status = Read::Unreadable;
        // The limit is 16 * 1024 * 1024 = 16777216 bytes; the message gives the size found.
        result.error = QStringLiteral("%1 bytes, more than a venue holds").arg(file.size);
        return result;
    case Ombrel::PlainFileReader::Status::NotPlain:
    case Ombrel::PlainFileReader::Status::Failed:
        result.status = Read::Unreadable;
        result.error = QString::fromLocal8Bit(file.reason.c_str());
        return result;
    case Ombrel::PlainFileReader::Status::Ok:
        break;
    }
    const QByteArray bytes = QByteArray::fromStdString(file.bytes);
    // Tested before parsing, because an empty text is no valid JSON and would otherwise come out
    // as Invalid.
    if (bytes.isEmpty()) {
        result.status = Read::Empty;
        return result;
    }
    QString parseError;
    const QJsonDocument document = JsonDocumentReader::read(bytes, &parseError);
    if (document.isNull()) {
        result.status = Read::Invalid;
        result.error = parseError;
        return result;
    }
    result.status = Read::Ok;
    // Valid JSON whose top level is an array still gives Ok, with an empty map: object() returns
    // an empty object for it. Callers have to check for the keys they need.
    result.document = document.object().toVariantMap();
    return result;
}

bool VenueDocument::write(const QString& path, const QVariant& document, QString* error)
{
    // encodeName below puts the path into the encoding the file system uses, as read does, so both
    // reach the same file.
    const QByteArray text = toText(document);
    std::string why;
    if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(path).toStdString(), text.toStdString(),
                                             Ombrel::AtomicFileWriter::Access::Shared, &why)) {
        if (error) {
            *error = QString::fromStdString(why);
        }
        return false;
    }
    return true;
}

} // namespace Nestra
