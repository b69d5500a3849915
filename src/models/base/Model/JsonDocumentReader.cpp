#include "Model/JsonDocumentReader.h"

#include <QJsonArray>
#include <QJsonParseError>
#include <QRegularExpression>

#include <json/json.h>

#include <memory>
#include <string>

namespace Nestra {

namespace {

// The byte offset of JsonCpp's "Line l, Column c" in the document, counting lines as it does
// ("\r\n", "\r" and "\n" each end one).
int offsetOf(const QByteArray& bytes, int line, int column)
{
    int at = 0;
    for (int current = 1; current < line && at < bytes.size();) {
        const char c = bytes.at(at++);
        if (c == '\r' && at < bytes.size() && bytes.at(at) == '\n') {
            ++at;
        }
        if (c == '\r' || c == '\n') {
            ++current;
        }
    }
    return qMin(at + column - 1, bytes.size());
}

// The key whose opening quote is at offset, as Qt reads it.
QString keyAt(const QByteArray& bytes, int offset)
{
    int end = offset + 1;
    while (end < bytes.size() && bytes.at(end) != '"') {
        end += bytes.at(end) == '\\' ? 2 : 1;
    }
    const QByteArray spelling = bytes.mid(offset, end + 1 - offset);
    return QJsonDocument::fromJson("[" + spelling + "]").array().at(0).toString();
}

// Why JsonCpp's strict reader refuses the document, or empty when it takes it.
QString strictRefusal(const QByteArray& bytes)
{
    // One reader per thread: it keeps no state from one document to the next.
    thread_local const std::unique_ptr<Json::CharReader> reader = [] {
        Json::CharReaderBuilder builder;
        Json::CharReaderBuilder::strictMode(&builder.settings_);
        builder.settings_["stackLimit"] = JsonDocumentReader::NestingLimit;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    Json::Value root;
    std::string errors;
    try {
        if (reader->parse(bytes.constData(), bytes.constData() + bytes.size(), &root, &errors)) {
            return QString();
        }
    } catch (const Json::Exception&) {
        // The only thing the reader throws for: its stack limit.
        return QStringLiteral("the document is nested deeper than %1 levels")
            .arg(JsonDocumentReader::NestingLimit);
    }
    // The first error: "* Line <l>, Column <c>\n  <message>\n".
    static const QRegularExpression first(QStringLiteral("^\\* Line (\\d+), Column (\\d+)\\n  ([^\\n]*)"));
    const QRegularExpressionMatch match = first.match(QString::fromUtf8(errors.c_str()));
    if (!match.hasMatch()) {
        return QString::fromUtf8(errors.c_str()).trimmed();
    }
    const int offset = offsetOf(bytes, match.captured(1).toInt(), match.captured(2).toInt());
    if (match.captured(3).startsWith(QLatin1String("Duplicate key: "))) {
        return QStringLiteral("the key \"%1\" appears twice in one object at offset %2")
            .arg(keyAt(bytes, offset).left(80))
            .arg(offset);
    }
    return QStringLiteral("%1 at offset %2").arg(match.captured(3)).arg(offset);
}

} // namespace

QJsonDocument JsonDocumentReader::read(const QByteArray& bytes, QString* error)
{
    // Qt's reader sees only what the strict reader took: Qt drops the first of two values under
    // one key also in a document it then refuses. A zero byte is no JSON (inside a string it is
    // written as an escape), and Qt compares keys only up to one.
    const int zero = bytes.indexOf('\0');
    const QString refused =
        zero >= 0 ? QStringLiteral("a zero byte at offset %1").arg(zero) : strictRefusal(bytes);
    if (!refused.isEmpty()) {
        if (error) {
            *error = refused;
        }
        return QJsonDocument();
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error) {
            *error = QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        }
        return QJsonDocument();
    }
    return document;
}

} // namespace Nestra
