#pragma once

#include "sarn/laws/ControlLaw.h"
#include "sarn/laws/StepPoint.h"

#include <vector>

namespace Sarn {

// A validator that snaps the law value of a VomoMcControlLaw to a grid: without step points to
// multiples of step; with them, band by band to multiples of each band's step, values below the
// first threshold to it, values above the last band to the last threshold, and values around a
// midpoint row to the nearer of the thresholds beside it (below the midpoint to the lower one).
// On a law of any other class it changes nothing.
template <typename T>
class SnapDisplayUnits : public ControlLaw<T>::Validator
{
public:
    // Multiples of step.
    explicit SnapDisplayUnits(double step);
    // Snapping by a step table, usually the law's own; the table must outlive the validator.
    SnapDisplayUnits(double step, const std::vector<StepPoint>& stepPoints);

    bool validate(const ControlLaw<T>& law, const T& min, const T& max, bool useMinOut, bool useMaxOut,
                  T& value) const override;

    // The empty table of a validator that snaps to multiples of its step.
    static const std::vector<StepPoint>& defaultStepPoints();

private:
    double snap(double lawValue) const;

    double m_step;
    const std::vector<StepPoint>* m_stepPoints;
};

extern template class SnapDisplayUnits<float>;

} // namespace Sarn
