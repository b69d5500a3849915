#include "ApplicationUpdater.h"

#include <QDir>

ApplicationUpdater* ApplicationUpdater::instance(const QString& updateFolder, const QString& testFeedUrl,
                                                 const QString& releaseFeedUrl)
{
    static ApplicationUpdater* updater = new ApplicationUpdater(updateFolder, testFeedUrl, releaseFeedUrl);
    return updater;
}

ApplicationUpdater::ApplicationUpdater(const QString& updateFolder, const QString& testFeedUrl,
                                       const QString& releaseFeedUrl)
    : m_updateFolder(updateFolder)
    , m_testFeedUrl(testFeedUrl)
    , m_releaseFeedUrl(releaseFeedUrl)
{
    QDir().mkpath(m_updateFolder);
}
