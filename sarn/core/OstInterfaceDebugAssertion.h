#pragma once

namespace Sarn {

// The device facade's debug hook: assertAccess runs at every access to the model through the
// facade. Nothing happens here; a subclass handed to the facade sees every access.
class OstInterfaceDebugAssertion
{
public:
    virtual ~OstInterfaceDebugAssertion() = default;
    virtual void assertAccess() {}
};

} // namespace Sarn
