/*
 * Holds its own copy of the binding description; both virtual operations do nothing here.
 */
#include "sarn/runtime/SVBinding.h"

namespace Sarn {

SVBinding::SVBinding(const SVBindingInfo& info)
    : m_info(info)
{}

SVBinding::~SVBinding() = default;

void SVBinding::copyFromSV(SVBase&, bool) {}

void SVBinding::startSensorRead() {}

} // namespace Sarn
