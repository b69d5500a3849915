/*
 * Decides which changed values may go to the loudspeakers and hands those on to the link. The edit
 * flag, the hold and the link are read from the system at each call, so a change of them counts
 * from the next value on.
 */
#include "Model/loudspeakers/SpeakerValueOutlet.h"

#include "ConsolePaths.h"
#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/loudspeakers/ISpeakerSystem.h"

namespace Nestra {

SpeakerValueOutlet::SpeakerValueOutlet(const ISpeakerSystem& system)
    : m_system(system)
{}

bool SpeakerValueOutlet::canSendValue(const std::string& consolePath) const
{
    // The hold is tested first, so it also stops the paths let through below.
    if (consolePath.empty() || m_system.holdsValues()) {
        return false;
    }
    if (consolePath.find("IoNexa") != std::string::npos) {
        return true; // the I/O-device inputs always go
    }
    return !m_system.editSpeakers() || consolePath.find("LocateSweep") != std::string::npos;
}

bool SpeakerValueOutlet::sendValue(const Sarn::Device* device, const std::string& consolePath,
                                   const std::string& text)
{
    ISpeakerLink* link = m_system.speakerLink();
    return link && link->setValue(device, ConsolePaths::ostrelFromTravesk(consolePath), text);
}

void SpeakerValueOutlet::valueChanged()
{
    if (ApplicationContext* context = m_system.context()) {
        context->setModelDirty();
    }
}

} // namespace Nestra
