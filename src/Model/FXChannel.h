#pragma once

#include <QObject>

namespace Nestra {

// A mixer effects-return channel.
class FXChannel : public QObject
{
    Q_OBJECT

public:
    explicit FXChannel(QObject* parent = nullptr);
};

} // namespace Nestra
