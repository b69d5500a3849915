#include "Model/JsonDocumentReader.h"

#include <QJsonParseError>
#include <QSet>

#include <vector>

namespace Nestra {

namespace {

// Deeper documents are refused by Qt's reader before it reads on.
constexpr std::size_t NestingLimit = 1024;

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decodes the string whose opening quote is at *position and leaves *position on its closing
// quote (or at the end). Escapes decode as Qt decodes them, so that keys written differently
// compare as the same key; what Qt would refuse decodes to anything.
QString decodeString(const QByteArray& bytes, int* position)
{
    QString text;
    int i = *position + 1;
    int runStart = i;
    const auto flushRun = [&](int end) {
        if (end > runStart) {
            text += QString::fromUtf8(bytes.constData() + runStart, end - runStart);
        }
    };
    while (i < bytes.size() && bytes.at(i) != '"') {
        if (bytes.at(i) != '\\') {
            ++i;
            continue;
        }
        flushRun(i);
        const char escaped = i + 1 < bytes.size() ? bytes.at(i + 1) : '\0';
        i += 2;
        switch (escaped) {
        case 'b':
            text += QLatin1Char('\b');
            break;
        case 'f':
            text += QLatin1Char('\f');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'u': {
            int unit = 0;
            int digits = 0;
            for (; digits < 4 && i < bytes.size() && hexValue(bytes.at(i)) >= 0; ++digits, ++i) {
                unit = unit * 16 + hexValue(bytes.at(i));
            }
            text += QChar(static_cast<ushort>(unit));
            break;
        }
        default:
            text += QLatin1Char(escaped);
            break;
        }
        runStart = i;
    }
    flushRun(qMin(i, bytes.size()));
    *position = i;
    return text;
}

// Leaves *position on the closing quote of the string that opens there (or at the end).
void skipString(const QByteArray& bytes, int* position)
{
    int i = *position + 1;
    while (i < bytes.size() && bytes.at(i) != '"') {
        i += bytes.at(i) == '\\' ? 2 : 1;
    }
    *position = qMin(i, bytes.size());
}

} // namespace

QString JsonDocumentReader::repeatedKey(const QByteArray& bytes)
{
    // One entry per open object or array; an object's entry collects its keys. The scan follows
    // the document's structure without checking its grammar: up to the first fault Qt would
    // report it reads exactly what Qt reads, and beyond that Qt reads nothing.
    struct Container
    {
        bool object = false;
        bool expectingKey = false;
        QSet<QString> keys;
    };
    std::vector<Container> open;
    for (int i = 0; i < bytes.size(); ++i) {
        switch (bytes.at(i)) {
        case '{':
        case '[':
            if (open.size() >= NestingLimit) {
                return QString();
            }
            open.push_back({bytes.at(i) == '{', bytes.at(i) == '{', {}});
            break;
        case '}':
        case ']':
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        case ',':
            if (!open.empty() && open.back().object) {
                open.back().expectingKey = true;
            }
            break;
        case '"': {
            const int start = i;
            if (open.empty() || !open.back().object || !open.back().expectingKey) {
                skipString(bytes, &i);
                break;
            }
            const QString text = decodeString(bytes, &i);
            Container& object = open.back();
            object.expectingKey = false;
            if (object.keys.contains(text)) {
                return QStringLiteral("the key \"%1\" appears twice in one object at offset %2")
                    .arg(text.left(80))
                    .arg(start);
            }
            object.keys.insert(text);
            break;
        }
        default:
            break;
        }
    }
    return QString();
}

QJsonDocument JsonDocumentReader::read(const QByteArray& bytes, QString* error)
{
    const QString repeated = repeatedKey(bytes);
    if (!repeated.isEmpty()) {
        if (error) {
            *error = repeated;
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
