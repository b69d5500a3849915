#pragma once

#include <QObject>

namespace Nestra {

// The master of one mixer aux bus.
class AuxMasterModel : public QObject
{
    Q_OBJECT

public:
    explicit AuxMasterModel(QObject* parent = nullptr);
};

} // namespace Nestra
