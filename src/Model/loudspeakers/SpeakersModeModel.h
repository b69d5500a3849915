#pragma once

#include "Model/Singleton.h"
#include "QmlEnums.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <string>

#include <boost/uuid/uuid.hpp>

namespace Sarn {
class Device;
}

namespace Nestra {

class EqModel;
class GroupDelayModel;
class GroupModel;
class SpeakerListModel;
class SpeakerModel;
class TraveskInformation;

// The loudspeaker system: products, the venue's and the found loudspeakers, and the four
// group models of the left and right mains and subwoofers.
class SpeakersModeModel : public QObject, public Singleton<SpeakersModeModel>
{
    Q_OBJECT

public:
    explicit SpeakersModeModel(TraveskInformation* information = nullptr, QObject* parent = nullptr);
    ~SpeakersModeModel() override;

    // The one loudspeaker system model of the process: instance() is null before it exists,
    // getInstance() throws then.
    using Singleton<SpeakersModeModel>::instance;

    // The system information the loudspeakers' devices are built from; may be null.
    TraveskInformation* information() const { return m_information; }

    // Whether the user is building the layout (true from the start) rather than running the show.
    bool editSpeakers() const { return m_editSpeakers; }
    void setEditSpeakers(bool editing) { m_editSpeakers = editing; }
    // Whether a change of the state variable at the console path may go to the loudspeakers
    // now: any non-empty path outside editing, only I/O-device and locate-sweep paths ("IoNexa",
    // "LocateSweep") while the layout is being edited.
    bool canSendSV(const std::string& path) const;

    // A loudspeaker not seen before was found: a new loudspeaker model of that model name (null
    // gives "Unnamed") and key, bound to the device, named after the device (or numbered when
    // the device has no name) and entered in the found list. While the layout is being built
    // the loudspeaker is asked for all its values (a "Sync" without text). Returns the new model.
    SpeakerModel* onDeviceCreated(Sarn::Device* device, const char* model, const boost::uuids::uuid* key);
    // A matched loudspeaker of the venue came back with a new device: bound to it and found.
    Q_INVOKABLE void refoundSpeaker(Nestra::SpeakerModel* speaker, Sarn::Device* device);
    // The connection to a found loudspeaker was lost: it leaves the found list and lets go of
    // its device, which goes with the connection. A loudspeaker of the venue stays there,
    // offline; any other one is deleted. Nothing for a loudspeaker that is not found.
    void deviceWentOffline(Nestra::SpeakerModel* speaker);
    // name when n is 0, else name, "(", n + 1 and ")": TarnF1(2) for the second TarnF1.
    static QString numberedName(const QString& name, int n);
    // The uuid of a connection as a loudspeaker's key.
    static QUuid keyOf(const boost::uuids::uuid& uuid);

    SpeakerListModel* products() const { return m_products; }
    SpeakerListModel* venueSpeakers() const { return m_venueSpeakers; }
    SpeakerListModel* foundSpeakers() const { return m_foundSpeakers; }
    GroupModel* mainsLeftGroup() const { return m_mainsLeft; }
    GroupModel* mainsRightGroup() const { return m_mainsRight; }
    GroupModel* subsLeftGroup() const { return m_subsLeft; }
    GroupModel* subsRightGroup() const { return m_subsRight; }

    QmlEnums::GroupTypes selectedGroupType() const { return m_selectedGroupType; }
    // The delay models of the mains pair and of the subwoofer pair.
    GroupDelayModel* mainsDelayModel() const { return m_mainsDelay; }
    GroupDelayModel* subsDelayModel() const { return m_subsDelay; }
    // The equaliser shown for the current loudspeaker selection, or null.
    EqModel* eqModel() const;

    // The group of the selected type: a main or subwoofer group; the left one, linked to the
    // right one, for the mains pair (15) and the subwoofer pair (16); null for any other type.
    GroupModel* getSelectedGroup() const;
    // The controlling loudspeaker of the selected pair (types 15 and 16), or null.
    SpeakerModel* controllingSpeaker() const;
    // The delay model of a type: the mains' for the mains (2, 3, 15), the subwoofers' for the
    // subwoofers (4, 5, 16); null for any other type.
    GroupDelayModel* delayModelOf(QmlEnums::GroupTypes type) const;

    // Selects a group type (0 selects none). The delay model of the new type then relays the
    // delay changes of the group's controlling loudspeaker.
    Q_INVOKABLE void setSelectedGroupType(int type);
    // Selects no loudspeaker.
    Q_INVOKABLE void unselectSpeaker();

public slots:
    void recheckAutomatch();
    void updateFromIoNexa();
    void toggleAllDeviceSubscriptions();
    void stopDiags();

signals:
    void changedList();
    // A loudspeaker's I/O-device values assign it to an output port (0 main left, 1 main
    // right, 2 to 9 aux outputs 1 to 8): status true, its name, picture and UID text.
    void ioNexaSpeakerValueChanged(const QString& speakerName, bool status, int auxPort, const QString& img,
                                   const QString& speakerUID);
    // A loudspeaker left its group: status false, auxPort the port it was assigned to.
    void removeDeviceFromDeviceView(const QString& speakerName, bool status, int auxPort, const QString& img,
                                    const QString& speakerUID);
    void selectedGroupChanged();
    void eqModelChanged();

private:
    GroupModel* groupOf(QmlEnums::GroupTypes type) const;
    // Connects (or disconnects) the delay signals of the type's controlling loudspeaker to the
    // type's delay model.
    void relayDelay(QmlEnums::GroupTypes type, bool on);

    TraveskInformation* m_information;
    bool m_editSpeakers = true;
    SpeakerListModel* m_products;
    SpeakerListModel* m_venueSpeakers;
    SpeakerListModel* m_foundSpeakers;
    GroupModel* m_mainsLeft;
    GroupModel* m_mainsRight;
    GroupModel* m_subsLeft;
    GroupModel* m_subsRight;
    QmlEnums::GroupTypes m_selectedGroupType = QmlEnums::None;
    GroupDelayModel* m_subsDelay;
    GroupDelayModel* m_mainsDelay;
};

} // namespace Nestra
