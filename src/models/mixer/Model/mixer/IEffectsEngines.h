#pragma once

#include <QByteArray>

namespace Nestra {

class EffectsState;
class FxModel;
class IMixerLink;

// What the engine models, the effects returns and their presets reach of the mixer's effects
// engines: the effects state they show and load into, the engine model of a slot, and the
// mixer link.
class IEffectsEngines
{
public:
    virtual ~IEffectsEngines() = default;

    virtual EffectsState& state() const = 0;
    // The engine model of slot 0-3, or null.
    virtual FxModel* engine(int slot) const = 0;
    virtual IMixerLink* link() const = 0;
    // Neither a mixer nor a simulation of one answers preset requests.
    virtual bool nothingAnswers() const = 0;
    // Hands one command line to the mixer link. Every line that sets an engine's parameter
    // goes this way: its echo is known for one when it comes back.
    virtual void sendToMixer(const QByteArray& command) = 0;
};

} // namespace Nestra
