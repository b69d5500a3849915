/*
 * Reads, writes and copies whole files through a plain-file reader and an atomic writer. A read
 * passes three gates in turn, the bytes, the JSON syntax and the top-level object, and the status
 * tells which one stopped it. Callers rely on that difference: a system file that is Invalid is
 * first saved with keepCopy and then replaced, while an Unreadable one is left alone.
 */
#include "Model/mixer/files/JsonFile.h"

#include "Model/JsonDocumentReader.h"
#include "common/AtomicFileWriter.h"
#include "common/PlainFileReader.h"

#include <QFile>

namespace Nestra {

namespace {

QString reasonOf(const Ombrel::PlainFileReader::Result& read)
{
    return QString::fromLocal8Bit(read.reason.c_str());
}

} // namespace

JsonFile::Read JsonFile::read(const QString& path, Ombrel::PlainFileReader::Links links)
{
    Read result;
    const Ombrel::PlainFileReader::Result file =
        Ombrel::PlainFileReader::read(QFile::encodeName(path).toStdString(), MaxSize, links);
    switch (file.status) {
    case Ombrel::PlainFileReader::Status::Missing:
        // The result still has its defaults here, status Missing and an empty error, so an absent
        // file carries no message to report.
        return result;
    case Ombrel::PlainFileReader::Status::TooLarge:
        result.status = Read::Unreadable;
        // MaxSize is 16 * 1024 * 1024 = 16777216 bytes; the message gives the file's own size.
        result.error = QStringLiteral("%1 bytes, more than a settings file holds").arg(file.size);
        return result;
    case Ombrel::PlainFileReader::Status::NotPlain:
    case Ombrel::PlainFileReader::Status::Failed:
        result.status = Read::Unreadable;
        result.error = reasonOf(file);
        return result;
    case Ombrel::PlainFileReader::Status::Ok:
        break;
    }
    QString parseError;
    const QJsonDocument document =
        JsonDocumentReader::read(QByteArray::fromStdString(file.bytes), &parseError);
    // A parse failure shows as a null document. This test must come before the next one, since a
    // null document is not an object either and the parser's message would be lost. A text such as
    // [1, 2] passes here and is stopped below.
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
    // The suffix goes after the whole name: "ch3" with ".invalid" becomes "ch3.invalid" in the
    // same folder.
    const QString copy = path + suffix;
    // The bytes are copied as they stand and not parsed, so a file that is not valid JSON can be
    // kept too.
    const Ombrel::PlainFileReader::Result file =
        Ombrel::PlainFileReader::read(QFile::encodeName(path).toStdString(), MaxSize);
    // Nothing is written unless the source was read whole, so a failed read leaves no partial
    // copy.
    if (file.status != Ombrel::PlainFileReader::Status::Ok) {
        if (error) {
            *error = QStringLiteral("Cannot keep a copy of %1: %2")
                         .arg(path, file.status == Ombrel::PlainFileReader::Status::TooLarge
                                        ? QStringLiteral("it is too large")
                                    : file.status == Ombrel::PlainFileReader::Status::Missing
                                        ? QStringLiteral("it is missing")
                                        : reasonOf(file));
        }
        return false;
    }
    std::string failure;
    if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(copy).toStdString(), file.bytes,
                                             Ombrel::AtomicFileWriter::Access::Shared, &failure)) {
        if (error) {
            *error = QString::fromLocal8Bit(failure.c_str());
        }
        return false;
    }
    return true;
}

} // namespace Nestra
