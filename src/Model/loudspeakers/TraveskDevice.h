#pragma once

#include <QObject>

namespace Nestra {

// One loudspeaker product as the system information describes it.
class TraveskDevice : public QObject
{
    Q_OBJECT

public:
    explicit TraveskDevice(QObject* parent = nullptr);
};

} // namespace Nestra
