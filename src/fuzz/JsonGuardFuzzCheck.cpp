#include "JsonGuardFuzzCheck.h"

#include "Model/JsonDocumentReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>

#include <json/json.h>

#include <memory>

using Nestra::JsonDocumentReader;

namespace JsonGuardFuzz {

namespace {

// JsonCpp's strict reading, duplicate keys allowed; false when it refuses the bytes.
bool readStrictly(const QByteArray& bytes, Json::Value* root)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder.settings_["rejectDupKeys"] = false;
    builder.settings_["stackLimit"] = JsonDocumentReader::NestingLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(bytes.constData(), bytes.constData() + bytes.size(), root, &errors);
    } catch (const Json::Exception&) {
        return false;
    }
}

// The members of every object and the elements of every array, at every level: Qt can only
// lose some, never add.
long long countMembers(const QJsonValue& value)
{
    long long count = 0;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            count += 1 + countMembers(member.value());
        }
    } else if (value.isArray()) {
        for (const QJsonValue element : value.toArray()) {
            count += 1 + countMembers(element);
        }
    }
    return count;
}

long long countMembers(const Json::Value& value)
{
    long long count = 0;
    if (value.isObject() || value.isArray()) {
        for (const Json::Value& member : value) {
            count += 1 + countMembers(member);
        }
    }
    return count;
}

std::string checkDocument(const QByteArray& bytes)
{
    QString error;
    const QJsonDocument document = JsonDocumentReader::read(bytes, &error);
    if (document.isNull()) {
        return error.isEmpty() ? "a refusal without a reason" : std::string();
    }
    Json::Value strict;
    if (!readStrictly(bytes, &strict)) {
        return "the guard took a document the strict reader refuses";
    }
    const QJsonValue root =
        document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    return countMembers(root) == countMembers(strict) ? std::string()
                                                      : "an accepted document lost a member on Qt's reading";
}

// Whether the spelling stays inside one string: no quote of its own ends it, no last backslash
// escapes the quote after it. Only such spellings reach Qt's reader unguarded here, in objects
// of numbers, so that a key Qt reads twice loses no object or array.
bool oneString(const QByteArray& spelling)
{
    for (int i = 0; i < spelling.size(); ++i) {
        if (spelling.at(i) == '"') {
            return false;
        }
        if (spelling.at(i) == '\\' && ++i == spelling.size()) {
            return false;
        }
    }
    return true;
}

// The one key Qt reads from {"<spelling>":0}; false unless that is one key. (Qt compares keys
// as it stores them, which is not always the text it gives back: a key written without escapes
// keeps a leading byte-order mark, its text does not.)
bool qtKey(const QByteArray& spelling, QString* key)
{
    QJsonParseError error;
    const QJsonDocument alone = QJsonDocument::fromJson("{\"" + spelling + "\":0}", &error);
    if (error.error != QJsonParseError::NoError || alone.object().size() != 1) {
        return false;
    }
    *key = alone.object().begin().key();
    return true;
}

// Whether Qt takes the two spellings for one key: it then keeps one member of two. Scalar
// values only, so that nothing is lost when it does.
bool qtSameKey(const QByteArray& first, const QByteArray& second)
{
    return QJsonDocument::fromJson("{\"" + first + "\":0,\"" + second + "\":1}").object().size() == 1;
}

std::string checkTwoKeys(const QByteArray& first, const QByteArray& second)
{
    QString firstKey;
    QString secondKey;
    if (!oneString(first) || !oneString(second) || !qtKey(first, &firstKey) || !qtKey(second, &secondKey)) {
        return std::string();
    }
    const QByteArray object = "{\"" + first + "\":{\"x\":[1]},\"" + second + "\":2}";
    QString error;
    const bool refused = JsonDocumentReader::read(object, &error).isNull();
    const bool repeated = refused && error.contains(QLatin1String("appears twice"));
    // JSON writes a zero character as an escape; JsonCpp takes a raw one, the guard does not.
    Json::Value ignored;
    const bool plainJson = !first.contains('\0') && !second.contains('\0') &&
                           readStrictly("{\"" + first + "\":0}", &ignored) &&
                           readStrictly("{\"" + second + "\":0}", &ignored);
    if (qtSameKey(first, second)) {
        if (!refused) {
            return "one key in two spellings was taken";
        }
        if (!repeated && plainJson) {
            return "one key in two spellings was refused for another reason: " + error.toStdString();
        }
        return std::string();
    }
    if (refused && plainJson && firstKey.isValidUtf16() && secondKey.isValidUtf16()) {
        return "two different keys refused: " + error.toStdString();
    }
    return std::string();
}

} // namespace

std::string checkJsonBytes(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    std::string violation = checkDocument(bytes);
    if (!violation.empty() || size == 0) {
        return violation;
    }
    const int split = qMin(static_cast<int>(data[0]), bytes.size() - 1);
    return checkTwoKeys(bytes.mid(1, split), bytes.mid(1 + split));
}

} // namespace JsonGuardFuzz
