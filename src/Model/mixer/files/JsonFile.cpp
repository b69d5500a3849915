/*
 * Loads and stores JSON objects, reporting failure as a status or a text. A read checks existence,
 * opening, size, syntax and document type in that order, and the first check that fails decides
 * the result. A write goes through QSaveFile, so the target is replaced only when the whole
 * document has been written.
 */
#include "Model/mixer/files/JsonFile.h"

#include <QFile>
#include <QSaveFile>

namespace Nestra {

JsonFile::Read JsonFile::read(const QString& path)
{
    Read result;
    QFile file(path);
    if (!file.exists()) {
        // A missing file is kept apart from an unreadable one: the result goes back as
        // constructed.
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Read::Unreadable;
        result.error = file.errorString();
        return result;
    }
    // Tested before readAll so that an oversized file is not loaded; exactly MaxSize bytes still
    // pass.
    if (file.size() > MaxSize) {
        result.status = Read::Unreadable;
        result.error = QStringLiteral("%1 bytes, more than a settings file holds").arg(file.size());
        return result;
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // An empty file ends here too, since no bytes are not valid JSON.
    if (parseError.error != QJsonParseError::NoError) {
        result.status = Read::Invalid;
        result.error = QStringLiteral("%1 %2 at offset %3")
                           .arg(int(parseError.error))
                           .arg(parseError.errorString())
                           .arg(parseError.offset);
        return result;
    }
    if (!document.isObject()) {
        result.status = Read::Invalid;
        result.error = QStringLiteral("the document is not a JSON object");
        return result;
    }
    result.status = Read::Ok;
    result.object = document.object();
    return result;
}

bool JsonFile::write(const QString& path, const QJsonObject& object, QJsonDocument::JsonFormat format,
                     QString* error)
{
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(object).toJson(format);
    // The chain stops at the first failure, so a short write is never committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) {
            *error = path + QStringLiteral(": ") + file.errorString();
        }
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace Nestra
