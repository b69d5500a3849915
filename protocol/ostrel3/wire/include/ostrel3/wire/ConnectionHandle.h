#pragma once

namespace Ostrel3 {

// Names one protocol connection in every send and receive operation of the library: the
// identity of the connection's socket object. Opaque to everyone but the transport.
using ConnectionHandle = void*;

} // namespace Ostrel3
