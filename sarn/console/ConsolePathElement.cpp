#include "sarn/console/ConsolePathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsoleAddress.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

ConsolePathElement::~ConsolePathElement() = default;

void ConsolePathElement::init(ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    m_parent = parent;
    m_console = console;
    m_deviceId = deviceId;
}

const OstString& ConsolePathElement::getName() const
{
    return m_name;
}

void ConsolePathElement::getValue(const OstString&, bool, OstString&, const OstString&) {}

bool ConsolePathElement::setValue(const OstString&)
{
    return false;
}

void ConsolePathElement::setr(const OstString&) {}

bool ConsolePathElement::bumpValue(const OstString&)
{
    return false;
}

void ConsolePathElement::subscribe(const OstString&, bool, const OstString&) {}

void ConsolePathElement::unsubscribe(const OstString&) {}

bool ConsolePathElement::lock(const OstString&)
{
    return false;
}

void ConsolePathElement::unlock(const OstString&) {}

void ConsolePathElement::getChild(const ConsoleString&, ConsolePath&)
{
    throw ConsoleException("Child not found");
}

void ConsolePathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
}

OstInterface& ConsolePathElement::deviceInterface() const
{
    return *m_console->getDeviceInterface(m_deviceId);
}

const GlobalAddress& ConsolePathElement::consoleAddress() const
{
    return m_console->getAddress();
}

const GlobalAddress& ConsolePathElement::internalAddress()
{
    return defaultInternalAddress();
}

bool ConsolePathElement::namesByString() const
{
    return m_console->getNameMode() != Console::NAME_MODE_NUMBERS;
}

const OstString& ConsolePathElement::quote() const
{
    return m_console->getQuote();
}

ControlLawStringFormat ConsolePathElement::displayFormat(const OstString& text)
{
    ControlLawStringFormat format(6,
                                  StringFormat::STRIP_TRAILING_ZEROS | ControlLawStringFormat::SHOW_UNITS |
                                      ControlLawStringFormat::USE_LAW_FORMAT,
                                  ControlLawStringFormat::UnitsType::Auto);
    if (!text.empty()) {
        format.fromString(text);
    }
    return format;
}

const OstString& ConsolePathElement::childName(const ConsoleString& token)
{
    const std::string_view text = token.view();
    m_childName.assign(text.data(), text.size());
    return m_childName;
}

void ConsolePathElement::listParent(std::vector<OstString>& names, std::vector<OstString>& values) const
{
    if (m_parent != nullptr) {
        names.emplace_back(ConsoleTexts::PARENT);
        values.emplace_back();
    }
}

} // namespace Sarn
