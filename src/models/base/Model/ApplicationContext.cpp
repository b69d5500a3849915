/*
 * Defines the context interface's destructor out of line; everything else is declared abstract.
 */
#include "Model/ApplicationContext.h"

namespace Nestra {

ApplicationContext::~ApplicationContext() = default;

} // namespace Nestra
