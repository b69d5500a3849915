#include "Model/JsonDocumentReader.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using Nestra::JsonDocumentReader;

// A key repeated within one object is refused before Qt's reader sees the document, wherever
// it is and however it is written; keys that only look alike, or that repeat across objects,
// are not.
TEST(JsonDocumentReader, RefusesAKeyRepeatedInOneObjectAndOnlyThat)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        int offset; // of the repeated key, -1: accepted
    } cases[] = {
        {"object value first", R"({"a":{"x":1},"a":2})", 13},
        {"array value first", R"({"a":[1,{"b":2}],"a":[]})", 17},
        {"inside an array", R"([1,{"k":true,"k":false}])", 13},
        {"deep", R"({"p":{"q":[{"r":{"s":1,"t":2,"s":{}}}]}})", 29},
        {"escaped the second time", R"({"preset":1,"pres\u0065t":2})", 12},
        {"escapes of quotes", R"({"a\"b":1,"a\u0022b":2})", 10},
        {"after a fault Qt would report", R"({"a":1,"b" 2,"a":3})", 13},
        {"in different objects", R"({"a":{"a":1},"b":{"a":2}})", -1},
        {"in values", R"({"a":"a","b":["a","a"],"c":"{\"a\":1,\"a\":2}"})", -1},
        {"differing case", R"({"Gain":1,"gain":2})", -1},
        {"after a closed object", R"([{"a":1},{"a":2}])", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString repeated = JsonDocumentReader::repeatedKey(c.bytes);
        if (c.offset < 0) {
            EXPECT_TRUE(repeated.isEmpty()) << repeated.toStdString();
            continue;
        }
        EXPECT_TRUE(repeated.endsWith(QStringLiteral("at offset %1").arg(c.offset)))
            << repeated.toStdString();
        QString error;
        EXPECT_TRUE(JsonDocumentReader::read(c.bytes, &error).isNull());
        EXPECT_EQ(error, repeated);
    }
}

TEST(JsonDocumentReader, ReadsWhatQtReadsAndSaysWhyItDoesNot)
{
    QString error;
    const QJsonDocument document = JsonDocumentReader::read(R"({"a":{"b":[1,2]},"c":"\u00e9"})", &error);
    ASSERT_TRUE(document.isObject()) << error.toStdString();
    EXPECT_EQ(document.object().value(QStringLiteral("c")).toString(), QStringLiteral("\u00e9"));

    for (const QByteArray& broken : {QByteArray("{\"a\":"), QByteArray("{\"a\" 1}"), QByteArray(3000, '[')}) {
        EXPECT_TRUE(JsonDocumentReader::read(broken, &error).isNull());
        EXPECT_TRUE(error.contains(QStringLiteral("at offset"))) << error.toStdString();
    }
}
