/*
 * Creates one system's six groups, each handed the system model alone; Groups itself has no
 * QObject parent, so its holder must delete it.
 */
#include "Model/loudspeakers/Groups.h"

#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"

namespace Nestra {

Groups::Groups(SpeakersModeModel* system)
    : QObject(nullptr)
    , m_system(new GroupModel(system))
    , m_mainsLeft(new GroupModel(system))
    , m_mainsRight(new GroupModel(system))
    , m_subsLeft(new GroupModel(system))
    , m_subsRight(new GroupModel(system))
    , m_monitors(new GroupModel(system))
{}

} // namespace Nestra
