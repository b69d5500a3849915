#pragma once

#include <QObject>

namespace Nestra {

// The response curve data of a parametric equaliser.
class PEQGraph : public QObject
{
    Q_OBJECT

public:
    explicit PEQGraph(QObject* parent = nullptr);
};

} // namespace Nestra
