#pragma once

#include <QObject>

namespace Nestra {

// The dynamics (gate and compressor) settings shown on a mixer channel.
class DynamicController : public QObject
{
    Q_OBJECT

public:
    explicit DynamicController(QObject* parent = nullptr);
};

} // namespace Nestra
