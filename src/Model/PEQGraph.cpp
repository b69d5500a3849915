/*
 * Hands its parent to QObject and sets up no curve data.
 */
#include "Model/PEQGraph.h"

namespace Nestra {

PEQGraph::PEQGraph(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
