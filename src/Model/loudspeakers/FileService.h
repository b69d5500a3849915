#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Nestra {

class SpeakersModeModel;

// Reads and writes the venue files of the loudspeaker system.
class FileService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)

public:
    explicit FileService(SpeakersModeModel* speakers = nullptr, QObject* parent = nullptr);

    // The current venue's name without folder and suffix, or "New Show" while there is none.
    QString fileName() const;
    // Takes a new venue name; an empty name, the current one or the name of an existing venue
    // file is refused silently.
    void setFileName(const QString& name);
    // The venue file of a name: in the venue folder (unless absolute), with the suffix ".js".
    QString fullFileName(const QString& name) const;

    // The venue folder: "/Tarn" under the user's documents.
    static QString docsFolder();

public slots:
    // Writes the current venue file.
    void save();
    // Loads the venue of that name.
    void readVenue(const QString& newFileName);
    // Deletes the venue files of those names (missing ones are skipped) and lists the folder
    // again.
    void removeFiles(const QStringList& fileNames);

signals:
    void fileNameChanged();
    void venueChanged();

private:
    SpeakersModeModel* m_speakers;
    QString m_fileName;
};

} // namespace Nestra
