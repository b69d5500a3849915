#pragma once

#include <QObject>

namespace Nestra {

// A stereo pair of mixer channels.
class PairModel : public QObject
{
    Q_OBJECT

public:
    explicit PairModel(QObject* parent = nullptr);
};

} // namespace Nestra
