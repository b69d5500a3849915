#pragma once

#include <QObject>
#include <QString>

namespace Nestra {

class SpeakersModeModel;

// Reads and writes the venue files of the loudspeaker system.
class FileService : public QObject
{
    Q_OBJECT

public:
    explicit FileService(SpeakersModeModel* speakers = nullptr, QObject* parent = nullptr);

    // Writes the current venue file.
    Q_INVOKABLE void save();

signals:
    void venueChanged();

private:
    SpeakersModeModel* m_speakers;
};

} // namespace Nestra
