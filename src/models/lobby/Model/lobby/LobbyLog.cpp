#include "Model/lobby/LobbyLog.h"

namespace Nestra {

Q_LOGGING_CATEGORY(lcLobby, "ombrel.lobby")

} // namespace Nestra
