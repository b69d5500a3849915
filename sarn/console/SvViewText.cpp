#include "sarn/console/SvViewText.h"

#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/OstStringOStream.h"
#include "sarn/core/StringFormat.h"
#include "sarn/core/ValueText.h"

namespace Sarn {

const char* SvViewText::truthText(bool value)
{
    return value ? ConsoleTexts::TRUE_TEXT : ConsoleTexts::FALSE_TEXT;
}

void SvViewText::appendUnits(double units, OstString& out)
{
    toString(units, out, StringFormat());
}

void SvViewText::appendPercent(double normalized, OstString& out)
{
    toString(normalized * 100.0, out, StringFormat());
    out += '%';
}

void SvViewText::appendStreamUnits(double units, OstString& out)
{
    OstStringOStream stream;
    stream << units;
    out += stream.text();
}

void SvViewText::appendStreamPercent(double normalized, OstString& out)
{
    appendStreamUnits(normalized * 100.0, out);
    out += '%';
}

SvValueType SvViewText::singleSvView(SvValueType view)
{
    if (!isAllSvsValueType(view)) {
        return view;
    }
    return static_cast<SvValueType>(static_cast<unsigned char>(view) -
                                    static_cast<unsigned char>(SvValueType::AllSvs));
}

} // namespace Sarn
