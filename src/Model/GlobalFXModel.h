#pragma once

#include <QObject>

namespace Nestra {

// The settings of the mixer's global effects.
class GlobalFXModel : public QObject
{
    Q_OBJECT

public:
    explicit GlobalFXModel(QObject* parent = nullptr);
};

} // namespace Nestra
