#pragma once

#include <QObject>
#include <QString>

// Checks the maker's update feed for a newer version of the application, downloads its
// image and hands it to the system to install. One per process.
class ApplicationUpdater : public QObject
{
    Q_OBJECT

public:
    enum UpdateState
    {
        CheckForUpdate = 0,
        CheckingForUpdate = 1,
        DownloadUpdate = 2,
        InstallUpdate = 3
    };
    Q_ENUM(UpdateState)

    // The one updater, created by the first call with these arguments; later calls ignore them.
    static ApplicationUpdater* instance(const QString& updateFolder, const QString& testFeedUrl,
                                        const QString& releaseFeedUrl);

private:
    ApplicationUpdater(const QString& updateFolder, const QString& testFeedUrl,
                       const QString& releaseFeedUrl);

    QString m_updateFolder;
    QString m_testFeedUrl;
    QString m_releaseFeedUrl;
};
