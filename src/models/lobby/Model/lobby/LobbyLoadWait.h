#pragma once

#include <QVector>

namespace Nestra {

// A Load made with no mixer connected that waits for the offline simulation to run the system's
// mixer model. The list asks the simulation for the model and loads the row it remembered for
// that model once the model is announced. A Load made while a switch is on its way asks again:
// the models asked for are kept in order, and only the announcement of the last one ends the
// wait. A mixer taking the link, or a system made current otherwise, ends it as well.
class LobbyLoadWait
{
public:
    enum class State
    {
        None,       // no Load waits
        Simulation, // a Load waits for the simulation of the last model asked for
    };

    // What an announced model means for the wait.
    enum class Announced
    {
        Unasked, // not asked for here: nothing loads meanwhile
        Passing, // asked for before the last one, which is still to come
        Arrived, // the last one asked for: the wait is over and its Load goes on
    };

    bool waiting() const { return m_state == State::Simulation; }
    // Whether a Load of this model waits for a switch to it already under way.
    bool lastAsked(int model) const;
    // Whether no model but this one is on its way (true while nothing is).
    bool onlyFor(int model) const;

    void ask(int model);
    Announced announced(int model);
    void end();

private:
    State m_state = State::None;
    // While waiting: the models asked for and not yet announced, oldest first.
    QVector<int> m_asked;
};

} // namespace Nestra
