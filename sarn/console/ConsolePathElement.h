#pragma once

#include "sarn/laws/ControlLawStringFormat.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include <vector>

namespace Sarn {

class Console;
class ConsolePath;
class ConsoleString;
class GlobalAddress;
class OstInterface;

// One step of a console path: the device list, a device's virtual devices, a virtual device, an
// object, one of an object's containers ("SV", "AT", "DA", "*") or an item inside one. A walk
// asks the element on top of a ConsolePath for the child a token names (getChild), which pushes
// it; the console's list, get, set, bump, subscribe and lock commands act on the top element
// through the operations below. The base answers for elements that do not support an operation:
// no value, no write, no child.
//
// Elements belong to one ConsolePath, which creates them once and re-initialises them on every
// push; an element keeps its data until the same kind is pushed again on its path. Two paths
// never share elements: addToPath copies an element into another path.
//
// Object-model access goes through the OstInterface of the element's device. Everything done
// for the console user (every write, and the reads the user asks for) runs under the console's
// own address, so that the user's rights apply; name lookups and listings' texts use the
// framework's internal caller unless a kind says otherwise.
class ConsolePathElement
{
public:
    ConsolePathElement() = default;
    ConsolePathElement(const ConsolePathElement&) = delete;
    ConsolePathElement& operator=(const ConsolePathElement&) = delete;
    virtual ~ConsolePathElement();

    // Stores the parent (none for a root), the console and the device id.
    virtual void init(ConsolePathElement* parent, Console* console, unsigned int deviceId);

    // Re-initialises the target path's element of the same kind with this element's data, the
    // target's current top as parent, and pushes it.
    virtual void addToPath(ConsolePath& path) const = 0;

    virtual const OstString& getName() const;

    // Appends the element's value to out (never clears it). name is the command's path text,
    // async asks for a read whose answer comes later as a notification, format is a display
    // format (empty: the default). The base appends nothing.
    virtual void getValue(const OstString& name, bool async, OstString& out, const OstString& format);
    // Writes the value; true when the caller should add the element's value to its reply.
    virtual bool setValue(const OstString& value);
    // Acknowledges a throttled subscription's notification.
    virtual void setr(const OstString& name);
    // Changes the value by the amount; the result as for setValue.
    virtual bool bumpValue(const OstString& amount);
    virtual void subscribe(const OstString& name, bool throttled, const OstString& format);
    virtual void unsubscribe(const OstString& name);
    // True when a lock was taken.
    virtual bool lock(const OstString& name);
    virtual void unlock(const OstString& name);

    // Pushes the child the token names onto the path, or throws ConsoleException. The base has
    // no children: "Child not found".
    virtual void getChild(const ConsoleString& token, ConsolePath& path);

    // Appends the element's children as parallel (name, value) lines; the base gives the parent
    // line ".." with an empty value when the element has a parent.
    virtual void listChildren(std::vector<OstString>& names, std::vector<OstString>& values);

    ConsolePathElement* getParent() const { return m_parent; }
    Console* getConsole() const { return m_console; }
    unsigned int getDeviceId() const { return m_deviceId; }

protected:
    // The interface of the element's device, through the console ("Device not found").
    OstInterface& deviceInterface() const;
    // The console user's identity, under which the user's rights apply.
    const GlobalAddress& consoleAddress() const;
    // The framework's own identity, which holds every right.
    static const GlobalAddress& internalAddress();
    // True when the console names children by name, false when by number.
    bool namesByString() const;
    // The console's quote character.
    const OstString& quote() const;
    // The console's display format: precision 6, fixed, "Z", "U", "D", automatic scale; a
    // non-empty text is read over it (reading clears the flags, so a text without "U" shows no
    // unit, and keeps the scale unless the text names one).
    static ControlLawStringFormat displayFormat(const OstString& text = OstString());

    // The result of a child lookup; any framework error of the lookup becomes the console's
    // failure text.
    template <typename Lookup>
    static auto resolved(const char* failure, Lookup&& lookup) -> decltype(lookup());
    // Copies the token's text into the scratch name and returns it.
    const OstString& childName(const ConsoleString& token);

    void setName(const OstString& name) { m_name = name; }
    // Appends the parent line when the element has a parent.
    void listParent(std::vector<OstString>& names, std::vector<OstString>& values) const;

private:
    ConsolePathElement* m_parent = nullptr;
    Console* m_console = nullptr;
    unsigned int m_deviceId = 0;
    OstString m_name;
    OstString m_childName;
};

template <typename Lookup>
auto ConsolePathElement::resolved(const char* failure, Lookup&& lookup) -> decltype(lookup())
{
    try {
        return lookup();
    } catch (const SarnException&) {
        throw ConsoleException(failure);
    }
}

} // namespace Sarn
