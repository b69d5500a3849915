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

VenueDocument::Read VenueDocument::read(const QString& path)
{
    Read result;
    QFile file(path);
    if (!file.exists()) {
        return result;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.status = Read::Unreadable;
        result.error = file.errorString();
        return result;
    }
    if (file.size() > MaxSize) {
        result.status = Read::Unreadable;
        result.error = QStringLiteral("%1 bytes, more than a venue holds").arg(file.size());
        return result;
    }
    const QByteArray bytes = file.read(MaxSize + 1);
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
    result.document = document.object().toVariantMap();
    return result;
}

bool VenueDocument::write(const QString& path, const QVariant& document, QString* error)
{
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
