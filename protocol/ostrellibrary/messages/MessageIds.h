#pragma once

namespace ostrellibrary {

// The message ids. A request and its reply share one id; the reply carries the information flag.
namespace MessageIds {
inline constexpr unsigned short DiscoInfo = 0x0000;
inline constexpr unsigned short GetNetworkInfo = 0x0002;
inline constexpr unsigned short RequestAddress = 0x0004;
inline constexpr unsigned short AddressUsed = 0x0005;
inline constexpr unsigned short SetAddress = 0x0006;
inline constexpr unsigned short Goodbye = 0x0007;
inline constexpr unsigned short Hello = 0x0008;
inline constexpr unsigned short MultiSVSet = 0x0100;
inline constexpr unsigned short MultiObjectSVSet = 0x0101;
inline constexpr unsigned short MultiSVSetPercent = 0x0102;
inline constexpr unsigned short MultiSVGet = 0x0103;
inline constexpr unsigned short MultiSVGetPercent = 0x0104;
inline constexpr unsigned short MultiSVGetValueString = 0x0105;
inline constexpr unsigned short MultiSVGetAttributes = 0x010B;
inline constexpr unsigned short MultiSVSetAttributes = 0x010C;
inline constexpr unsigned short GetAttributes = 0x010D;
inline constexpr unsigned short SetAttributes = 0x010E;
inline constexpr unsigned short MultiSVSubscribe = 0x010F;
inline constexpr unsigned short MultiSVSubscribeString = 0x0110;
inline constexpr unsigned short MultiSVSubscribePercent = 0x0111;
inline constexpr unsigned short MultiSVUnSubscribe = 0x0112;
inline constexpr unsigned short SVSubscribeAll = 0x0113;
inline constexpr unsigned short SVUnSubscribeAll = 0x0114;
inline constexpr unsigned short SubscribeEventLog = 0x0115;
inline constexpr unsigned short DescribeVD = 0x0119;
inline constexpr unsigned short GetVDList = 0x011A;
inline constexpr unsigned short GetSVList = 0x011C;
inline constexpr unsigned short GetObjectList = 0x011E;
inline constexpr unsigned short Store = 0x0124;
inline constexpr unsigned short Recall = 0x0125;
inline constexpr unsigned short SetVenueTable = 0x0126;
inline constexpr unsigned short GetVenueTable = 0x0127;
inline constexpr unsigned short Locate = 0x0129;
inline constexpr unsigned short UnSubscribeEventLog = 0x012B;
inline constexpr unsigned short RequestEventLog = 0x012C;
} // namespace MessageIds

} // namespace ostrellibrary
