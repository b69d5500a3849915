#pragma once

#include <QLoggingCategory>

namespace Nestra {

// The systems lobby's log ("ombrel.lobby"): the saved systems, their index and folders.
Q_DECLARE_LOGGING_CATEGORY(lcLobby)

} // namespace Nestra
