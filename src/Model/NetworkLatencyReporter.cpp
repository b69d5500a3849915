/*
 * Passes the parent to QObject, whose parent-child ownership then decides its lifetime.
 */
#include "Model/NetworkLatencyReporter.h"

namespace Nestra {

NetworkLatencyReporter::NetworkLatencyReporter(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
