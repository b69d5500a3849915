#pragma once

#include "QmlEnums.h"

#include <QObject>

namespace Nestra {

class EqModel;
class GroupDelayModel;
class GroupModel;
class SpeakerListModel;
class TraveskInformation;

// The loudspeaker system: products, the venue's and the found loudspeakers, and the four
// group models of the left and right mains and subwoofers.
class SpeakersModeModel : public QObject
{
    Q_OBJECT

public:
    explicit SpeakersModeModel(TraveskInformation* information = nullptr, QObject* parent = nullptr);
    ~SpeakersModeModel() override;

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

    // Selects a group type (0 selects none).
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
    TraveskInformation* m_information;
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
