#pragma once

#include <QObject>

namespace Nestra {

// The screens' proxy of one state variable of one loudspeaker.
class DeviceSV : public QObject
{
    Q_OBJECT

public:
    explicit DeviceSV(QObject* parent = nullptr);
};

} // namespace Nestra
