/*
 * Sets up the engine object with nothing beyond its QObject parent.
 */
#include "Model/MixerConnect.h"

namespace Nestra {

MixerConnect::MixerConnect(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
