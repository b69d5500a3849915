#pragma once

#include <QObject>

namespace Nestra {

// The compressor of a mixer channel.
class CompressorModel : public QObject
{
    Q_OBJECT

public:
    explicit CompressorModel(QObject* parent = nullptr);
};

} // namespace Nestra
