#pragma once

#include <QObject>

namespace Nestra {

// A mixer effects preset.
class PresetFx : public QObject
{
    Q_OBJECT

public:
    explicit PresetFx(QObject* parent = nullptr);
};

} // namespace Nestra
