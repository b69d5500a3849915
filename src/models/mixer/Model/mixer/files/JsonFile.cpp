#include "Model/mixer/files/JsonFile.h"

#include "Model/JsonDocumentReader.h"
#include "common/AtomicFileWriter.h"

#include <QFile>

namespace Nestra {

JsonFile::Read JsonFile::read(const QString& path)
{
    Read result;
    QFile file(path);
    if (!file.exists()) {
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Read::Unreadable;
        result.error = file.errorString();
        return result;
    }
    if (file.size() > MaxSize) {
        result.status = Read::Unreadable;
        result.error = QStringLiteral("%1 bytes, more than a settings file holds").arg(file.size());
        return result;
    }
    const QByteArray bytes = file.readAll();
    QString parseError;
    const QJsonDocument document = JsonDocumentReader::read(bytes, &parseError);
    if (document.isNull()) {
        result.status = Read::Invalid;
        result.error = parseError;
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
    std::string failure;
    if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(path).toStdString(),
                                             QJsonDocument(object).toJson(format).toStdString(),
                                             Ombrel::AtomicFileWriter::Access::Shared, &failure)) {
        if (error) {
            *error = QString::fromLocal8Bit(failure.c_str());
        }
        return false;
    }
    return true;
}

bool JsonFile::keepCopy(const QString& path, const QString& suffix, QString* error)
{
    const QString copy = path + suffix;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QStringLiteral("Cannot keep a copy of %1: %2").arg(path, file.errorString());
        }
        return false;
    }
    const QByteArray bytes = file.read(MaxSize + 1);
    if (bytes.size() > MaxSize || file.error() != QFileDevice::NoError) {
        if (error) {
            *error = QStringLiteral("Cannot keep a copy of %1: %2")
                         .arg(path, bytes.size() > MaxSize ? QStringLiteral("it is too large")
                                                           : file.errorString());
        }
        return false;
    }
    std::string failure;
    if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(copy).toStdString(), bytes.toStdString(),
                                             Ombrel::AtomicFileWriter::Access::Shared, &failure)) {
        if (error) {
            *error = QString::fromLocal8Bit(failure.c_str());
        }
        return false;
    }
    return true;
}

} // namespace Nestra
