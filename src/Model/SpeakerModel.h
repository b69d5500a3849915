#pragma once

#include <QObject>

namespace Nestra {

// One loudspeaker of the system: a found or saved device with its settings.
class SpeakerModel : public QObject
{
    Q_OBJECT

public:
    explicit SpeakerModel(QObject* parent = nullptr);
};

} // namespace Nestra
