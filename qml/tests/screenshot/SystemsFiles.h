#pragma once

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// Every file of every saved system below the systems folder, by its path, as its bytes stand; the
// index of the systems aside.
inline QMap<QString, QByteArray> systemsFiles(const QString& systemsFolder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(systemsFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!path.endsWith(QLatin1String("mySystems.json")) && file.open(QIODevice::ReadOnly)) {
            files.insert(path, file.readAll());
        }
    }
    return files;
}

// The paths of the files whose bytes differ between two readings, or that one of them lacks.
inline QStringList changedFiles(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& now)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()) || now.value(it.key()) != it.value()) {
            changed << it.key();
        }
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!before.contains(it.key())) {
            changed << it.key();
        }
    }
    return changed;
}
