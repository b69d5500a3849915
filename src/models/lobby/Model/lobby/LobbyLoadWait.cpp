#include "Model/lobby/LobbyLoadWait.h"

#include <algorithm>

namespace Nestra {

bool LobbyLoadWait::lastAsked(int model) const
{
    return waiting() && m_asked.constLast() == model;
}

bool LobbyLoadWait::onlyFor(int model) const
{
    return std::all_of(m_asked.cbegin(), m_asked.cend(), [model](int asked) { return asked == model; });
}

void LobbyLoadWait::ask(int model, int row)
{
    m_asked.append(model);
    m_row = row;
    m_state = State::Simulation;
}

LobbyLoadWait::Announced LobbyLoadWait::announced(int model, int& row)
{
    const int at = m_asked.indexOf(model);
    if (!waiting() || at < 0) {
        return Announced::Unasked;
    }
    m_asked.remove(0, at + 1);
    if (!m_asked.isEmpty()) {
        return Announced::Passing;
    }
    m_state = State::None;
    row = m_row;
    return Announced::Arrived;
}

void LobbyLoadWait::end()
{
    m_asked.clear();
    m_state = State::None;
}

} // namespace Nestra
