/*
 * Snaps a value on the law's own scale: validate converts the raw value with toMcUnits, passes it
 * through snap and converts the result back with fromMcUnits. snap either rounds to multiples of
 * one step or walks a table, whose rows must be in ascending threshold order.
 */
#include "sarn/laws/SnapDisplayUnits.h"

#include "sarn/laws/VomoMcControlLaw.h"

namespace Sarn {

template <typename T>
SnapDisplayUnits<T>::SnapDisplayUnits(double step)
    : m_step(step)
    , m_stepPoints(&defaultStepPoints())
{}

template <typename T>
SnapDisplayUnits<T>::SnapDisplayUnits(double step, const std::vector<StepPoint>& stepPoints)
    : m_step(step)
    , m_stepPoints(&stepPoints)
{}

template <typename T>
const std::vector<StepPoint>& SnapDisplayUnits<T>::defaultStepPoints()
{
    static const std::vector<StepPoint> none;
    return none;
}

template <typename T>
bool SnapDisplayUnits<T>::validate(const ControlLaw<T>& law, const T&, const T&, bool, bool, T& value) const
{
    const auto* mcLaw = dynamic_cast<const VomoMcControlLaw<T>*>(&law);
    if (mcLaw == nullptr) {
        return false;
    }
    const T snapped = mcLaw->fromMcUnits(snap(static_cast<double>(mcLaw->toMcUnits(value))));
    const bool changed = detail::valueChanged(value, snapped);
    value = snapped;
    return changed;
}

template <typename T>
double SnapDisplayUnits<T>::snap(double lawValue) const
{
    const std::vector<StepPoint>& rows = *m_stepPoints;
    if (rows.empty()) {
        return Sarn::round(lawValue / m_step) * m_step;
    }
    if (lawValue < rows.front().threshold) {
        return rows.front().threshold;
    }
    double previous = rows.front().threshold;
    bool pastMidpoint = false;
    double midpoint = 0.0;
    for (const StepPoint& row : rows) {
        if (row.midpoint) {
            pastMidpoint = true;
            midpoint = row.threshold;
        } else if (row.threshold <= lawValue) {
            pastMidpoint = false;
            previous = row.threshold;
        } else if (!pastMidpoint) {
            // The row that ends the band supplies the step: between thresholds 0 and 10, with step
            // 5 in the row of 10, 7 becomes 5.
            return Sarn::round(lawValue / row.step) * row.step;
        } else {
            // With thresholds 0 and 10 and a midpoint of 5, 4 gives 0, while 5 itself gives 10.
            return midpoint > lawValue ? previous : row.threshold;
        }
    }
    // Reached when no threshold lies above the value.
    return previous;
}

template class SnapDisplayUnits<float>;

} // namespace Sarn
