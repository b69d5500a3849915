#pragma once

#include "Model/lobby/LobbyLoadWait.h"
#include "Model/lobby/LobbySystemFolders.h"
#include "Model/mixer/SessionEvent.h"
#include "Model/mixer/SessionOpening.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace Nestra {

class LobbySystemDataModel;
class MixerModel;
class MixerSession;
class SpeakersModeModel;

// The saved systems ("My Systems") that the lobby lists, with their index file and folders,
// the current system and its synchronisation with the mixer. Row 0 is the fixed entry
// "Create New System": never stored, without a folder. One per process.
class LobbySystemListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(
        QString lobbySystemDefaultName READ lobbySystemDefaultName NOTIFY lobbySystemDefaultNameChanged)
    Q_PROPERTY(int systemCount READ systemCount WRITE setSystemCount NOTIFY systemCountChanged)
    Q_PROPERTY(Nestra::LobbySystemDataModel* editingLobbySystem READ editingLobbySystem WRITE
                   setEditingLobbySystem NOTIFY editingLobbySystemChanged)
    Q_PROPERTY(Nestra::LobbySystemDataModel* currentLobbySystem READ currentLobbySystem WRITE
                   setCurrentLobbySystemRecord NOTIFY currentLobbySystemChanged)
    Q_PROPERTY(int currentSystemIndex READ currentSystemIndex WRITE setCurrentSystemIndex NOTIFY
                   currentSystemIndexChanged)
    Q_PROPERTY(QString currentSystemName READ currentSystemName WRITE setCurrentSystemName NOTIFY
                   currentSystemNameChanged)
    Q_PROPERTY(QString currentSystemType READ currentSystemType WRITE setCurrentSystemType NOTIFY
                   currentSystemTypeChanged)
    Q_PROPERTY(QString currentVenueType READ currentVenueType WRITE setCurrentVenueType NOTIFY
                   currentVenueTypeChanged)
    Q_PROPERTY(QString currentGenre READ currentGenre WRITE setCurrentGenre NOTIFY currentGenreChanged)
    Q_PROPERTY(int currentSystemTypeIndex READ currentSystemTypeIndex WRITE setCurrentSystemTypeIndex NOTIFY
                   currentSystemTypeIndexChanged)
    Q_PROPERTY(int currentVenueTypeIndex READ currentVenueTypeIndex WRITE setCurrentVenueTypeIndex NOTIFY
                   currentVenueTypeIndexChanged)
    Q_PROPERTY(Nestra::SessionOpenings::SessionOpening syncAction READ syncAction NOTIFY syncActionChanged)
    Q_PROPERTY(QString selectedIpAddress READ selectedIpAddress WRITE setSelectedIpAddress NOTIFY
                   selectedIpAddressChanged)
    Q_PROPERTY(QString selectedRivoModel READ selectedRivoModel WRITE setSelectedRivoModel NOTIFY
                   selectedRivoModelChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    Q_PROPERTY(QString duplicateError READ duplicateError NOTIFY duplicateErrorChanged)
    Q_PROPERTY(QString indexNotice READ indexNotice NOTIFY indexNoticeChanged)
    Q_PROPERTY(QString startRefusal READ startRefusal NOTIFY startRefusalChanged)

public:
    enum LobbySystemRoles
    {
        NameRole = Qt::UserRole + 1,
        DateRole,
        SystemTypeRole,
        SystemTypeIndexRole,
        VenueTypeRole,
        VenueTypeIndexRole,
        GenreRole,
        // True while the system's folder is not on the disk: it cannot be loaded or copied.
        FolderMissingRole
    };
    Q_ENUM(LobbySystemRoles)

    // The one list, created on the first call with these models; `use` says whether this run
    // alone uses the data folder, which the start's clean-up needs to know.
    static LobbySystemListModel* instance(MixerModel* mixerModel, SpeakersModeModel* speakers,
                                          LobbySystemFolders::Use use = LobbySystemFolders::Use::Sole);
    // A list of its own over a data folder (empty: the application's); `instance` is the application's.
    LobbySystemListModel(MixerModel* mixerModel, SpeakersModeModel* speakers, const QString& dataFolder = {},
                         LobbySystemFolders::Use use = LobbySystemFolders::Use::Sole,
                         QObject* parent = nullptr);
    ~LobbySystemListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The first "New System N" that names no listed system and no folder that is there.
    QString lobbySystemDefaultName() const;
    int systemCount() const { return m_systemCount; }
    LobbySystemDataModel* editingLobbySystem() const { return m_editing; }
    LobbySystemDataModel* currentLobbySystem() const { return m_current; }
    int currentSystemIndex() const { return m_currentSystemIndex; }
    QString currentSystemName() const { return m_currentSystemName; }
    QString currentSystemType() const { return m_currentSystemType; }
    QString currentVenueType() const { return m_currentVenueType; }
    QString currentGenre() const { return m_currentGenre; }
    int currentSystemTypeIndex() const { return m_currentSystemTypeIndex; }
    int currentVenueTypeIndex() const { return m_currentVenueTypeIndex; }
    // Read from the session with the mixer, whose change it announces.
    SessionOpening syncAction() const;
    QString selectedIpAddress() const { return m_selectedIpAddress; }
    QString selectedRivoModel() const { return m_selectedRivoModel; }

    // The last current system of each kind (rows; -1 for none).
    int lastSystem() const { return m_lastSystem; }
    int lastSpeakerSystem() const { return m_lastSpeaker; }
    int lastRivoSystem(int rivoModel) const;

    // The systems folder and a system's folder in it; empty for a name that is not a plain file name.
    QString systemsFolder() const;
    QString systemFolder(const QString& systemName) const;
    QString indexFilePath() const;
    // The folder the models use while no system is current.
    QString defaultFolder() const;
    // Why the index file could not be read at start, or which of its entries were left out;
    // empty when it read whole or was not there.
    QString loadError() const { return m_loadError; }
    // What the screens tell the user about the index at start, until acknowledgeIndexNotice:
    // the index could not be read (the file, the reason, where it will be kept) or was missing,
    // and the systems found in their folders without a row, listed again. Empty otherwise.
    // While the index could not be read or was missing, nothing is stored over it until the
    // user was told.
    QString indexNotice() const { return m_indexNotice; }
    // Why the system in use when the application last ended was not taken up at this start, in
    // the words a Load of it says (loadRefusal), until acknowledgeStartRefusal; empty otherwise.
    QString startRefusal() const { return m_startRefusal; }
    // While the index file does not hold the list as shown (its last write failed): what the
    // screens tell the user. The list keeps every change and each later change, and the end of
    // the run, write it whole again; empty once a write succeeded.
    QString saveError() const { return m_saveError; }
    // Why the last duplicateSystem added no copy, naming the system and every file that could
    // not be written; empty after one that added its copy.
    QString duplicateError() const { return m_duplicateError; }

    void setSystemCount(int systemCount);
    void setCurrentSystemIndex(int index);
    void setCurrentSystemName(const QString& name);
    void setCurrentSystemType(const QString& type);
    void setCurrentVenueType(const QString& venueType);
    void setCurrentGenre(const QString& genre);
    void setCurrentSystemTypeIndex(int index);
    void setCurrentVenueTypeIndex(int index);
    void setSelectedIpAddress(const QString& address);
    void setSelectedRivoModel(const QString& model);
    void setCurrentLobbySystemRecord(Nestra::LobbySystemDataModel* record);

public slots:
    QVariant getIndexData(int ind, int role = NameRole) const;
    void setIndexData(int ind, const QVariant& value, int role);
    QString systemPath() const;
    bool lobbySystemExists(const QString& systemName) const;
    // Why a new or renamed system cannot take this name, in the words the screens show ("'x'
    // already exits."); empty when it can. Only a plain folder name that no row has, and whose
    // folder is not there already, passes.
    QString systemNameError(const QString& systemName) const;

    void createNewSystem(const QString& systemName);
    void createNewSystemAndSync(const QString& systemName, const QString& systemType);
    void cancelCreatedSystem();
    void addSystemToExistingList(bool load = false);
    void systemCreated(int ind);
    void removeSystemFromExistingList(int ind);
    void removeSystemFromExistingList(Nestra::LobbySystemDataModel* record);
    void duplicateSystem(int ind);
    void duplicateSystem(int ind, Nestra::LobbySystemDataModel* source);
    Nestra::LobbySystemDataModel* firstEmptySystem(int rivoModel);
    // Why the system of this row cannot be loaded, naming it ("'x' cannot be loaded: its folder
    // … is missing.", "… its file …/ch3 is a named pipe, not a plain file."), or empty. Looks at
    // the disk now; the row's folderMissing follows.
    QString loadRefusal(int ind);

    void setCurrentLobbySystem(Nestra::LobbySystemDataModel* record, bool resetSpeaker = false);
    void setCurrentLobbySystem(int ind);
    void setEditingLobbySystem(Nestra::LobbySystemDataModel* record);
    void setEditingLobbySystem(int ind);
    // My Systems' Load of the system of this row: the mixer is sent it (once it is connected).
    void loadSystem(int ind);
    // The connect wizard's choice for the mixer it connects next: send the current system
    // (Send), take the mixer's settings (Receive) or make a new system of them (New).
    void chooseOpening(Nestra::SessionOpenings::SessionOpening action);

    void onRivoModelChanged(const QString& rivoModel);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onCurrentLobbySystemChanged(Nestra::LobbySystemDataModel* record);
    void onSystemRemoved(Nestra::LobbySystemDataModel* record);
    void onInMixerModeChanged(bool inMixerMode);

    // Writes the index file now (atomically); false, with a warning and saveError, when it could
    // not be written. While the index notice waits for the user, nothing is written (true).
    bool saveIndex();
    // The user has seen the index notice: an index that could not be read is kept under the
    // name the notice gave, and the list is stored.
    void acknowledgeIndexNotice();
    // The screens have put the start's refusal before the user: it is not told again.
    void acknowledgeStartRefusal();
    // The start takes up the mixer named at start-up (its address and model token) as if the user
    // had picked it in the lobby: its system "Mixer <address>" is loaded (made the first time) and
    // the mixer connected. That system, not the last one, is the start's: one that cannot be
    // loaded is told as the start's refusal (startRefusal), and the start takes up no other.
    void takeUpNamedMixer(const QString& address, const QString& model);

signals:
    void lobbySystemDefaultNameChanged(const QString& name);
    void systemCountChanged(int systemCount);
    void editingLobbySystemChanged(Nestra::LobbySystemDataModel* record);
    void currentLobbySystemChanged(Nestra::LobbySystemDataModel* record);
    void currentSystemIndexChanged(int index);
    void currentSystemNameChanged(const QString& name);
    void currentSystemTypeChanged(const QString& type);
    void currentVenueTypeChanged(const QString& venueType);
    void currentGenreChanged(const QString& genre);
    void currentSystemTypeIndexChanged(int index);
    void currentVenueTypeIndexChanged(int index);
    void syncActionChanged(Nestra::SessionOpenings::SessionOpening action);
    void selectedIpAddressChanged(const QString& address);
    void selectedRivoModelChanged(const QString& model);
    void systemRemoved(Nestra::LobbySystemDataModel* record);
    void promptSendReceive();
    void saveErrorChanged();
    void duplicateErrorChanged();
    void indexNoticeChanged();
    void startRefusalChanged();

private:
    void loadIndex();
    // Why the index file could not be read (empty when it read), its top-level object in root;
    // missing: there is no such file.
    QString readIndexFile(QJsonObject* root, bool* missing) const;
    void loadRows(const QJsonObject& root);
    // Lists the folders holding a system's files that no row names; their names.
    QStringList relistUnlistedSystems();
    // The notice for an index that could not be read or was missing, or for systems listed again.
    void noticeIndex(const QString& unreadable, bool missing, const QStringList& relisted);
    // Writes the index; why it could not be written, or empty.
    QString storeIndex();
    void setSaveError(const QString& error);
    void refreshDefaultName();
    // Whether a folder under a name keeps a new system from taking it: anything there but an
    // empty folder (which holds nothing to take over).
    static bool folderBlocks(const QString& folder);
    LobbySystemDataModel* keep(LobbySystemDataModel* record);
    // Has the models write the current system's state; the files they could not write, by path.
    QMap<QString, QString> saveOutgoingSystem();
    void setDuplicateError(const QString& error);
    // Whether the record's folder is on the disk now; FolderMissingRole follows.
    bool folderPresent(LobbySystemDataModel* record);
    QString loadRefusal(LobbySystemDataModel* record);
    QString missingFolderWords(const LobbySystemDataModel* record) const;
    LobbySystemFolders folders() const;
    // Removes what interrupted copies and removals left, and notes the listed systems whose
    // folders are missing.
    void tidyFolders();
    void applyMirrors(LobbySystemDataModel* record);
    void clearMirrors();
    // What the session decided at the end of a mixer's opening: the user is asked, or the
    // system is sent.
    void onAllCommandsReceived();
    void tell(SessionEvent event);
    bool mixerOffline() const;
    bool realMixerConnected() const { return !mixerOffline(); }
    int rowOf(const LobbySystemDataModel* record) const
    {
        return m_rows.indexOf(const_cast<LobbySystemDataModel*>(record));
    }
    LobbySystemDataModel* recordAt(int row) const
    {
        return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
    }
    void moveModelsTo(const QString& folder);
    // Has the offline simulation run this mixer model (0: none) for a Load, which waits for it.
    void simulateFor(int type, int row);
    // The current system, record, chosen while a mixer is connected, is taken up as the session
    // decides: loaded, sent, or started anew.
    void takeUp(LobbySystemDataModel* record, SessionOpening use);
    // The mixer model loads the current system, record; its venue goes on with its first Load.
    void loadMixerSystem(LobbySystemDataModel* record);
    void loadSpeakers();
    // The start could not take up its system: logged, and kept for the screens unless the start
    // told one already.
    void tellStartRefusal(const QString& refused);

    MixerModel* m_mixerModel;
    SpeakersModeModel* m_speakers;
    QString m_dataFolder;
    LobbySystemFolders::Use m_folderUse;
    QList<LobbySystemDataModel*> m_rows;
    QString m_defaultName;
    LobbySystemDataModel* m_editing = nullptr;
    LobbySystemDataModel* m_current = nullptr;
    int m_currentSystemIndex = -1;
    QString m_currentSystemName;
    QString m_currentSystemType;
    QString m_currentVenueType;
    QString m_currentGenre;
    int m_systemCount = 0;
    int m_currentSystemTypeIndex = -1;
    int m_currentVenueTypeIndex = -1;
    int m_lastSystem = -1;
    int m_lastSpeaker = -1;
    int m_lastRivoA = -1;
    int m_lastRivoB = -1;
    int m_lastRivoC = -1;
    // A Load waiting for the offline simulation to run its system's model.
    LobbyLoadWait m_loadWait;
    bool m_activated = false;
    // The start's system was chosen before the first activation (a mixer named at start-up):
    // the activation takes up no other.
    bool m_startChosen = false;
    // A refusal of the start's system was told: the start tells no second one.
    bool m_startRefusalTold = false;
    std::unique_ptr<MixerSession> m_ownSession;
    const MixerSession* m_session;
    QString m_selectedIpAddress;
    QString m_selectedRivoModel;
    QString m_loadError;
    QString m_saveError;
    QString m_duplicateError;
    QString m_indexNotice;
    QString m_startRefusal;
    // The index notice waits for the user: the index is not written before.
    bool m_indexAwaitsNotice = false;
    // Where the index that could not be read goes once the user was told; empty without one.
    QString m_indexAside;
    // The index did not read and could not be set aside: it is never replaced.
    bool m_indexHeld = false;
    // Systems listed again whose files do not tell their mixer model, and the folders holding a
    // system that the start could not list (each with why), for the index notice.
    QStringList m_untoldModels;
    QStringList m_unlistable;
    // Folders of removed systems that go once the stored list no longer names them.
    QStringList m_leaving;
    QList<QPointer<LobbySystemDataModel>> m_records;
    // Listed systems whose folders were found missing.
    QSet<const LobbySystemDataModel*> m_missing;
};

} // namespace Nestra
