/*
 * Forwards the parent to QObject, whose child list then governs its lifetime.
 */
#include "Model/InstrumentBase.h"

namespace Nestra {

InstrumentBase::InstrumentBase(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
