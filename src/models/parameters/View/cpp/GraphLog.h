#pragma once

#include <QLoggingCategory>

// The category of the graph items' log ("ombrel.graphs").
Q_DECLARE_LOGGING_CATEGORY(lcGraphs)
