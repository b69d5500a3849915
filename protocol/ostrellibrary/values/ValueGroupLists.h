#pragma once

#include "ostrellibrary/values/BaseValueGroup.h"
#include "ostrellibrary/values/EventLogInfo.h"
#include "ostrellibrary/values/NetworkInfoInterface.h"
#include "ostrellibrary/values/ObjectListInfo.h"
#include "ostrellibrary/values/SVIDValueString.h"
#include "ostrellibrary/values/SVListInfo.h"
#include "ostrellibrary/values/ShortSubscriptionInfo.h"
#include "ostrellibrary/values/SubscriptionInfo.h"
#include "ostrellibrary/values/VDInfo.h"
#include "ostrellibrary/values/ValueGroupsCollectionImpl.h"
#include "ostrellibrary/values/ValueGroupsImpl.h"

namespace ostrellibrary {

// The lists and collections that payloads are made of, all with 16-bit counts.

// Ids, SV values or attribute values (BaseValueGroup and the records derived from it).
using SVValueList = ValueGroupsImpl<BaseValueGroup, unsigned short>;
// Per object address (ULong) its SV values: the multi-object set.
using ObjectSVCollection = ValueGroupsCollectionImpl<unsigned int, SVValueList>;
// Per SV id its attribute ids or values: the multi-SV attribute messages.
using SVAttributeCollection = ValueGroupsCollectionImpl<unsigned short, SVValueList>;

using ValueStringList = ValueGroupsImpl<SVIDValueString, unsigned short>;
using VDList = ValueGroupsImpl<VDInfo, unsigned short>;
using ObjectList = ValueGroupsImpl<ObjectListInfo, unsigned short>;
using SVList = ValueGroupsImpl<SVListInfo, unsigned short>;
using SubscriptionList = ValueGroupsImpl<SubscriptionInfo, unsigned short>;
using ShortSubscriptionList = ValueGroupsImpl<ShortSubscriptionInfo, unsigned short>;
using NetworkInfoInterfaceList = ValueGroupsImpl<NetworkInfoInterface, unsigned short>;
using EventLogList = ValueGroupsImpl<EventLogInfo, unsigned short>;

} // namespace ostrellibrary
