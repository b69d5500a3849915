/*
 * Holds the current venue name and maps names to files in one folder, which is created on first
 * use. Renaming and deleting both go through fullFileName, so a name leads to the same file in
 * each.
 */
#include "Model/loudspeakers/FileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Nestra {

FileService::FileService(SpeakersModeModel* speakers, QObject* parent)
    : QObject(parent)
    , m_speakers(speakers)
{}

QString FileService::fileName() const
{
    return m_fileName.isEmpty() ? QStringLiteral("New Show") : m_fileName;
}

void FileService::setFileName(const QString& name)
{
    // The existence test uses the completed path, so "Hall" is refused while Hall.js exists.
    if (name.isEmpty() || name == m_fileName || QFileInfo::exists(fullFileName(name))) {
        return;
    }
    m_fileName = name;
    emit fileNameChanged();
}

QString FileService::fullFileName(const QString& name) const
{
    QString path = QDir(docsFolder()).filePath(name);
    const QFileInfo info(path);
    // The suffix is the text after the last dot: "Hall.js" loses three characters and gets ".js"
    // back.
    const QString suffix = info.suffix();
    if (!suffix.isEmpty()) {
        path.chop(suffix.size() + 1);
    }
    return path + QStringLiteral(".js");
}

QString FileService::docsFolder()
{
    // The static initialiser runs once, so later calls neither create the folder nor look it up
    // again.
    static const QString folder = [] {
        const QString path =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Tarn");
        QDir().mkpath(path);
        return QDir(path).absolutePath();
    }();
    return folder;
}

void FileService::save() {}

void FileService::readVenue(const QString&) {}

void FileService::removeFiles(const QStringList& fileNames)
{
    for (const QString& name : fileNames) {
        QFile::remove(fullFileName(name));
    }
}

} // namespace Nestra
