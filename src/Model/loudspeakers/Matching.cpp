/*
 * Keeps a reference to the loudspeaker system, which must outlive it.
 */
#include "Model/loudspeakers/Matching.h"

namespace Nestra {

Matching::Matching(SpeakersModeModel& system)
    : m_system(system)
{}

} // namespace Nestra
