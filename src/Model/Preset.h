#pragma once

#include <QObject>

namespace Nestra {

// A mixer channel preset.
class Preset : public QObject
{
    Q_OBJECT

public:
    explicit Preset(QObject* parent = nullptr);
};

} // namespace Nestra
