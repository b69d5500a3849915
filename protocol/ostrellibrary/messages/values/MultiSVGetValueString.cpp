#include "ostrellibrary/messages/values/MultiSVGetValueString.h"

namespace ostrellibrary {

MultiSVGetValueString::MultiSVGetValueString(const OstrelAddress& source, const OstrelAddress& destination,
                                             const ValueStringList& entries)
    : ContainerMessageForm(source, destination, entries)
{
    updateMessageLength(); // the base measured the entries with their texts
}

MultiSVGetValueString::MultiSVGetValueString(const ByteVector& bytes)
    : ContainerMessageForm(bytes)
{}

void MultiSVGetValueString::encodePayload(ByteVector& out) const
{
    if (entries().size() > ValueStringList::MaxCount) {
        throw NetworkExceptionImpl(ErrorText::TooManyEntries);
    }
    writeValue(out, entries().getCount());
    for (std::size_t i = 0; i < entries().size(); ++i) {
        writeValue(out, entries().at(i).getId());
    }
}

} // namespace ostrellibrary
