#pragma once

#include <QObject>

namespace Nestra {

// The graphic equaliser of a mixer output.
class GraphicEQModel : public QObject
{
    Q_OBJECT

public:
    explicit GraphicEQModel(QObject* parent = nullptr);
};

} // namespace Nestra
