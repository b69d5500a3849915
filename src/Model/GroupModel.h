#pragma once

#include <QObject>

namespace Nestra {

// A group of loudspeakers (left or right mains or subwoofers) edited together.
class GroupModel : public QObject
{
    Q_OBJECT

public:
    explicit GroupModel(QObject* parent = nullptr);
};

} // namespace Nestra
