#include "ostrellibrary/config/Settings.h"

#include "common/NetworkTargets.h"

namespace ostrellibrary {

Settings::Settings()
    : port(Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::BinaryPort, 3804))
    , broadcastAddress(
          Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::BinaryBroadcastAddress, "255.255.255.255"))
{}

} // namespace ostrellibrary
