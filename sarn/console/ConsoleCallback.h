#pragma once

#include "sarn/console/ConsoleCallbackKey.h"
#include "sarn/core/ObjectCallback.h"
#include "sarn/laws/ControlLawStringFormat.h"
#include "sarn/streams/OstString.h"

namespace Sarn {

class Console;
class OstInterface;

// The observer behind a console subscription ("sub", "subt") and an asynchronous read
// ("asyncget"). It turns the changes of what its key names into lines shaped like the "set"
// command that would make the same change, and hands them to its console:
//
//   set "<path>" "<value>"\n           one state variable, one view of it, or an object attribute
//   set "\\VD\Obj\SV\Name" "<value>"\n  every state variable of an object, each by its full path
//   get ...                              the same, for a one-shot read
//
// The views "Min", "Max", "Enabled", "step", "Type" and "Sensor" do not follow the value and
// send no value lines; "Min" and "Max" report a new limit instead. A change of a state variable's enabled
// state goes out at once, whatever the flow control, as set "\\VD\Obj\SV\Name\Enabled" "true"|"false", from
// the callbacks of that very state variable.
//
// Flow control (throttled): after a line has been sent the callback waits for the client's
// acknowledgement (responseReceived); lines produced meanwhile replace one another, and only the
// newest goes out with the acknowledgement. Without throttling every line goes at once.
//
// Every value is read, and every permission checked, as the console's own caller address, so a
// console user hears only of what that user may see. The console owns the callback: it destroys
// it on "unsub", "exit" and its own end, and when the observed object goes first the object hands
// the callback to the console (getOwner) to be destroyed.
class ConsoleCallback : public ObjectCallback
{
public:
    // One state variable (svId, seen as valueType), or every state variable of the object
    // (valueType AllSvs and above, svId 0).
    ConsoleCallback(Console& console, const OstString& name, const LocalObjectAddress& object,
                    unsigned deviceId, unsigned short svId, SvValueType valueType, bool throttled,
                    bool setPrefix, bool oneShot, bool changesOnly);
    // One attribute of the object.
    ConsoleCallback(Console& console, const OstString& name, const LocalObjectAddress& object,
                    unsigned deviceId, unsigned short attributeId, bool throttled, bool setPrefix,
                    bool oneShot);
    // Disables itself, then leaves the object.
    ~ConsoleCallback() override;

    void onSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller) override;
    // The enabled state (attribute 0xFFFF) of the observed state variable: reported at once,
    // whatever the flow control.
    void onSvAttributeChange(OstObject& object, SVBase& sv, unsigned short attributeId,
                             const GlobalAddress& caller) override;
    void onAttributeChange(OstObject& object, AttributeBase& attribute, const GlobalAddress& caller) override;
    ObjectCallbackOwner* getOwner() override;
    // "Console callback " and the name.
    OstString toString() const override;
    // 1 (filed under the state variable) for a single state variable, else 0.
    int getType() const override;
    unsigned short getSVId() const override;

    // The client acknowledged a line: the pending line goes out (throttled), else the callback
    // stops waiting.
    void responseReceived();

    // The console's subscription under the key (one state variable, one view of it, or every
    // state variable of the object for the views AllSvs and above): made with the format and
    // registered on the object under the console's address, unless the console already holds
    // one under the key, which is then left as it is. The lookup's exception when the object or
    // the state variable is gone or hidden from the console's user; nothing is entered then.
    static ConsoleCallback& subscribe(Console& console, OstInterface& device, const ConsoleCallbackKey& key,
                                      const OstString& name, bool throttled,
                                      const ControlLawStringFormat& format);
    // The same for the attribute key.attributeId of the object.
    static ConsoleCallback& subscribeAttribute(Console& console, OstInterface& device,
                                               const ConsoleCallbackKey& key, const OstString& name,
                                               bool throttled);
    // An asynchronous read ("asyncget") of one state variable or one view of it: the console's
    // one-shot read callback of the key is made (or re-enabled with the new format), then a
    // sensor read of the state variable is started; the value arrives as a "get" line.
    static void readAsync(Console& console, OstInterface& device, const ConsoleCallbackKey& key,
                          const OstString& name, const ControlLawStringFormat& format);

    // Appends the names of the objects from the virtual device down to the object, each followed
    // by the separator ("Node\Peq\").
    static void getObjectPath(const OstObject& object, OstString& path);

    const ConsoleCallbackKey& getKey() const { return m_key; }
    // The path text of the command that made the callback.
    const OstString& getName() const { return m_name; }
    bool isThrottled() const { return m_throttled; }
    bool isWaiting() const { return m_waiting; }
    bool isSV() const { return m_isSV; }

    // The format of display texts (precision 6, "Z", "U", automatic scale unless set).
    const ControlLawStringFormat& getFormat() const { return m_format; }
    void setFormat(const ControlLawStringFormat& format) { m_format = format; }

private:
    // Throws the lookup's exception unless the console's user sees the key's state variable.
    static void requireVisible(Console& console, OstInterface& device, const ConsoleCallbackKey& key);
    // Empties the line and starts it: "set" or "get", a blank and the quote.
    void startLine(bool setPrefix);
    // Appends the root marker, the object's path, the container ("SV", "AT"), the separator and
    // the item's name.
    void appendItemPath(const OstObject& object, const char* container, const OstString& item);
    // Sends the line or keeps it pending, then applies the one-shot rule.
    void deliver();

    ControlLawStringFormat m_format;
    Console& m_console;
    OstString m_name;
    ConsoleCallbackKey m_key;
    bool m_isSV;
    OstString m_pending;
    OstString m_line;
    bool m_waiting = false;
    bool m_throttled;
    bool m_setPrefix;
    bool m_oneShot;
    bool m_changesOnly;
};

} // namespace Sarn
