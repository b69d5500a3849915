#include "Model/Preset.h"

namespace Nestra {

Preset::Preset(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
