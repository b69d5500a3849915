#pragma once

#include <QObject>

namespace Nestra {

// One instrument of the instrument catalogue.
class InstrumentBase : public QObject
{
    Q_OBJECT

public:
    explicit InstrumentBase(QObject* parent = nullptr);
};

} // namespace Nestra
