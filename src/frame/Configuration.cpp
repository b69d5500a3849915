/*
 * Supplies the network addresses: each function passes its target and a built-in default to
 * NetworkTargets, so an override is picked up when the function is called.
 */
#include "Configuration.h"

#include "common/NetworkTargets.h"

namespace Nestra::Configuration {

namespace {
constexpr char UpdateHost[] = "http://downloads.dorvic.com";
constexpr char AnalyticsCollector[] = "http://www.google-analytics.com/collect";
} // namespace

QString releaseFeedUrl()
{
    // The std::string conversion is needed because two character arrays cannot be joined with +.
    return QString::fromStdString(Ombrel::NetworkTargets::text(
        Ombrel::NetworkTarget::UpdateFeedUrl, std::string(UpdateHost) + "/ombrel/update.xml"));
}

QString testFeedUrl()
{
    return QString::fromStdString(Ombrel::NetworkTargets::text(
        Ombrel::NetworkTarget::UpdateTestFeedUrl, std::string(UpdateHost) + "/ombrel-test/update.xml"));
}

QString analyticsUrl()
{
    return QString::fromStdString(
        Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::AnalyticsUrl, AnalyticsCollector));
}

} // namespace Nestra::Configuration
