#include "Model/InstrumentCluster.h"

namespace Nestra {

InstrumentCluster::InstrumentCluster(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
