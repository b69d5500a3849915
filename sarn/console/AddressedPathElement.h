#pragma once

#include "sarn/console/ConsolePathElement.h"

namespace Sarn {

// A path element that stands for something with an address inside its device (an object, an
// item of an object, a container of an object's items). Address is one of the local address
// types; callers that resolved a path read it with getAddress.
template <typename Address>
class AddressedPathElement : public ConsolePathElement
{
public:
    using ConsolePathElement::init;

    const Address& getAddress() const { return m_address; }

protected:
    void initAddressed(const Address& address, const OstString& name, ConsolePathElement* parent,
                       Console* console, unsigned int deviceId)
    {
        m_address = address;
        setName(name);
        ConsolePathElement::init(parent, console, deviceId);
    }

private:
    Address m_address;
};

} // namespace Sarn
