#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Nestra {

class SpeakersModeModel;
class VenueNameListModel;

// Stores and loads the venue files: the loudspeaker layout with its settings as one JSON
// document per venue, "<name>.js" in the venue folder. It owns the venue names (folder, suffix,
// default name, unique numbering), the name of the current venue and the list of saved venues,
// and wraps the system model's venue document with file handling and messages for the user.
//
// Venue names are plain names: one with a folder in it (an absolute path, "/", "\" or "..") is
// refused with a message naming it, and nothing is written, read or removed for it. Files are
// replaced atomically: a failed write leaves the previous file as it was, and an empty venue
// never replaces a saved one.
class FileService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(Nestra::VenueNameListModel* savedVenueNames READ savedVenueNames NOTIFY savedVenueNamesChanged)

public:
    // Venue files larger than this are refused rather than read into memory.
    static constexpr qint64 MaxVenueFileSize = 16 * 1024 * 1024;

    static const QString _fileSuffix;        // ".js"
    static const QString _defaultFilePrefix; // "New Show"
    static const QString _currentVersion;    // "1.0", the venue document's "FileVersion"

    // Lists the venue folder (making it when missing).
    explicit FileService(SpeakersModeModel& model, QObject* parent = nullptr);

    // The current venue's name without folder and suffix, or "New Show" while there is none.
    QString fileName() const;
    // Takes a new venue name; an empty name, the current one or the name of an existing venue
    // file is refused silently, a name that is not plain with a message.
    void setFileName(const QString& name);
    VenueNameListModel* savedVenueNames() const { return m_venueNames; }
    const QStringList& savedNames() const { return m_savedNames; }

    // The venue file of a name: in the venue folder (an absolute name stays absolute), the part
    // after the name's last "." replaced by ".js" ("Stage 2.5" gives "Stage 2.js").
    QString fullFileName(const QString& name) const;
    // The venue file of a base name, a name that already is a file name without ".js" (the
    // current venue's name, the names of the saved-venue list): "<name>.js" in the venue folder,
    // nothing cut ("A.B.C" gives "A.B.C.js").
    QString baseFileName(const QString& name) const;
    // The file an existing venue name refers to: "<name>.js" when that file exists (a name from
    // the saved-venue list), otherwise fullFileName(name).
    QString existingFileName(const QString& name) const;
    // "New Show", or the first of "New Show 1", "New Show 2" ... that has no file.
    QString getAvailableShowName() const;
    // name when number is 0 and no such file exists; otherwise the first of "name number",
    // "name number+1" ... up to 9999 without a file; "name 10000" past that. The name and its
    // numbered forms are base names: "<candidate>.js" is the file looked for.
    QString getUniqueName(const QString& name, int number) const;
    // Splits a trailing integer off a name: "My  Gig 3" gives "My Gig" and 3; a name without one
    // comes back unchanged with 0.
    static QString splitNameIntoParts(const QString& name, int* number);
    // Writes the current venue as the named venue file; the name becomes the current one (also
    // when the write fails). The current name and the name of an existing "<name>.js" are base
    // names; any other name is mapped through fullFileName.
    void saveVenue(const QString& name);
    // Keeps the current venue under a fresh numbered name before it is replaced, when it has
    // loudspeakers and unsaved changes. The current name stays.
    void saveUnique();

    // Whether a name is a plain venue name: not empty or spaces only, no folder part ("/", "\",
    // an absolute path, ".."), nothing a file name cannot hold.
    static bool isPlainName(const QString& name);

    // The venue folder: "Tarn" in the user's documents, made when missing.
    static QString docsFolder();
    // The application's data folder, made when missing.
    static QString appDataFolder();
    // A directory object on the venue folder.
    static QDir OpenVenueFilesDirectory();
    // Moves the two folders elsewhere (made when missing); tests keep their files apart so.
    static void setDocsFolder(const QString& path);
    static void setAppDataFolder(const QString& path);

public slots:
    // Loads the named venue file (existingFileName) into the system model. Its name becomes the
    // current one when it was read, is missing or is empty; a file that exists but cannot be
    // read or parsed leaves the current name as it was, so that no save replaces it.
    void readVenue(const QString& newFileName);
    // Keeps the current venue (saveUnique), clears the layout, then loads the named venue.
    void replaceVenue(const QString& newFileName);
    // Writes the current venue under its name ("New Show" ... when it has none), when it has
    // loudspeakers and unsaved changes.
    void save();
    // Keeps the current venue (saveUnique) and starts an empty one without a name.
    void newVenue();
    // Lists the venue folder again.
    void refreshSavedVenueNames();
    // Deletes the venue files of those names (missing ones are skipped) and lists the folder
    // again.
    void removeFiles(const QStringList& fileNames);
    // Whether a name may be used for the current venue: its own name, or one without a file.
    bool isAvailableName(const QString& showName) const;

signals:
    void fileNameChanged();
    // A problem to tell the user about.
    void NotifyStatusMessage(const QString& message);
    void savedVenueNamesChanged();
    // A venue file was read and applied.
    void venueChanged();
    void selectedFilesChanged();

private:
    // Writes the system model's venue document to the file, replacing it atomically; true when
    // the file now holds the document.
    bool saveTo(const QString& path);
    // False, with a message naming it, for a name that is not plain.
    bool checkPlainName(const QString& name);
    // Whether a name is taken by a venue file, as a base name or through fullFileName.
    bool isTakenName(const QString& name) const;
    void takeFileName(const QString& path);
    bool hasUnsavedVenue() const;

    SpeakersModeModel& m_model;
    QString m_fileName;
    QStringList m_savedNames;
    VenueNameListModel* m_venueNames;
};

} // namespace Nestra
