#pragma once

#include <QObject>

namespace Nestra {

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

public slots:
    void recheckAutomatch();
    void updateFromIoNexa();
    void toggleAllDeviceSubscriptions();
    void stopDiags();

signals:
    void changedList();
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
};

} // namespace Nestra
