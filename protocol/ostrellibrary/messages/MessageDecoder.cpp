/*
 * Received bytes become a message object through a table lookup. The header gives a message id and
 * an information flag; the id picks a Family, the flag picks one of its two Forms, and that form's
 * factory builds the class from the same bytes. className takes the same lookup but returns the
 * name and builds nothing. An id without a row makes decode throw and className return null. The
 * table is constant, so the lookups change no shared state.
 */
#include "ostrellibrary/messages/MessageDecoder.h"

#include "ostrellibrary/messages/attributes/GetAttributes.h"
#include "ostrellibrary/messages/attributes/MultiSVGetAttributes.h"
#include "ostrellibrary/messages/attributes/MultiSVSetAttributes.h"
#include "ostrellibrary/messages/attributes/SetAttributes.h"
#include "ostrellibrary/messages/discovery/AddressUsed.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/GetNetworkInfo.h"
#include "ostrellibrary/messages/discovery/Goodbye.h"
#include "ostrellibrary/messages/discovery/Hello.h"
#include "ostrellibrary/messages/discovery/Locate.h"
#include "ostrellibrary/messages/discovery/RequestAddress.h"
#include "ostrellibrary/messages/discovery/SetAddress.h"
#include "ostrellibrary/messages/eventlog/RequestEventLog.h"
#include "ostrellibrary/messages/eventlog/SubscribeEventLog.h"
#include "ostrellibrary/messages/eventlog/UnSubscribeEventLog.h"
#include "ostrellibrary/messages/objecttree/DescribeVD.h"
#include "ostrellibrary/messages/objecttree/GetObjectList.h"
#include "ostrellibrary/messages/objecttree/GetSVList.h"
#include "ostrellibrary/messages/objecttree/GetVDList.h"
#include "ostrellibrary/messages/subscription/MultiSVSubscribe.h"
#include "ostrellibrary/messages/subscription/MultiSVSubscribePercent.h"
#include "ostrellibrary/messages/subscription/MultiSVSubscribeString.h"
#include "ostrellibrary/messages/subscription/MultiSVUnSubscribe.h"
#include "ostrellibrary/messages/subscription/SVSubscribeAll.h"
#include "ostrellibrary/messages/subscription/SVUnSubscribeAll.h"
#include "ostrellibrary/messages/values/MultiObjectSVSet.h"
#include "ostrellibrary/messages/values/MultiSVGet.h"
#include "ostrellibrary/messages/values/MultiSVGetPercent.h"
#include "ostrellibrary/messages/values/MultiSVGetValueString.h"
#include "ostrellibrary/messages/values/MultiSVSet.h"
#include "ostrellibrary/messages/values/MultiSVSetPercent.h"
#include "ostrellibrary/messages/venue/GetVenueTable.h"
#include "ostrellibrary/messages/venue/RecallMsg.h"
#include "ostrellibrary/messages/venue/SetVenueTable.h"
#include "ostrellibrary/messages/venue/Store.h"

#include <algorithm>
#include <iterator>

namespace ostrellibrary {

namespace {

using Factory = std::unique_ptr<OstrelMessage> (*)(const ByteVector& bytes);

// Gives each message class the one function signature that Factory can point to. The class must
// derive from OstrelMessage and have a constructor from ByteVector, or its table row does not
// compile. That constructor receives the whole message, header included, and what it throws passes
// through to the caller of decode.
template <class Message>
std::unique_ptr<OstrelMessage> make(const ByteVector& bytes)
{
    return std::make_unique<Message>(bytes);
}

// One class the decoder can build. The name is a string literal, so the pointer className returns
// stays valid for the whole run and must not be freed.
struct Form
{
    const char* name;
    Factory factory;
};

struct Family
{
    // The key of the row. It must be unique, since the search stops at the first match and a
    // second row with the same id would not be reached.
    unsigned short id;
    Form request;
    Form information; // the request's form again where the family has no reply class
};

// Takes the name and the factory from one argument, so the two cannot name different classes:
// OSTREL_FORM(Hello) becomes a Form holding "Hello" and the address of make for Hello.
#define OSTREL_FORM(Class)                                                                                   \
    Form                                                                                                     \
    {                                                                                                        \
#Class, &make < Class>                                                                               \
    }

// One row for each id that can be decoded; a new message class has to be entered here before
// decode can build it. With the information flag set, MultiSVGet gives MultiSVGetInformation,
// while Hello gives Hello either way because its row repeats the form. The name follows the class
// and not the id constant, so Recall answers "RecallMsg". The order of the rows does not affect
// the result while the ids differ.
const Family families[] = {
    {MessageIds::DiscoInfo, OSTREL_FORM(DiscoInfo), OSTREL_FORM(DiscoInfo)},
    {MessageIds::GetNetworkInfo, OSTREL_FORM(GetNetworkInfo), OSTREL_FORM(GetNetworkInfoInformation)},
    {MessageIds::RequestAddress, OSTREL_FORM(RequestAddress), OSTREL_FORM(RequestAddress)},
    {MessageIds::AddressUsed, OSTREL_FORM(AddressUsed), OSTREL_FORM(AddressUsed)},
    {MessageIds::SetAddress, OSTREL_FORM(SetAddress), OSTREL_FORM(SetAddress)},
    {MessageIds::Goodbye, OSTREL_FORM(Goodbye), OSTREL_FORM(Goodbye)},
    {MessageIds::Hello, OSTREL_FORM(Hello), OSTREL_FORM(Hello)},
    {MessageIds::MultiSVSet, OSTREL_FORM(MultiSVSet), OSTREL_FORM(MultiSVSetInformation)},
    {MessageIds::MultiObjectSVSet, OSTREL_FORM(MultiObjectSVSet), OSTREL_FORM(MultiObjectSVSetInformation)},
    {MessageIds::MultiSVSetPercent, OSTREL_FORM(MultiSVSetPercent),
     OSTREL_FORM(MultiSVSetPercentInformation)},
    {MessageIds::MultiSVGet, OSTREL_FORM(MultiSVGet), OSTREL_FORM(MultiSVGetInformation)},
    {MessageIds::MultiSVGetPercent, OSTREL_FORM(MultiSVGetPercent),
     OSTREL_FORM(MultiSVGetPercentInformation)},
    {MessageIds::MultiSVGetValueString, OSTREL_FORM(MultiSVGetValueString),
     OSTREL_FORM(MultiSVGetValueStringInformation)},
    {MessageIds::MultiSVGetAttributes, OSTREL_FORM(MultiSVGetAttributes),
     OSTREL_FORM(MultiSVGetAttributesInformation)},
    {MessageIds::MultiSVSetAttributes, OSTREL_FORM(MultiSVSetAttributes), OSTREL_FORM(MultiSVSetAttributes)},
    {MessageIds::GetAttributes, OSTREL_FORM(GetAttributes), OSTREL_FORM(GetAttributesInformation)},
    {MessageIds::SetAttributes, OSTREL_FORM(SetAttributes), OSTREL_FORM(SetAttributes)},
    {MessageIds::MultiSVSubscribe, OSTREL_FORM(MultiSVSubscribe), OSTREL_FORM(MultiSVSubscribe)},
    {MessageIds::MultiSVSubscribeString, OSTREL_FORM(MultiSVSubscribeString),
     OSTREL_FORM(MultiSVSubscribeString)},
    {MessageIds::MultiSVSubscribePercent, OSTREL_FORM(MultiSVSubscribePercent),
     OSTREL_FORM(MultiSVSubscribePercent)},
    {MessageIds::MultiSVUnSubscribe, OSTREL_FORM(MultiSVUnSubscribe), OSTREL_FORM(MultiSVUnSubscribe)},
    {MessageIds::SVSubscribeAll, OSTREL_FORM(SVSubscribeAll), OSTREL_FORM(SVSubscribeAll)},
    {MessageIds::SVUnSubscribeAll, OSTREL_FORM(SVUnSubscribeAll), OSTREL_FORM(SVUnSubscribeAll)},
    {MessageIds::SubscribeEventLog, OSTREL_FORM(SubscribeEventLog), OSTREL_FORM(SubscribeEventLog)},
    {MessageIds::DescribeVD, OSTREL_FORM(DescribeVD), OSTREL_FORM(DescribeVD)},
    {MessageIds::GetVDList, OSTREL_FORM(GetVDList), OSTREL_FORM(GetVDListInformation)},
    {MessageIds::GetSVList, OSTREL_FORM(GetSVList), OSTREL_FORM(GetSVListInformation)},
    {MessageIds::GetObjectList, OSTREL_FORM(GetObjectList), OSTREL_FORM(GetObjectListInformation)},
    {MessageIds::Store, OSTREL_FORM(Store), OSTREL_FORM(StoreInformation)},
    {MessageIds::Recall, OSTREL_FORM(RecallMsg), OSTREL_FORM(RecallMsg)},
    {MessageIds::SetVenueTable, OSTREL_FORM(SetVenueTable), OSTREL_FORM(SetVenueTable)},
    {MessageIds::GetVenueTable, OSTREL_FORM(GetVenueTable), OSTREL_FORM(GetVenueTableInformation)},
    {MessageIds::Locate, OSTREL_FORM(Locate), OSTREL_FORM(Locate)},
    {MessageIds::UnSubscribeEventLog, OSTREL_FORM(UnSubscribeEventLog), OSTREL_FORM(UnSubscribeEventLog)},
    {MessageIds::RequestEventLog, OSTREL_FORM(RequestEventLog), OSTREL_FORM(RequestEventLogInformation)},
};

#undef OSTREL_FORM

// Searches the rows from the top. The result points into the static table, so it stays valid after
// the call and is not owned by the caller; null means that no row has the id.
const Form* findForm(unsigned short messageId, bool information)
{
    const auto family = std::find_if(std::begin(families), std::end(families),
                                     [messageId](const Family& f) { return f.id == messageId; });
    if (family == std::end(families)) {
        return nullptr;
    }
    return information ? &family->information : &family->request;
}

} // namespace

std::unique_ptr<OstrelMessage> MessageDecoder::decode(const ByteVector& bytes)
{
    // The header is read on its own first because its id and flag decide which class to build. It
    // is used only for that choice.
    const MessageHeader header(bytes);
    const Form* form = findForm(header.getMessageId(), header.isInformationMessage());
    if (form == nullptr) {
        // An unknown id is an exception and not a null result, so a message that decode returns is
        // never null and callers such as checkMessageBytes can dereference it at once.
        throw NetworkExceptionImpl(ErrorText::UnknownMessageId);
    }
    return form->factory(bytes);
}

// Works from the id and flag alone, without message bytes: Store with the information flag gives
// "StoreInformation", and Goodbye gives "Goodbye" with or without it. A caller must test for null
// before using the result as text, since an unknown id does not throw here.
const char* MessageDecoder::className(unsigned short messageId, bool information)
{
    const Form* form = findForm(messageId, information);
    return form != nullptr ? form->name : nullptr;
}

} // namespace ostrellibrary
