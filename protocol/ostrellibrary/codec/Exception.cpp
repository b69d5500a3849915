#include "ostrellibrary/codec/Exception.h"

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/diagnostics/DebugTrace.h"

namespace ostrellibrary {

NetworkExceptionImpl::NetworkExceptionImpl(const std::string& text)
    : ExceptionImpl<NetworkException>(text)
{
    debugTrace(STRING(text));
}

} // namespace ostrellibrary
