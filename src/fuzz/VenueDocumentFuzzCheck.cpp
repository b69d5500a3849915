/*
 * Loads the bytes as a venue into one loudspeaker system kept between inputs, and takes it through
 * a round trip. VenueFuzzer::check writes Input.js, reads it, tests the layout, saves and reloads
 * it as Again, saves that as Third, then clears the project and compares the object counts with
 * those of the empty system. These counts are taken once in the constructor, so an object left
 * behind by one input would show in later ones too. startApplication makes the instance and
 * registers release, which destroys it at exit.
 */
#include "VenueDocumentFuzzCheck.h"

#include "App/ServiceLocator.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/DeviceBuilder.h"
#include "sarn/runtime/Sarn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <utility>

namespace VenueDocumentFuzz {

namespace {

using Nestra::FileService;
using Nestra::GroupModel;
using Nestra::SpeakerModel;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The loudspeaker system with its file service, as the application builds it, in a private
// venue folder.
class VenueFuzzer
{
public:
    VenueFuzzer()
    {
        // Sarn is started before the objects are made, and from m_information on each is handed
        // one or more of those made before it, so the order is fixed.
        Sarn::startup();
        m_folder = m_root.path() + QStringLiteral("/Tarn");
        FileService::setDocsFolder(m_folder);
        m_builder = std::make_unique<Nestra::DeviceBuilder>();
        m_information = std::make_unique<Nestra::TraveskInformation>(m_builder.get());
        m_information->initDevices();
        m_system = std::make_unique<Nestra::SpeakersModeModel>(m_information.get());
        m_files = std::make_unique<FileService>(*m_system);
        // No application state: nothing of the run is remembered, and the quit sequence of the
        // locator writes no settings when the fuzzer goes.
        m_locator = std::make_unique<Nestra::ServiceLocator>(nullptr, nullptr, m_system.get(), nullptr,
                                                             m_files.get());
        m_system->initialize();
        // Baseline for checkNothingLeft: the empty system may already hold models and views, so it
        // is the difference that counts.
        m_products = placedModels();
        // The property's count function takes a pointer to the property, so the property is kept
        // in a local variable.
        auto views = m_information->devices();
        m_views = int(views.count(&views));
    }

    ~VenueFuzzer()
    {
        // Reverse order of construction, as the objects were handed earlier ones; the framework
        // stops after the last of them is gone.
        m_locator.reset();
        m_files.reset();
        m_system.reset();
        m_information.reset();
        m_builder.reset();
        Sarn::shutdown();
        FileService::setDocsFolder(QString());
    }

    std::string check(const std::uint8_t* data, std::size_t size)
    {
        // A stray file left by an earlier input would otherwise be reported against this one.
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        {
            QFile input(m_folder + QStringLiteral("/Input.js"));
            if (!input.open(QIODevice::WriteOnly)) {
                return "cannot write the input";
            }
            input.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        }
        m_files->readVenue(QStringLiteral("Input"));
        std::string broken = checkLayout();
        if (broken.empty()) {
            broken = checkWrittenBack();
        }
        // Cleared even after a violation, so that the next input does not start from this one's
        // layout.
        m_system->clearProject();
        QCoreApplication::sendPostedEvents();
        // With no event loop running, Qt holds back deleteLater deletions unless this event type
        // is named; without the call such objects would still be counted by checkNothingLeft.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (broken.empty()) {
            broken = checkNothingLeft();
        }
        return broken;
    }

private:
    // One entry per loudspeaker as "group/model/id", in group and member order, so swapping two
    // different loudspeakers within a group counts as another layout.
    QStringList layout() const
    {
        QStringList placed;
        for (const GroupModel* group : m_system->dropGroups()) {
            for (const SpeakerModel* speaker : group->members()) {
                placed.append(group->name() + QLatin1Char('/') + speaker->modelName() + QLatin1Char('/') +
                              speaker->idString());
            }
        }
        return placed;
    }

    std::string checkLayout() const
    {
        int placed = 0;
        for (const GroupModel* group : m_system->dropGroups()) {
            if (group->count() > group->maxDevices()) {
                return "a position holds more than it allows: " + group->name().toStdString();
            }
            placed += group->count();
        }
        if (placed != m_system->venueSpeakers()->count()) {
            return "the venue lists loudspeakers that sit in no position, or twice";
        }
        return {};
    }

    // An empty layout keeps no loudspeaker of a venue, nor its device view.
    std::string checkNothingLeft()
    {
        auto views = m_information->devices();
        const int left = placedModels() - m_products;
        const int viewsLeft = int(views.count(&views)) - m_views;
        if (left != 0 || viewsLeft != 0) {
            return "an emptied layout keeps " + std::to_string(left) + " loudspeakers and " +
                   std::to_string(viewsLeft) + " device views";
        }
        return {};
    }

    int placedModels() const
    {
        return m_system->findChildren<SpeakerModel*>(QString(), Qt::FindDirectChildrenOnly).size();
    }

    std::string checkWrittenBack()
    {
        const int placed = m_system->venueSpeakers()->count();
        // With nothing placed, whether the document was empty or unusable, there is no round trip
        // to make.
        if (placed == 0) {
            return {};
        }
        const QStringList before = layout();
        m_files->saveVenue(QStringLiteral("Again"));
        const QByteArray again = readAll(m_files->fullFileName(QStringLiteral("Again")));
        const QJsonObject document = QJsonDocument::fromJson(again).object();
        if (document.value(QStringLiteral("FileVersion")).toString() != QLatin1String("1.0") ||
            document.value(QStringLiteral("Speakers")).toArray().size() != placed) {
            return "the venue written back is no document of its loudspeakers";
        }
        m_files->readVenue(QStringLiteral("Again"));
        if (layout() != before) {
            return "the venue written back reads as another layout";
        }
        m_files->saveVenue(QStringLiteral("Third"));
        // Compares bytes, so a key order or number format that shifts between the two saves is a
        // violation too.
        if (readAll(m_files->fullFileName(QStringLiteral("Third"))) != again) {
            return "the venue written back twice differs";
        }
        const QStringList files = QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // entryList sorts by name by default, which the expected order Again, Input, Third
        // matches.
        if (files !=
            QStringList{QStringLiteral("Again.js"), QStringLiteral("Input.js"), QStringLiteral("Third.js")}) {
            return "unexpected files in the venue folder";
        }
        return {};
    }

    QTemporaryDir m_root;
    QString m_folder;
    std::unique_ptr<Nestra::DeviceBuilder> m_builder;
    std::unique_ptr<Nestra::TraveskInformation> m_information;
    std::unique_ptr<Nestra::SpeakersModeModel> m_system;
    std::unique_ptr<FileService> m_files;
    std::unique_ptr<Nestra::ServiceLocator> m_locator;
    // The loudspeaker models and device views of the empty system.
    int m_products = 0;
    int m_views = 0;
};

VenueFuzzer* fuzzer = nullptr;

VenueFuzzer& theFuzzer()
{
    if (!fuzzer) {
        fuzzer = new VenueFuzzer;
    }
    return *fuzzer;
}

} // namespace

std::string checkVenueBytes(const std::uint8_t* data, std::size_t size)
{
    return theFuzzer().check(data, size);
}

void release()
{
    // The pointer is null before the destructor runs, so a second call deletes nothing and a later
    // theFuzzer makes a new instance.
    delete std::exchange(fuzzer, nullptr);
}

void startApplication(int* argc, char*** argv)
{
    NestraFuzz::startApplication(argc, argv);
    QLoggingCategory::defaultCategory();
    // Made now and released first thing at exit, while the framework's and Qt's own state it
    // was made with are still there.
    theFuzzer();
    // Exit handlers run in reverse order of registration, so this one, registered after the set-up
    // above, runs before the destructors of statics completed by then.
    std::atexit(release);
}

} // namespace VenueDocumentFuzz
