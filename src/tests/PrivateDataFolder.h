/*
 * Points the global g_genericDataLocation into a fresh temporary folder and puts the earlier value
 * back on destruction, so nested objects must end in reverse order of their making.
 */
#pragma once

#include "Locations.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// The application's data folder moved into a temporary folder while the object lives.
class PrivateDataFolder
{
public:
    PrivateDataFolder()
        : m_saved(g_genericDataLocation)
    {
        g_genericDataLocation = m_folder.path() + QStringLiteral("/Ombrel");
        QDir().mkpath(g_genericDataLocation + QStringLiteral("/ioNexa"));
    }
    // Runs before m_folder deletes its directory, so the global no longer names it by then.
    ~PrivateDataFolder() { g_genericDataLocation = m_saved; }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_saved;
};
