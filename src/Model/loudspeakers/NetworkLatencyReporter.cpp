/*
 * Tells listeners by a signal that latency reporting stops; the source pointer stays set.
 */
#include "Model/loudspeakers/NetworkLatencyReporter.h"

namespace Nestra {

NetworkLatencyReporter::NetworkLatencyReporter(QObject* parent)
    : QObject(parent)
{}

void NetworkLatencyReporter::stopReporting()
{
    emit reportingStopped();
}

} // namespace Nestra
