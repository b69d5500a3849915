#pragma once

#include "TestFiles.h"

#include <QJSEngine>
#include <QJSValue>
#include <QString>

#include <string>
#include <vector>

namespace OmbrelTest {

// One pass phrase of testsupport/WpaPassPhraseCases.js, the table the Qt Quick cases try too.
struct WpaPassPhraseCase
{
    std::string tag;
    QString pwd;
    // What the refusal names after "the password " and before the rule; empty when taken.
    QString culprit;
};

// The table: its rule text (", and a WPA2 password is …", without the full stop) and its cases
// in order. No cases when the file cannot be read: the callers check there are some.
struct WpaPassPhraseTable
{
    QString rule;
    std::vector<WpaPassPhraseCase> cases;

    static WpaPassPhraseTable read()
    {
        QJSEngine engine;
        engine.evaluate(QString::fromUtf8(
            readFile(QString::fromUtf8(OMBREL_SOURCE_ROOT "/testsupport/WpaPassPhraseCases.js"))));
        const QJSValue global = engine.globalObject();
        WpaPassPhraseTable table;
        table.rule = global.property(QStringLiteral("wpaRule")).call().toString();
        const QJSValue rows = global.property(QStringLiteral("wpaPassPhraseCases")).call();
        const int count = rows.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < count; ++i) {
            const QJSValue row = rows.property(static_cast<quint32>(i));
            table.cases.push_back({row.property(QStringLiteral("tag")).toString().toStdString(),
                                   row.property(QStringLiteral("pwd")).toString(),
                                   row.property(QStringLiteral("culprit")).toString()});
        }
        return table;
    }
};

} // namespace OmbrelTest
