#pragma once

#include <QObject>

namespace Nestra {

// The parametric equaliser of a loudspeaker, group or mixer channel.
class EqModel : public QObject
{
    Q_OBJECT

public:
    explicit EqModel(QObject* parent = nullptr);
};

} // namespace Nestra
