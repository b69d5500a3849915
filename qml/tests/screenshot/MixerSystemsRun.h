#pragma once

#include "AppDriver.h"
#include "FakeMixer.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/MixerModel.h"

#include <QQuickWindow>

// A whole-application run that drives the mixer model and the saved systems of the scene against
// the fake mixer.
class MixerSystemsRun : public AppDriver
{
public:
    MixerSystemsRun(QQuickWindow* window, const char* run, Nestra::MixerModel* model,
                    Nestra::LobbySystemListModel* systems, FakeMixer& fake)
        : AppDriver(window, run)
        , m_model(model)
        , m_systems(systems)
        , m_fake(fake)
    {}

protected:
    Nestra::MixerModel* m_model;
    Nestra::LobbySystemListModel* m_systems;
    FakeMixer& m_fake;
};
