#pragma once

#include <boost/uuid/uuid.hpp>

#include <string>

namespace Ostrel3 {

// The identity a node announces in its Disco replies. The texts must stay valid and
// unchanged while a protocol stack runs.
class IAppDiscoInfoProvider
{
public:
    virtual ~IAppDiscoInfoProvider() = default;

    virtual const std::string& DiscoInfoClassName() const = 0;
    virtual const std::string& DiscoInfoInstanceName() const = 0;
    virtual const std::string& DiscoInfoNode() const = 0;
    virtual const std::string& DiscoInfoDeviceState() const = 0;
    virtual const boost::uuids::uuid& DiscoInfoGUID() const = 0;
    virtual const std::string& DiscoInfoFirmwareVersion() const = 0;
};

} // namespace Ostrel3
