#pragma once

#include "sarn/streams/SarnException.h"

namespace Nestra {

// An equaliser model used in a way its set-up forbids (a second kind given to a model that has
// one).
class InvalidUseOfEqModelException : public Sarn::SarnException
{
public:
    using Sarn::SarnException::SarnException;
};

} // namespace Nestra
