#pragma once

#include <QObject>

namespace Nestra {

// The mixer's media player and recorder.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    explicit MediaPlayer(QObject* parent = nullptr);

public slots:
    void setSelectedAuxIndex(int index);

private:
    int m_selectedAuxIndex = -1;
};

} // namespace Nestra
