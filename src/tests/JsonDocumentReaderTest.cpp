#include "Model/JsonDocumentReader.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using Nestra::JsonDocumentReader;

// A key repeated within one object is refused before Qt's reader sees the document, wherever
// it is and however it is written; keys that only look alike, or that repeat across objects,
// are read as Qt reads them.
TEST(JsonDocumentReader, RefusesAKeyRepeatedInOneObjectAndOnlyThat)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        int offset; // of the repeated key, -1: accepted
        int keys;   // accepted: the members of the outermost object
    } cases[] = {
        {"object value first", R"({"a":{"x":1},"a":2})", 13, 0},
        {"array value first", R"({"a":[1,{"b":2}],"a":[]})", 17, 0},
        {"inside an array", R"([1,{"k":true,"k":false}])", 13, 0},
        {"deep", R"({"p":{"q":[{"r":{"s":1,"t":2,"s":{}}}]}})", 29, 0},
        {"escaped the second time", R"({"preset":1,"pres\u0065t":2})", 12, 0},
        {"escapes of quotes", R"({"a\"b":1,"a\u0022b":2})", 10, 0},
        {"escaped solidus", R"({"a/b":1,"a\/b":2})", 9, 0},
        {"raw and escaped UTF-8", "{\"caf\xC3\xA9\":[],\"caf\\u00e9\":1}", 12, 0},
        {"a pair against the raw character", "{\"\xF0\x9F\x8E\xB8\":{},\"\\ud83c\\udfb8\":1}", 11, 0},
        // A byte-order mark is part of the key in either spelling, also at its start.
        {"a byte-order mark raw and escaped",
         "{\"\xEF\xBB\xBF"
         "a\":{\"x\":1},\"\\ufeffa\":2}",
         16, 0},
        {"a byte-order mark escaped and raw",
         "{\"\\uFEFFa\":{},\"\xEF\xBB\xBF"
         "a\":2}",
         14, 0},
        {"a byte-order mark before one of two",
         "{\"\xEF\xBB\xBF"
         "a\":1,\"a\":2}",
         -1, 2},
        {"a zero character inside", R"({"a\u0000b":1,"a\u0000c":2})", -1, 2},
        {"in different objects", R"({"a":{"a":1},"b":{"a":2}})", -1, 2},
        {"in values", R"({"a":"a","b":["a","a"],"c":"{\"a\":1,\"a\":2}"})", -1, 3},
        {"differing case", R"({"Gain":1,"gain":2})", -1, 2},
        {"after a closed object", R"([{"a":1},{"a":2}])", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const QJsonDocument document = JsonDocumentReader::read(c.bytes, &error);
        if (c.offset < 0) {
            EXPECT_FALSE(document.isNull()) << error.toStdString();
            EXPECT_EQ(document.object().size(), c.keys);
            continue;
        }
        EXPECT_TRUE(document.isNull());
        EXPECT_TRUE(error.startsWith(QStringLiteral("the key \""))) << error.toStdString();
        EXPECT_TRUE(
            error.endsWith(QStringLiteral("\" appears twice in one object at offset %1").arg(c.offset)))
            << error.toStdString();
    }
    QString error;
    JsonDocumentReader::read("{\"\xEF\xBB\xBF"
                             "a\":{\"x\":1},\"\\ufeffa\":2}",
                             &error);
    EXPECT_EQ(error, QStringLiteral("the key \"\uFEFFa\" appears twice in one object at offset 16"));
}

TEST(JsonDocumentReader, ReadsWhatQtReadsAndSaysWhyItDoesNot)
{
    QString error;
    const QJsonDocument document =
        JsonDocumentReader::read("\xEF\xBB\xBF{\"a\":{\"b\":[1,2]},\"c\":\"\\u00e9\"}", &error);
    ASSERT_TRUE(document.isObject()) << error.toStdString();
    EXPECT_EQ(document.object().value(QStringLiteral("c")).toString(), QStringLiteral("\u00e9"));

    const QByteArray nested =
        QByteArray(JsonDocumentReader::NestingLimit, '[') + QByteArray(JsonDocumentReader::NestingLimit, ']');
    EXPECT_TRUE(JsonDocumentReader::read(nested, &error).isArray()) << error.toStdString();

    const struct
    {
        const char* name;
        QByteArray bytes;
        QString error;
    } broken[] = {
        {"cut short", "{\"a\":", "at offset"},
        {"no separator", "{\"a\" 1}", "at offset"},
        // A fault before a repeated key: Qt would drop the first value all the same.
        {"a fault before a repeated key", R"({"a":1,"b" 2,"a":{},"a":3})", "at offset 11"},
        {"on a second line", "{\"a\":1,\r\n \"a\":2}", "appears twice in one object at offset 10"},
        {"too deep", QByteArray(3000, '['), "nested deeper than 1024 levels"},
        {"one level too deep", "[" + nested + "]", "nested deeper than 1024 levels"},
        // Qt would take these and, after them, a repeated key.
        {"no escape", R"({"\a":1,"b":{},"b":2})", "Bad escape sequence in string at offset 1"},
        {"half a pair", R"({"\ud800":1,"b":{},"b":2})", "at offset 1"},
        {"invalid UTF-8", "{\"a\xFF\":1}", "invalid UTF8 string at offset"},
        // Qt takes two keys that differ only after a zero byte for one.
        {"a zero byte", QByteArray("{\"a\0b\":{},\"a\0c\":1}", 18), "a zero byte at offset 3"},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(JsonDocumentReader::read(b.bytes, &error).isNull());
        EXPECT_TRUE(error.contains(b.error)) << error.toStdString();
    }
}
