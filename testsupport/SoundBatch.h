#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What the tests ask of the lines a Load or a Send of a system sent the mixer: each control's
// value once, the system's own among them, and each strip's mutes around its levels as they end.
namespace OmbrelTest {

// The path a value line sets ("i.2.mix" of "SETD^i.2.mix^0.5"); empty for any other line.
inline QByteArray soundBatchPath(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('^');
    return fields.size() >= 3 && (fields.at(0) == "SETD" || fields.at(0) == "SETS") ? fields.at(1)
                                                                                    : QByteArray();
}

// The strip a path belongs to: "i.2" for "i.2.aux.0.value" and for the input's preamp "hw.2",
// "m" for the main and its mute mask; empty for none.
inline QByteArray soundBatchStrip(const QByteArray& path)
{
    if (path == "mgmask" || path.startsWith("m.")) {
        return "m";
    }
    const QList<QByteArray> elements = path.split('.');
    if (elements.size() < 2) {
        return {};
    }
    return (elements.at(0) == "hw" ? QByteArray("i") : elements.at(0)) + '.' + elements.at(1);
}

// What is wrong with batch, the lines a Load or a Send sent, for the lines it is to hold: a path
// sent more than once, an expected line not sent, and a mute placed wrong about a level of its
// strip (its fader, preamp or a send): one that ends on goes before each of them, one that ends
// off after each. Empty when all is well.
inline QStringList soundBatchProblems(const QList<QByteArray>& batch, const QList<QByteArray>& expected)
{
    QStringList problems;
    QMap<QByteArray, int> sent;
    for (const QByteArray& line : batch) {
        const QByteArray path = soundBatchPath(line);
        if (!path.isEmpty()) {
            ++sent[path];
        }
    }
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        if (it.value() > 1) {
            problems << QStringLiteral("%1 sent %2 times").arg(QString::fromLatin1(it.key())).arg(it.value());
        }
    }
    for (const QByteArray& line : expected) {
        if (!batch.contains(line)) {
            problems << QStringLiteral("%1 not sent").arg(QString::fromLatin1(line));
        }
    }
    const auto isLevel = [](const QByteArray& path) {
        return path.endsWith(".mix") || path.endsWith(".gain") || path.endsWith(".value");
    };
    for (int i = 0; i < batch.size(); ++i) {
        const QByteArray path = soundBatchPath(batch.at(i));
        if (path != "mgmask" && !path.endsWith(".mute")) {
            continue;
        }
        const bool on = !batch.at(i).endsWith("^0");
        for (int j = 0; j < batch.size(); ++j) {
            const QByteArray level = soundBatchPath(batch.at(j));
            if (isLevel(level) && soundBatchStrip(level) == soundBatchStrip(path) && (i < j) != on) {
                problems << QStringLiteral("%1 %2 %3")
                                .arg(QString::fromLatin1(batch.at(i)),
                                     on ? QStringLiteral("after") : QStringLiteral("before"),
                                     QString::fromLatin1(batch.at(j)));
            }
        }
    }
    return problems;
}

} // namespace OmbrelTest
