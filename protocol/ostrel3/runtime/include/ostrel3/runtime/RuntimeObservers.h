#pragma once

#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

class IOstrelMessageSignals;
class SignalAttachments;

// Attaches a runtime's observers to the consumer facade, in the order both runtimes use:
// the message observer to Disco, Goodbye, the three folder commands, Unrecognized, Batch,
// Subscribe, Unsubscribe, Publish and ListPublishers; the connection observer to the
// connection signal; the message observer to the eight value and attribute signals, the
// five command-interface signals, the list command router's signal, Ack and the seven
// device-state signals from GetDeviceState to ListPresets; with hostSignals also to
// ErrorReply, GetMeters, JSONSync and FirmwareUpdateMode. True when every attachment holds.
bool AttachRuntimeObservers(SignalAttachments& attachments, IOstrelMessageSignals& consumer,
                            Signal<MessageSignalData>& listCommandSignal,
                            ISignalObserver<MessageSignalData>* messages,
                            ISignalObserver<IOstrelSignals::ConnectionResult>* connections, bool hostSignals);

} // namespace Ostrel3
