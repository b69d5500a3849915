#pragma once

#include <QObject>

namespace Nestra {

// One of the mixer's effects engines.
class FxModel : public QObject
{
    Q_OBJECT

public:
    explicit FxModel(QObject* parent = nullptr);
};

} // namespace Nestra
