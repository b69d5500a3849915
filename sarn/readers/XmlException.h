#pragma once

#include "sarn/streams/SarnException.h"

#include <string>

namespace Sarn {

// A failure of the XML layer itself: a document that does not parse or load, a required
// attribute, text or child element that is missing, or a text that does not convert to the type
// asked for. The readers pass it on, or wrap its text with the place of the element they read.
class XmlException : public SarnException
{
public:
    explicit XmlException(const std::string& text)
        : SarnException(text)
    {}
};

} // namespace Sarn
