#pragma once

#include <QObject>

namespace Nestra {

// One saved system (a mixer and its loudspeakers) as the lobby lists it.
class LobbySystemDataModel : public QObject
{
    Q_OBJECT

public:
    explicit LobbySystemDataModel(QObject* parent = nullptr);
};

} // namespace Nestra
