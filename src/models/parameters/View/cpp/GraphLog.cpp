/*
 * Defines, once for the program, the logging category its header declares.
 */
#include "View/cpp/GraphLog.h"

Q_LOGGING_CATEGORY(lcGraphs, "ombrel.graphs")
