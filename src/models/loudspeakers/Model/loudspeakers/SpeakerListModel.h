#pragma once

#include "Model/loudspeakers/SpeakerModel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QUuid>

#include <cstdint>

namespace Sarn {
class Device;
}

namespace Nestra {

// An ordered list of loudspeakers for the screens and the loudspeaker system: the products on
// offer, the loudspeakers found on the network, those of the loaded venue, the firmware-update
// list, or the members of one layout position. The list holds its loudspeakers but owns none;
// only deleteAll asks them to remove themselves.
class SpeakerListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The roles of a row. The numbers are fixed: the screens and the firmware page use them.
    enum Roles
    {
        NameRole = Qt::UserRole + 1, // 257
        TypeRole,
        WidthRole,
        HeightRole,
        GroupRole,
        ModelRole,
        UsedRole,
        LocateOnRole,
        ImageOffRole,
        ImageHeightRole,
        ImageWidthRole,
        FwStoredVersionRole,
        IpAddressRole,
        FwCloudVersionRole,
        FirmwareStatusRole,
        UpdateCheckedRole,
        ProgressRole,
        FwCloudVersionColorRole // 274
    };
    Q_ENUM(Roles)

    explicit SpeakerListModel(QObject* parent = nullptr);
    ~SpeakerListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The value of a role for the loudspeaker of a row; invalid outside the list or the roles.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only "spkUpdateChecked" is written; true for every row inside the list whatever the role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Takes count loudspeakers out at row (neither deleted nor disconnected); false, with no
    // change, for a range that is not inside the list.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_speakers.size(); }
    const QList<SpeakerModel*>& speakers() const { return m_speakers; }
    bool contains(SpeakerModel* speaker) const { return m_speakers.contains(speaker); }

    // The first loudspeaker with that network key; a null key finds nothing.
    SpeakerModel* findKey(const QUuid& key) const;
    // The first loudspeaker whose own id is id.
    SpeakerModel* findId(const QUuid& id) const;
    // The ids of the loudspeakers, in list order.
    QList<QUuid> idsOfDevices() const;
    // old's row gets replacement; nothing when old is not listed.
    void replace(SpeakerModel* old, SpeakerModel* replacement);
    // Empties the list, then asks every former entry to remove itself from the system.
    void deleteAll();
    // Drops every entry without announcing rows (for a model reset by the owner).
    void clear();

public slots:
    int numDevicesOfModel(const QString& model) const;
    int numDevicesOfType(Nestra::SpeakerModel::DeviceType type) const;
    Nestra::SpeakerModel* findId(const QString& str) const;
    // The first loudspeaker bound to the device; null finds the first one without a device.
    Nestra::SpeakerModel* findDevice(Sarn::Device* device) const;
    // The first loudspeaker bound to a device with that id.
    Nestra::SpeakerModel* findDeviceId(std::uint32_t deviceId) const;
    // The first loudspeaker whose I/O-device id is id.
    Nestra::SpeakerModel* findIoNexaId(const QString& id) const;
    // Appends a loudspeaker that is not listed yet.
    void add(Nestra::SpeakerModel* pmodel);
    // Inserts at targSlot, or at the end when targSlot is outside the list (no duplicate check).
    void insert(int targSlot, Nestra::SpeakerModel* pmodel);
    // Inserts before the first loudspeaker whose name is greater (plain text order).
    void insertSorted(Nestra::SpeakerModel* pmodel);
    Nestra::SpeakerModel* deviceAt(int index) const;
    void replace(int index, Nestra::SpeakerModel* pmodel);
    // Moves a listed loudspeaker to targSlot (the last row beyond the end); an unlisted one is
    // inserted there. A negative targSlot does nothing.
    void move(Nestra::SpeakerModel* pmodel, int targSlot);
    void remove(Nestra::SpeakerModel* pmodel);
    int indexOfItem(Nestra::SpeakerModel* devModel) const;
    // The id of the loudspeaker at index as braced text; empty outside the list.
    QString getIdString(int index) const;
    // Announces every role of the loudspeaker's row as changed.
    void inGroupValChanged(Nestra::SpeakerModel* dev);
    QList<Sarn::Device*> getDevices() const;
    // Announces the whole list as new, so that views build every row again.
    void refreshListView();
    void onProgressChanged(Nestra::SpeakerModel* sender);
    void onSpeakerFirmwareStatusChanged(Nestra::SpeakerModel* sender);

signals:
    // A loudspeaker's name changed.
    void NotifyModelChanged();
    // Membership or order changed.
    void NotifyListChanged();
    void countChanged();
    void countOnlineChanged();

private:
    // Connects what a listed loudspeaker announces to its row.
    void follow(SpeakerModel* pmodel);
    // A listed loudspeaker's deviceStatus changed: its picture changes.
    void pictureChanged();
    // Drops every row of a loudspeaker that is being destroyed.
    void dropDestroyed(Nestra::SpeakerModel* speaker);
    void emitMembershipChanged();
    void announceRole(SpeakerModel* speaker, int role);

    QList<SpeakerModel*> m_speakers;
};

} // namespace Nestra
