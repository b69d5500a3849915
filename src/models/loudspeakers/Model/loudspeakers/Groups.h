#pragma once

#include "Model/loudspeakers/GroupModel.h"

#include <QObject>

namespace Nestra {

class SpeakersModeModel;

// Six group models of one loudspeaker system, built in the order system, left and right mains,
// left and right subwoofers, monitors; their positions, capacities and links are left to the
// owner.
class Groups : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        Nestra::GroupModel* mainsLeftGroupModel READ mainsLeftGroupModel NOTIFY mainsLeftGrpModelChanged)
    Q_PROPERTY(
        Nestra::GroupModel* mainsRightGroupModel READ mainsRightGroupModel NOTIFY mainsRightGrpModelChanged)
    Q_PROPERTY(Nestra::GroupModel* subsLeftGroupModel READ subsLeftGroupModel NOTIFY subsLeftGrpModelChanged)
    Q_PROPERTY(
        Nestra::GroupModel* subsRightGroupModel READ subsRightGroupModel NOTIFY subsRightGrpModelChanged)
    Q_PROPERTY(Nestra::GroupModel* monsGroupModel READ monsGroupModel NOTIFY monsGrpModelChanged)

public:
    // The groups are children of the system model, which owns them.
    explicit Groups(SpeakersModeModel* system);

    Q_INVOKABLE Nestra::GroupModel* systemGroupModel() const { return m_system; }
    Q_INVOKABLE Nestra::GroupModel* mainsLeftGroupModel() const { return m_mainsLeft; }
    Q_INVOKABLE Nestra::GroupModel* mainsRightGroupModel() const { return m_mainsRight; }
    Q_INVOKABLE Nestra::GroupModel* subsLeftGroupModel() const { return m_subsLeft; }
    Q_INVOKABLE Nestra::GroupModel* subsRightGroupModel() const { return m_subsRight; }
    Q_INVOKABLE Nestra::GroupModel* monsGroupModel() const { return m_monitors; }

signals:
    void mainsLeftGrpModelChanged();
    void mainsRightGrpModelChanged();
    void subsLeftGrpModelChanged();
    void subsRightGrpModelChanged();
    void monsGrpModelChanged();

private:
    GroupModel* m_system;
    GroupModel* m_mainsLeft;
    GroupModel* m_mainsRight;
    GroupModel* m_subsLeft;
    GroupModel* m_subsRight;
    GroupModel* m_monitors;
};

} // namespace Nestra
