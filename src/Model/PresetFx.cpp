/*
 * Forwards the parent to QObject and keeps no preset state.
 */
#include "Model/PresetFx.h"

namespace Nestra {

PresetFx::PresetFx(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
