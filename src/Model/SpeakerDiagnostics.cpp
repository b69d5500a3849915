/*
 * Leaves parent handling to QObject and initialises no measurements.
 */
#include "Model/SpeakerDiagnostics.h"

namespace Nestra {

SpeakerDiagnostics::SpeakerDiagnostics(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
