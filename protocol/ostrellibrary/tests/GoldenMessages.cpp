#include "GoldenMessages.h"

#include "TestSupport.h"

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
#include "ostrellibrary/values/AttributeInfo.h"
#include "ostrellibrary/values/SVIDValue.h"
#include "ostrellibrary/values/SVInfo.h"
#include "ostrellibrary/values/StoreID.h"
#include "ostrellibrary/values/VenueRecallAction.h"

using namespace ostrellibrary;

namespace OstrelTest {

namespace {

const OstrelAddressImpl source(0x0001);
const OstrelAddressImpl destination(0x0002, 0, 0x000102);
const OstrelAddressImpl subscriber(0x0010);

constexpr Flags Information = MessageHeader::InformationFlag;
constexpr Flags Marker = MessageHeader::RequestMarkerFlag;

#define NETWORK_INFO "00 11 22 33 44 55 00 C0 A8 01 0A FF FF FF 00 C0 A8 01 01"

NetworkInfo networkInfo()
{
    const unsigned char mac[] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    return NetworkInfo(false, mac, 0xC0A8010A, 0xFFFFFF00, 0xC0A80101);
}

template <class Message, class... Arguments>
std::function<std::unique_ptr<OstrelMessage>()> build(Arguments... arguments)
{
    return [=] { return std::make_unique<Message>(source, destination, arguments...); };
}

SVValueList ids(std::initializer_list<unsigned short> values)
{
    SVValueList list;
    for (unsigned short id : values) {
        list.emplace<BaseValueGroup>(id);
    }
    return list;
}

template <class Record, class... Arguments>
SVValueList one(Arguments... arguments)
{
    SVValueList list;
    list.emplace<Record>(arguments...);
    return list;
}

SVAttributeCollection perSV(unsigned short svId, const SVValueList& entries)
{
    SVAttributeCollection collection;
    collection.add(svId, entries);
    return collection;
}

template <class List, class Record, class... Arguments>
List listOf(Arguments... arguments)
{
    List list;
    list.template emplace<Record>(arguments...);
    return list;
}

ShortSubscriptionList shortPairs(std::initializer_list<unsigned short> svIds)
{
    ShortSubscriptionList list;
    for (unsigned short svId : svIds) {
        list.emplace<ShortSubscriptionInfo>(svId, svId);
    }
    return list;
}

VenueRecallMappings mappings(unsigned char recallDataType, const LocalActionList* actions)
{
    VenueRecallMappings result(recallDataType);
    if (actions != nullptr) {
        result.add(recallDataType == String ? 1 : 2, *actions);
    }
    return result;
}

std::vector<GoldenMessage> makeGoldenMessages()
{
    ObjectSVCollection oneObject;
    oneObject.add(0x0102, one<SVInfo<unsigned short>>(5, UWord, 1));
    ObjectSVCollection twoObjects;
    twoObjects.add(0x0102, one<SVInfo<STRING>>(2, String, STRING("A")));
    twoObjects.add(0x0103, SVValueList());

    ValueStringList valueStringRequest;
    valueStringRequest.emplace<SVIDValueString>(4);
    ValueStringList valueStrings;
    valueStrings.emplace<SVIDValueString>(4, "AB");

    EventLogList events;
    events.emplace<EventLogInfo>(1, 2, 3, 4, "A", "", "", BLOCK(hex("AA")));

    LocalActionList numericActions;
    numericActions.emplace<VenueRecallAction<unsigned short>>(7, 1, 4);
    LocalActionList namedActions;
    namedActions.emplace<VenueRecallActionString>("A", 0, 2);

    auto helloAnswer = [] {
        auto hello = std::make_unique<Hello>(source, destination, 0x1234, Hello::OwnFlagMask);
        hello->setInformationFlag(true);
        return std::unique_ptr<OstrelMessage>(std::move(hello));
    };

    return {
        // Discovery, session and address messages.
        {"Hello", build<Hello>(0x1234, 0x012F), "12 34 01 2F", 0},
        {"Hello", helloAnswer, "12 34 01 2F", Information},
        {"Goodbye", build<Goodbye>(0x0010), "00 10", 0},
        {"RequestAddress", build<RequestAddress>(0x0021), "00 21", 0},
        {"AddressUsed", build<AddressUsed>(), "", 0},
        {"DiscoInfo", build<DiscoInfo>(BLOCK(hex("01 02 03 04")), networkInfo(), 10000),
         "00 01 01 00 04 01 02 03 04 00 00 80 00 27 10 01 " NETWORK_INFO, 0},
        {"GetNetworkInfo", build<GetNetworkInfo>(BLOCK()), "00 00", 0},
        {"GetNetworkInfoInformation", build<GetNetworkInfoInformation>(BLOCK(), networkInfo()),
         "00 00 00 01 00 00 FF FF 01 " NETWORK_INFO, Information},
        {"SetAddress", build<SetAddress>(BLOCK(hex("AA BB")), 0x0005, networkInfo()),
         "00 02 AA BB 00 05 01 " NETWORK_INFO, 0},
        {"Locate", build<Locate>(0x0BB8, BLOCK(hex("AA BB"))), "0B B8 00 02 AA BB", 0},
        // Object-tree list messages.
        {"GetVDList", build<GetVDList>(STRING()), "00 02 00 00", 0},
        {"GetVDListInformation", build<GetVDListInformation>(STRING(), listOf<VDList, VDInfo>(1, 2)),
         "00 02 00 00 00 01 01 00 02", Information},
        {"GetObjectList", build<GetObjectList>(), "", 0},
        {"GetObjectListInformation",
         build<GetObjectListInformation>(listOf<ObjectList, ObjectListInfo>(0x00010203u, 7)),
         "00 01 00 01 02 03 00 07", Information},
        {"GetSVList", build<GetSVList>(), "", 0},
        {"GetSVListInformation", build<GetSVListInformation>(listOf<SVList, SVListInfo>(5, 0x0102)),
         "00 01 00 05 01 02", Information},
        {"DescribeVD",
         build<DescribeVD>(0, DataTypeValue<BaseDataTypeValue>(StoreID<STRING>(String)), STRING(), 0),
         "00 09 00 02 00 00 00 02 00 00 00", Marker},
        {"DescribeVD",
         build<DescribeVD>(0, DataTypeValue<BaseDataTypeValue>(StoreID<unsigned short>(UWord, 5)), STRING(),
                           0),
         "00 03 00 05 00 02 00 00 00", Marker},
        // Attribute messages.
        {"GetAttributes", build<GetAttributes>(ids({0, 1})), "00 02 00 00 00 01", 0},
        {"GetAttributesInformation",
         build<GetAttributesInformation>(one<AttributeInfo<unsigned short>>(2, UWord, 0x1234)),
         "00 01 00 02 03 12 34", Information},
        {"SetAttributes", build<SetAttributes>(one<AttributeInfo<STRING>>(0, String, STRING("A"))),
         "00 01 00 00 09 00 04 00 41 00 00", 0},
        {"MultiSVGetAttributes", build<MultiSVGetAttributes>(perSV(5, ids({0, 1}))),
         "00 01 00 05 00 02 00 00 00 01", 0},
        {"MultiSVGetAttributesInformation",
         build<MultiSVGetAttributesInformation>(perSV(5, one<AttributeInfo<float>>(0, Float32, 1.0f))),
         "00 01 00 05 00 01 00 00 06 3F 80 00 00", Information},
        {"MultiSVSetAttributes",
         build<MultiSVSetAttributes>(perSV(3, one<AttributeInfo<unsigned char>>(4, UByte, 7))),
         "00 01 00 03 00 01 00 04 01 07", 0},
        // State-variable value messages.
        {"MultiSVSet", build<MultiSVSet>(one<SVInfo<int>>(5, Long, 1234)), "00 01 00 05 04 00 00 04 D2", 0},
        {"MultiSVSetInformation", build<MultiSVSetInformation>(one<SVInfo<double>>(1, Float64, 0.5)),
         "00 01 00 01 07 3F E0 00 00 00 00 00 00", Information},
        {"MultiSVSetPercent", build<MultiSVSetPercent>(one<SVIDValue>(7, 0x8000)), "00 01 00 07 80 00", 0},
        {"MultiSVSetPercentInformation", build<MultiSVSetPercentInformation>(one<SVIDValue>(7, 0x0100)),
         "00 01 00 07 01 00", Information},
        {"MultiSVGet", build<MultiSVGet>(ids({1, 0x0102})), "00 02 00 01 01 02", 0},
        {"MultiSVGetInformation", build<MultiSVGetInformation>(one<SVInfo<unsigned short>>(5, UWord, 1000)),
         "00 01 00 05 03 03 E8", Information},
        {"MultiSVGetPercent", build<MultiSVGetPercent>(ids({9})), "00 01 00 09", 0},
        {"MultiSVGetPercentInformation", build<MultiSVGetPercentInformation>(one<SVIDValue>(9, 0x4000)),
         "00 01 00 09 40 00", Information},
        {"MultiSVGetValueString", build<MultiSVGetValueString>(valueStringRequest), "00 01 00 04", 0},
        {"MultiSVGetValueStringInformation", build<MultiSVGetValueStringInformation>(valueStrings),
         "00 01 00 04 00 06 00 41 00 42 00 00", Information},
        {"MultiObjectSVSet", build<MultiObjectSVSet>(oneObject), "00 01 00 00 01 02 00 01 00 05 03 00 01", 0},
        {"MultiObjectSVSetInformation", build<MultiObjectSVSetInformation>(twoObjects),
         "00 02 00 00 01 02 00 01 00 02 09 00 04 00 41 00 00 00 00 01 03 00 00", Information},
        // Subscription messages.
        {"MultiSVSubscribe",
         build<MultiSVSubscribe>(listOf<SubscriptionList, SubscriptionInfo>(3, 0, subscriber, 3, 0, 0, 100)),
         "00 01 00 03 00 00 10 00 00 00 00 00 03 00 00 00 00 64", 0},
        {"MultiSVSubscribePercent",
         build<MultiSVSubscribePercent>(
             listOf<SubscriptionList, SubscriptionInfo>(7, 0, subscriber, 7, 0, 0, 50)),
         "00 01 00 07 00 00 10 00 00 00 00 00 07 00 00 00 00 32", 0},
        {"MultiSVSubscribeString", build<MultiSVSubscribeString>(subscriber, shortPairs({1, 2})),
         "00 10 00 00 00 00 00 02 00 01 00 01 00 02 00 02", 0},
        {"MultiSVUnSubscribe", build<MultiSVUnSubscribe>(subscriber, shortPairs({5})),
         "00 10 00 00 00 00 00 01 00 05 00 05", 0},
        {"SVSubscribeAll",
         build<SVSubscribeAll>(subscriber, ChangeType{5}, static_cast<unsigned short>(50),
                               SubscriptionFlags{1}),
         "00 10 00 00 00 00 05 00 32 00 01", 0},
        {"SVUnSubscribeAll", build<SVUnSubscribeAll>(subscriber, ChangeType{1}), "00 10 00 00 00 00 01", 0},
        // Event-log messages.
        {"SubscribeEventLog", build<SubscribeEventLog>(SubscribeEventLog::OwnWord, Category{3}),
         "FF FF 00 00 00 03", 0},
        {"UnSubscribeEventLog", build<UnSubscribeEventLog>(Category{0x80000000}), "80 00 00 00", 0},
        {"RequestEventLog", build<RequestEventLog>(), "", Marker},
        {"RequestEventLogInformation", build<RequestEventLogInformation>(EventLogList()), "00 00",
         Information},
        {"RequestEventLogInformation", build<RequestEventLogInformation>(events),
         "00 01 00 01 00 02 03 00 00 00 04 00 04 00 41 00 00 00 02 00 00 00 02 00 00 00 01 AA", Information},
        // Venue table, store and recall messages.
        {"Store",
         build<Store>(static_cast<unsigned char>(2), static_cast<unsigned short>(5), STRING(),
                      static_cast<unsigned char>(0)),
         "02 00 05 00 02 00 00 00", 0},
        {"StoreInformation",
         build<StoreInformation>(static_cast<unsigned char>(1), static_cast<unsigned short>(7), STRING(),
                                 static_cast<unsigned char>(0)),
         "01 00 07 00 02 00 00 00", Information},
        {"RecallMsg",
         build<RecallMsg>(static_cast<unsigned char>(0), static_cast<unsigned short>(1), STRING(),
                          static_cast<unsigned char>(0)),
         "00 00 01 00 02 00 00 00", 0},
        {"SetVenueTable", build<SetVenueTable>(mappings(UWord, nullptr)), "00 00 03", 0},
        {"SetVenueTable", build<SetVenueTable>(mappings(UWord, &numericActions)),
         "00 01 03 00 02 01 00 07 01 04", 0},
        {"GetVenueTable", build<GetVenueTable>(), "", 0},
        {"GetVenueTableInformation", build<GetVenueTableInformation>(mappings(String, &namedActions)),
         "00 01 09 00 01 01 00 04 00 41 00 00 00 02", Information},
    };
}

#undef NETWORK_INFO

} // namespace

const std::vector<GoldenMessage>& goldenMessages()
{
    static const std::vector<GoldenMessage> messages = makeGoldenMessages();
    return messages;
}

} // namespace OstrelTest
