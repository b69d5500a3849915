#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <boost/uuid/uuid.hpp>

#include <string>

namespace Sarn {
class Device;
}

namespace Nestra {

// The loudspeakers' outbound link: the text protocol's commands to the loudspeaker whose
// connection carries a given framework device. The bridge implements it; the application hands
// it to the loudspeaker system, whose loudspeakers use it while their device is bound. Every
// command but meters returns false, with nothing sent, when the protocol is stopped or no open
// connection carries the device. GUI thread only.
class ISpeakerLink
{
public:
    virtual ~ISpeakerLink() = default;

    // The open connection that carries this very device; null without one.
    virtual Ostrel3::ConnectionHandle connectionOf(const Sarn::Device* device) const = 0;

    // "Set" of a value, by protocol path and value text.
    virtual bool setValue(const Sarn::Device* device, const std::string& path, const std::string& text) = 0;
    // "Get" of a value.
    virtual bool getValue(const Sarn::Device* device, const std::string& path) = 0;
    // Subscribes to a value's changes, or ends the subscription.
    virtual bool subscribe(const Sarn::Device* device, const std::string& path, bool on) = 0;
    // Asks for everything the loudspeaker holds. The answer is written but for the values sent
    // (setValue) after this request: it carries what each of them replaced.
    virtual bool requestAll(const Sarn::Device* device) = 0;
    // The last request for everything got no answer in time: it is given up, so that the commands
    // waiting behind it on the connection go on, and everything is asked for again. An answer to
    // the one given up that still comes is taken as older than every value sent since it.
    virtual bool requestAllAgain(const Sarn::Device* device) = 0;
    // Turns the loudspeaker's locate signal on or off.
    virtual bool locate(const Sarn::Device* device, bool on) = 0;
    // Starts or stops the meters of the loudspeaker with this key.
    virtual void meters(const boost::uuids::uuid& key, bool on) = 0;
};

} // namespace Nestra
