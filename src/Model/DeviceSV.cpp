/*
 * Hands the parent to QObject, which deletes the proxy with it.
 */
#include "Model/DeviceSV.h"

namespace Nestra {

DeviceSV::DeviceSV(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
