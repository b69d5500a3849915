#pragma once

#include <QLoggingCategory>

namespace Ostrel3 {

// The protocol bridge's log: connections, items the GUI thread could not apply, networking.
Q_DECLARE_LOGGING_CATEGORY(lcBridge)

} // namespace Ostrel3
