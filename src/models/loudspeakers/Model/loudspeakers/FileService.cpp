/*
 * Keeps venues as files in one documents folder and tracks the name of the current one. Saving
 * serializes the system model, writes it through VenueDocument, then clears the dirty flag and
 * rereads the folder for the name list; reading goes the other way and ends in venueChanged. Names
 * coming from outside pass checkPlainName() before they become a path. Two path rules exist side
 * by side, one that appends the suffix to the name as it stands and one that first strips a suffix
 * already there. replaceVenue() and newVenue() store unsaved work under a free name before they
 * clear the project.
 */
#include "Model/loudspeakers/FileService.h"

#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/VenueDocument.h"
#include "Model/loudspeakers/VenueNameListModel.h"
#include "SafeFileName.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Nestra {

const QString FileService::_fileSuffix = QStringLiteral(".js");
const QString FileService::_defaultFilePrefix = QStringLiteral("New Show");
const QString FileService::_currentVersion = QString::fromLatin1(VenueDocument::CurrentVersion);

namespace {

// The highest number tried when looking for a free name.
constexpr int LastNumber = 9999;

// A folder cache: filled on first use (the folder made with its parents), or moved by a test.
QString& docsFolderCache()
{
    static QString folder;
    return folder;
}

QString& appDataFolderCache()
{
    static QString folder;
    return folder;
}

QString madeFolder(const QString& path)
{
    QDir().mkpath(path);
    return QDir(path).absolutePath();
}

void clearModelDirty(const SpeakersModeModel& system)
{
    // A system without an application context has no dirty flag to clear.
    if (ApplicationContext* state = system.context()) {
        state->clearModelDirty();
    }
}

} // namespace

FileService::FileService(SpeakersModeModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_venueNames(new VenueNameListModel(this))
{
    // Deletions asked for in the name list are carried out here, after which the list is filled
    // again from the folder.
    connect(m_venueNames, &VenueNameListModel::deleteRequested, this, &FileService::removeFiles);
    emit fileNameChanged();
    refreshSavedVenueNames();
}

QString FileService::fileName() const
{
    return m_fileName.isEmpty() ? _defaultFilePrefix : m_fileName;
}

void FileService::setFileName(const QString& name)
{
    // Empty and unchanged names are turned away first and silently; only a name that is not plain
    // produces a status message. A name already on disk under either path rule is refused without
    // a message.
    if (name.isEmpty() || name == m_fileName || !checkPlainName(name) || isTakenName(name)) {
        return;
    }
    m_fileName = name;
    emit fileNameChanged();
}

// Replaces whatever follows the last dot: "Hall.js" stays "Hall.js", while "Club 1.5" becomes
// "Club 1.js".
QString FileService::fullFileName(const QString& name) const
{
    QString path = OpenVenueFilesDirectory().filePath(name);
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty()) {
        path.chop(suffix.size() + 1);
    }
    return path + _fileSuffix;
}

// Appends the suffix and leaves dots in the name alone: "Club 1.5" becomes "Club 1.5.js".
QString FileService::baseFileName(const QString& name) const
{
    return OpenVenueFilesDirectory().filePath(name + _fileSuffix);
}

// Prefers the file that matches the name exactly and falls back to the stripped form, so "Hall.js"
// finds the file of the venue "Hall". The returned path need not exist.
QString FileService::existingFileName(const QString& name) const
{
    const QString path = baseFileName(name);
    return QFileInfo::exists(path) ? path : fullFileName(name);
}

bool FileService::isTakenName(const QString& name) const
{
    return QFileInfo::exists(baseFileName(name)) || QFileInfo::exists(fullFileName(name));
}

void FileService::takeFileName(const QString& path)
{
    // Only the last suffix is removed, so "Club 1.5.js" gives back the name "Club 1.5".
    m_fileName = QFileInfo(path).completeBaseName();
    emit fileNameChanged();
}

QString FileService::getAvailableShowName() const
{
    return getUniqueName(_defaultFilePrefix, 0);
}

// With number 0 the bare name is tried first, then "name 1", "name 2" and so on. With a higher
// number the search starts at that number: for "Hall" and 3, with "Hall 3" on disk, the result is
// "Hall 4".
QString FileService::getUniqueName(const QString& name, int number) const
{
    if (number == 0) {
        if (!QFileInfo::exists(baseFileName(name))) {
            return name;
        }
        number = 1;
    }
    for (int value = number; value <= LastNumber; ++value) {
        const QString candidate = name + QLatin1Char(' ') + QString::number(value);
        if (!QFileInfo::exists(baseFileName(candidate))) {
            return candidate;
        }
    }
    return name + QLatin1Char(' ') + QString::number(LastNumber + 1);
}

// Splits off a trailing number: "New Show 3" gives "New Show" and 3. "Hall" and "Main Hall" come
// back whole with 0, since a single word or a last word that is no number has nothing to split.
QString FileService::splitNameIntoParts(const QString& name, int* number)
{
    *number = 0;
    // Empty parts are skipped, so when a number is split off, repeated spaces in the rest shrink
    // to one.
    QStringList parts = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2) {
        return name;
    }
    bool isNumber = false;
    const int value = parts.last().toInt(&isNumber, 10);
    if (!isNumber) {
        return name;
    }
    *number = value;
    parts.removeLast();
    return parts.join(QLatin1Char(' '));
}

// A name must stay inside the venue folder once joined to it, so absolute paths and any ".." are
// refused. This also refuses harmless looking names such as "Hall..2".
bool FileService::isPlainName(const QString& name)
{
    // A name of spaces only is a blank name, not one to keep a venue under.
    return SafeFileName::isSafe(name) && !name.trimmed().isEmpty() && !QDir::isAbsolutePath(name) &&
           !name.contains(QLatin1String(".."));
}

// The same test as isPlainName(), with a status message for the user on refusal.
bool FileService::checkPlainName(const QString& name)
{
    if (isPlainName(name)) {
        return true;
    }
    emit NotifyStatusMessage(QStringLiteral("Not a plain venue name: \"%1\"").arg(name));
    return false;
}

// Without a context there is no dirty flag to ask, and the answer is no. An empty layout never
// counts as unsaved.
bool FileService::hasUnsavedVenue() const
{
    const ApplicationContext* state = m_model.context();
    return m_model.venueSpeakers()->count() > 0 && state && state->modelDirty();
}

void FileService::save()
{
    if (!hasUnsavedVenue()) {
        return;
    }
    // A venue that was never named gets the first free default name; a named one goes back to its
    // own file.
    const QString name = m_fileName.isEmpty() ? getUniqueName(_defaultFilePrefix, 0) : m_fileName;
    const QString path = baseFileName(name);
    saveTo(path);
    takeFileName(path);
}

void FileService::saveVenue(const QString& name)
{
    if (!checkPlainName(name)) {
        return;
    }
    // The current name maps straight to its own file even before that file exists; the fallback
    // would cut "Club 1.5" down to "Club 1.js". Another name may point to a file that is already
    // there.
    const QString path = name == m_fileName ? baseFileName(name) : existingFileName(name);
    saveTo(path);
    takeFileName(path);
}

// Stores the work beside existing files instead of over them, and leaves the current name as it
// is. With "Hall 2" current and on disk, the copy goes to "Hall 3" if that is free.
void FileService::saveUnique()
{
    if (!hasUnsavedVenue()) {
        return;
    }
    int number = 0;
    const QString base = m_fileName.isEmpty() ? _defaultFilePrefix : splitNameIntoParts(m_fileName, &number);
    saveTo(baseFileName(getUniqueName(base, number)));
}

bool FileService::saveTo(const QString& path)
{
    const QVariant document = m_model.serialize();
    if (document.toMap().value(QStringLiteral("Speakers")).toList().isEmpty() && QFileInfo::exists(path)) {
        // An empty layout is no venue: the saved one stays.
        return false;
    }
    QString error;
    if (!VenueDocument::write(path, document, &error)) {
        emit NotifyStatusMessage(QStringLiteral("Could not open for writing: ") + path);
        return false;
    }
    // Cleared only after a successful write, so a failed save leaves the venue marked as unsaved.
    clearModelDirty(m_model);
    refreshSavedVenueNames();
    return true;
}

void FileService::readVenue(const QString& newFileName)
{
    if (!checkPlainName(newFileName)) {
        return;
    }
    const QString path = existingFileName(newFileName);
    // A venue file is the user's: it may be a link to one kept elsewhere.
    const VenueDocument::Read read = VenueDocument::read(path, Ombrel::PlainFileReader::Links::Follow);
    // A file that is there but cannot be used keeps its bytes: the current name stays away
    // from it, so the next save goes elsewhere.
    switch (read.status) {
    case VenueDocument::Read::Missing:
        // The name is kept although there is no file, so the next save creates it under that name.
        takeFileName(path);
        emit NotifyStatusMessage(QStringLiteral("Could not open ") + path);
        return;
    case VenueDocument::Read::Unreadable:
        qCWarning(lcVenue).noquote() << QStringLiteral("Could not open %1: %2").arg(path, read.error);
        emit NotifyStatusMessage(QStringLiteral("Could not open ") + path);
        return;
    case VenueDocument::Read::Empty:
        takeFileName(path);
        return;
    case VenueDocument::Read::Invalid:
        emit NotifyStatusMessage(QStringLiteral("Error parsing venue ") + read.error);
        return;
    case VenueDocument::Read::Ok:
        break;
    }
    // The name is set before the model is filled, so listeners to venueChanged already see the new
    // one.
    takeFileName(path);
    m_model.deserialize(read.document);
    emit venueChanged();
}

void FileService::replaceVenue(const QString& newFileName)
{
    // Checked before anything is cleared, so a refused name leaves the loaded venue untouched.
    if (!checkPlainName(newFileName)) {
        return;
    }
    if (m_model.venueSpeakers()->count() > 0) {
        saveUnique();
        m_model.clearProject();
        // Clearing the project is not an edit to be saved, so the flag is reset before the new
        // venue is read.
        clearModelDirty(m_model);
    }
    readVenue(newFileName);
}

void FileService::newVenue()
{
    // Must run before the name and the project are cleared, as it builds the file name from the
    // one and the content from the other.
    saveUnique();
    m_model.clearProject();
    m_fileName.clear();
    emit fileNameChanged();
    clearModelDirty(m_model);
}

void FileService::refreshSavedVenueNames()
{
    const QStringList entries = OpenVenueFilesDirectory().entryList({QStringLiteral("*") + _fileSuffix},
                                                                    QDir::AllEntries | QDir::NoDotAndDotDot,
                                                                    QDir::Name | QDir::LocaleAware);
    m_savedNames.clear();
    for (const QString& entry : entries) {
        // The last occurrence is cut, so "Hall.js.js" is listed as "Hall.js".
        const int suffix = entry.lastIndexOf(_fileSuffix);
        m_savedNames.append(suffix >= 0 ? entry.left(suffix) : entry);
    }
    m_venueNames->setStringList(m_savedNames);
    emit savedVenueNamesChanged();
}

void FileService::removeFiles(const QStringList& fileNames)
{
    for (const QString& name : fileNames) {
        if (checkPlainName(name)) {
            QFile::remove(existingFileName(name));
        }
    }
    // Refreshed once after the loop, also when some names were refused or could not be removed, so
    // the list shows what is really on disk.
    refreshSavedVenueNames();
}

bool FileService::isAvailableName(const QString& showName) const
{
    // The venue's own name is available to it although its file exists.
    if (showName == m_fileName) {
        return true;
    }
    return isPlainName(showName) && !isTakenName(showName);
}

QString FileService::docsFolder()
{
    // A reference to the cache, so the assignment below fills it and later calls skip the folder
    // creation.
    QString& folder = docsFolderCache();
    if (folder.isEmpty()) {
        folder = madeFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                            QStringLiteral("/Tarn"));
    }
    return folder;
}

QString FileService::appDataFolder()
{
    QString& folder = appDataFolderCache();
    if (folder.isEmpty()) {
        folder = madeFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }
    return folder;
}

QDir FileService::OpenVenueFilesDirectory()
{
    return QDir(docsFolder());
}

void FileService::setDocsFolder(const QString& path)
{
    // An empty path empties the cache, and the next docsFolder() call works out the standard
    // location again.
    docsFolderCache() = path.isEmpty() ? QString() : madeFolder(path);
}

void FileService::setAppDataFolder(const QString& path)
{
    appDataFolderCache() = path.isEmpty() ? QString() : madeFolder(path);
}

} // namespace Nestra
