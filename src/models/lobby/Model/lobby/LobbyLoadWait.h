#pragma once

#include <QVector>

namespace Nestra {

// A Load made with no mixer connected that waits for the offline simulation to run the system's
// mixer model: the row to load and the models asked for. The list asks the simulation for the
// model and loads the row once the model is announced; no system is current meanwhile. A Load
// made while a switch is on its way asks again: the models asked for are kept in order, only the
// announcement of the last one ends the wait, and the row is the last Load's. A mixer taking the
// link, or a system made current otherwise, ends it as well.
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

    // A Load of row waits for the simulation of model.
    void ask(int model, int row);
    // Another Load of the model asked for last: its row is loaded instead.
    void retarget(int row) { m_row = row; }
    // On Arrived, row is the row to load.
    Announced announced(int model, int& row);
    void end();

private:
    State m_state = State::None;
    // While waiting: the models asked for and not yet announced, oldest first.
    QVector<int> m_asked;
    int m_row = -1;
};

} // namespace Nestra
