/*
 * Answers the calls of the producer interface without acting on them, so code that needs such an
 * object can run with no transport behind it. The send, reply and setting calls have empty bodies,
 * and the statistics getters share one helper that fills in their result. The class holds no data,
 * so no call affects a later one and they may come in any order. A derived class overrides the
 * operations it cares about and inherits the rest.
 */
#pragma once

#include "ostrel3/runtime/IOstrelCommandResponse.h"

namespace Ostrel3 {

// A command and response facade that sends nothing: a base for hosts and tests that take
// only some operations. The statistics answer false and 0.
class NullCommandResponse : public IOstrelCommandResponse
{
public:
    // The parameters are unnamed and unread, here and in the other empty bodies, so a null handle
    // or text is accepted. The override keyword makes a signature that no longer matches the
    // interface a compile error instead of a new, unrelated method.
    void SendGetDeviceState(ConnectionHandle) override {}
    void ReplyGetDeviceState(ConnectionHandle, const char*) override {}
    void ReplyMute(ConnectionHandle, bool) override {}
    void SendSetMute(ConnectionHandle, bool) override {}
    void ReplyLocate(ConnectionHandle, bool) override {}
    void SendSetLocate(ConnectionHandle, bool) override {}
    void SendStorePreset(ConnectionHandle, const char*, const char*) override {}
    void ReplyStorePreset(ConnectionHandle, const char*, const char*) override {}
    void SendRecallPreset(ConnectionHandle, const char*) override {}
    void ReplyRecallPreset(ConnectionHandle, const char*) override {}
    void SendGetPreset(ConnectionHandle) override {}
    void ReplyGetPreset(ConnectionHandle, const char*, const char*, bool) override {}
    void SendListPresets(ConnectionHandle) override {}
    void ReplyListPresets(ConnectionHandle, const std::vector<ListPresetsStruct>&) override {}
    void SendClearPreset(ConnectionHandle, const char*) override {}
    void ReplyClearPreset(ConnectionHandle, const char*) override {}
    void SendNavigateFolder(ConnectionHandle, const char*) override {}
    void SendListFolder(ConnectionHandle, const char*) override {}
    void SendRecurseFolder(ConnectionHandle, const char*) override {}
    void AddValue(ConnectionHandle, VALUE_TYPE, const char*, const char*, const char*) override {}
    void RemoveValue(ConnectionHandle, const char*) override {}
    void SendGetValue(ConnectionHandle, const char*, const char*) override {}
    void SendSetValue(ConnectionHandle, const char*, const char*, const char*) override {}
    void SendMultiGetValue(ConnectionHandle, const char*) override {}
    void SendRecursiveMultiGetValue(ConnectionHandle, const char*) override {}
    void SendRawText(ConnectionHandle, const char*) override {}
    void SendRawBinary(ConnectionHandle, const ByteVector&) override {}
    void SendDisco(ConnectionHandle, const std::vector<DISCO_PARAM>&) override {}
    void SendGoodbye(ConnectionHandle, GOODBYE_REASON) override {}
    void ReplyEvent(ConnectionHandle, const char*) override {}
    // Nothing is registered, so RaiseEvent for the same name does not depend on this call having
    // come first.
    void AddEvent(const char*) override {}
    void RaiseEvent(const char*, const char*) override {}
    void SendSubscribeEvent(ConnectionHandle, const char*) override {}
    void SendUnsubscribeEvent(ConnectionHandle, const char*) override {}
    void SendSubscribe(ConnectionHandle, const char*, const char*) override {}
    void SendUnsubscribe(ConnectionHandle, const char*) override {}
    void SendListPublishers(ConnectionHandle) override {}
    void SendGetMeters(ConnectionHandle) override {}
    void SetIsSlowMeters(bool) override {}
    // The value is dropped without a range check: 0, 50 and -1 all have the same effect, none.
    void SetFaderUpdateInterval(int) override {}
    void SetMeterUpdateInterval(int) override {}
    void SetDiscoUpdateInterval(int) override {}
    void SetKeepAliveTimeout(int) override {}
    void SendJSONSync(ConnectionHandle, const char*) override {}
    void SendFirmwareUpdateMode(ConnectionHandle) override {}
    void SendAddAlias(ConnectionHandle, const char*, const char*, const char*, const char*) override {}
    void SendRemoveAlias(ConnectionHandle, const char*) override {}
    void SendExecuteAlias(ConnectionHandle, const char*, const std::vector<std::string>&) override {}
    void SendListAliases(ConnectionHandle) override {}
    void SendListInterfaces(ConnectionHandle) override {}
    void SendListDiscovered(ConnectionHandle) override {}
    void ReplyArrived(ConnectionHandle) override {}
    // There is no state per connection to release, so a repeated call or an unknown handle changes
    // nothing.
    void ConnectionClosed(ConnectionHandle) override {}
    bool GetRoundTripCount(ConnectionHandle, unsigned long long& count) override { return none(count); }
    bool GetAvgRoundTripMS(ConnectionHandle, unsigned long long& ms) override { return none(ms); }
    bool GetMedRoundTripMS(ConnectionHandle, unsigned long long& ms) override { return none(ms); }
    bool GetMaxRoundTripMS(ConnectionHandle, unsigned long long& ms) override { return none(ms); }
    bool GetMinRoundTripMS(ConnectionHandle, unsigned long long& ms) override { return none(ms); }
    // False whether gathering is switched on or off. A derived class that overrides just one of
    // the two SetGatherStats overloads hides the other for calls made through the derived type;
    // calls through the interface still find both.
    bool SetGatherStats(ConnectionHandle, bool) override { return false; }
    void SetGatherStats(bool) override {}

private:
    // Writes the output before refusing, so a caller that ignores the result reads a defined
    // number: a count holding 7 comes back as 0 with false. Being private, it is out of reach of
    // derived classes, whose own getters must set their output themselves.
    static bool none(unsigned long long& value)
    {
        value = 0;
        return false;
    }
};

} // namespace Ostrel3
