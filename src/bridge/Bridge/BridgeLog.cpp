#include "Bridge/BridgeLog.h"

namespace Ostrel3 {

Q_LOGGING_CATEGORY(lcBridge, "ombrel.bridge")

} // namespace Ostrel3
