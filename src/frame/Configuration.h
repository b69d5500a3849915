#pragma once

#include <QString>

// Values the application is configured with at build time. Network addresses among them
// can be overridden at run time (see NetworkTargets).
namespace Nestra::Configuration {

inline constexpr char OrganizationName[] = "Dorvic";
inline constexpr char OrganizationDomain[] = "dorvic.com";
inline constexpr char ApplicationName[] = "Ombrel";
inline constexpr char ApplicationVersion[] = "1.1.3";
inline constexpr char BuildNumber[] = "1";
// "1" shows the build number on the screens.
inline constexpr char ShowBuildFlag[] = "0";

// The product's usage-statistics property.
inline constexpr char AnalyticsTrackingId[] = "UA-00000000-1";
// The sender the platform's push service would deliver from; unused on this platform.
inline constexpr char PushSenderId[] = "";

// The update feeds on the maker's web storage.
QString releaseFeedUrl();
QString testFeedUrl();

// The collection endpoint of the usage statistics.
QString analyticsUrl();

} // namespace Nestra::Configuration
