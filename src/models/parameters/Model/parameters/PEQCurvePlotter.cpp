/*
 * Keeps one record per equaliser band and draws from it. A device value enters through
 * onValueChanged, is converted to hertz, decibels or Q, and refreshBandPoints then recomputes that
 * band's curve, rebuilds the resultant and emits curvesChanged. Drags go the other way:
 * setControlPoint stores the latest normalised pair, and m_timer or finishDrag emits it, leaving
 * the band records alone. init must run before any curve can appear, since it sets the band count
 * and the axis.
 */
#include "Model/parameters/PEQCurvePlotter.h"

#include <algorithm>
#include <cmath>

namespace {

// The frequency axis: log10(1100) decades from log10(20).
constexpr float Decades = 3.0413923f;
constexpr float LogLow = 1.30103f;
// The same axis in natural logarithms: ln(1100) and ln(20).
constexpr float LnSpan = 7.003065f;
constexpr float LnLow = 2.9957323f;
constexpr float MaxDb = 20.0f;
// The gain a low- or high-pass band carries, so that its curve is drawn (a band at exactly 0 dB
// is flat): the double result of 0.501 * 40 - 20.
constexpr double PassBandGain = 0.03999999999999915;
// Low-pass touch points stay right of about 1 kHz, high-pass ones left of it.
constexpr float PassLimit = 0.5588f;
constexpr float PassNormGain = 0.6f;
// Shelves are designed with their slope; one that no report has set yet starts with the slope
// of the steepest shelf that does not overshoot.
constexpr double InitialSlope = 6.0;

} // namespace

PEQCurvePlotter::PEQCurvePlotter(QObject* parent, int step)
    : QObject(parent)
    , m_step(step)
{
    qRegisterMetaType<QList<QMap<float, float>>>();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PEQCurvePlotter::timerTick);
    // The setter only stores and emits; this connection is what redraws the bands.
    connect(this, &PEQCurvePlotter::boundRectangleChanged, this, &PEQCurvePlotter::onBoundRectangleChanged);
}

void PEQCurvePlotter::init(const QString&, int bandCount)
{
    m_bandCount = std::clamp(bandCount, 0, int(MaxBands));
    m_calculator.setBandCount(m_bandCount);
    m_decades = Decades;
    m_logLow = LogLow;
    m_curves.clear();
    for (int i = 0; i < m_bandCount; ++i) {
        CurveCalculator::Band& band = m_calculator.band(i);
        band.q = 1.0;
        band.gain = 0.0;
        band.freq = 22000.0;
        band.type = CurveCalculator::Peaking;
        band.slope = InitialSlope;
        m_curves.append(Curve());
    }
    // The extra entry is the resultant, at index m_bandCount; rebuildResultant relies on it being
    // last.
    m_curves.append(Curve());
}

// With the curve list empty, refreshBandPoints returns at once: reports still update the records,
// but nothing is drawn until init.
void PEQCurvePlotter::clearData()
{
    m_timer.stop();
    m_curves.clear();
}

void PEQCurvePlotter::setBoundRectangle(const QRectF& rect)
{
    m_boundRectangle = rect;
    emit boundRectangleChanged(rect);
}

void PEQCurvePlotter::onBoundRectangleChanged(const QRectF& rect)
{
    m_boundRectangle = rect;
    for (int b = 0; b < m_bandCount; ++b) {
        // Each call emits curvesChanged, and until the last band is done the resultant mixes
        // curves of the old and the new width.
        refreshBandPoints(b);
    }
}

void PEQCurvePlotter::onValueChanged(int band, const QString& param, double val, bool fromDevice)
{
    if (!fromDevice || !validBand(band) || !std::isfinite(val)) {
        return;
    }
    CurveCalculator::Band& record = m_calculator.band(band);
    double* field = nullptr;
    double converted = val;
    if (param == QLatin1String("freq")) {
        field = &record.freq;
        converted = std::exp(val * 7.00306510925293 + 2.995732307434082); // 20 Hz * 1100^val
    } else if (param == QLatin1String("gain")) {
        field = &record.gain;
        const bool pass = record.type == CurveCalculator::LowPass || record.type == CurveCalculator::HighPass;
        // 0.5 is 0 dB and 0.75 is 10 dB. The type known when the gain arrives decides; a type
        // report leaves the gain as it is.
        converted = pass ? PassBandGain : val * 40.0 - 20.0;
    } else if (param == QLatin1String("q")) {
        field = &record.q;
        converted = std::pow(300.0, val) * double(0.05f); // 0.05 .. 15
    } else if (param == QLatin1String("slope")) {
        field = &record.slope;
    } else if (param == QLatin1String("type")) {
        // Every type outside 0..4 draws as a peaking band; keep the number within an int.
        const int type = static_cast<int>(std::clamp(val, -1.0, 5.0));
        if (type == record.type) {
            return;
        }
        record.type = type;
        refreshBandPoints(band);
        return;
    } else {
        return;
    }
    // The exact comparison drops repeated reports, which would otherwise recompute every pixel.
    if (converted == *field) {
        return;
    }
    *field = converted;
    if (param != QLatin1String("slope")) {
        m_values.insert({band, param}, converted);
    }
    refreshBandPoints(band);
}

void PEQCurvePlotter::refreshBandPoints(int band)
{
    const float width = static_cast<float>(m_boundRectangle.width());
    const float half = static_cast<float>(m_boundRectangle.height());
    if (m_curves.isEmpty() || width <= 0.0f || !validBand(band) || band >= m_curves.size()) {
        return;
    }
    m_step = 1;
    const int columns = pixelColumns();
    m_calculator.prep(band);
    const bool flat = m_calculator.band(band).gain == 0.0;
    Curve curve;
    for (int column = 0; column < columns; column += m_step) {
        const float x = float(column);
        float y = 0.0f;
        if (!flat) {
            // Column 0 is 20 Hz and half the width about 663 Hz.
            const float f = std::pow(10.0f, m_decades * x / width + m_logLow);
            // With half at 100 pixels, 10 dB lands 50 pixels above the line.
            y = std::clamp(m_calculator.gainForFreq(f), -MaxDb, MaxDb) * half / MaxDb;
        }
        curve.insert(x, y);
    }
    m_curves[band] = curve;
    if (m_curves.size() >= m_bandCount) {
        rebuildResultant();
    }
    emit curvesChanged(m_curves);
}

// Each band's curve averaged between a pixel and the next, summed over the bands.
void PEQCurvePlotter::rebuildResultant()
{
    Curve resultant;
    float last = 0.0f;
    const int columns = pixelColumns();
    for (int column = 0; column < columns; ++column) {
        const float x = float(column);
        float sum = 0.0f;
        for (int i = 0; i < m_bandCount; ++i) {
            const Curve& curve = m_curves[i];
            const auto at = curve.lowerBound(x);
            // A band not drawn yet has an empty curve and adds nothing.
            if (at == curve.cend()) {
                continue;
            }
            const auto next = curve.upperBound(x);
            // Values 4 at this pixel and 6 at the next add 5; a curve's last point has no
            // neighbour and counts alone. The sum is not clamped, so two bands at +20 dB reach
            // twice the height.
            sum += (at.value() + (next == curve.cend() ? at.value() : next.value())) / 2.0f;
        }
        resultant.insert(x, sum);
        last = x;
    }
    if (!resultant.isEmpty()) {
        resultant[last] = 0.0f;
    }
    m_curves.last() = resultant;
}

int PEQCurvePlotter::pixelColumns() const
{
    // The cap comes before the cast and keeps it within an int. A width of 100.5 gives 101
    // columns, 0 to 100.
    const double width = std::min(m_boundRectangle.width(), double(MaxWidth));
    return width > 0.0 ? static_cast<int>(std::ceil(width)) : 0;
}

// The y returned counts upwards from the 0 dB line, while the y that setControlPoint takes runs
// down from the +20 dB line. A frequency never stored reads 0, which has no logarithm, so it is
// placed at x 0.
QPointF PEQCurvePlotter::controlPoint(int band) const
{
    const double width = m_boundRectangle.width();
    const double half = m_boundRectangle.height();
    const double f = value(band, QStringLiteral("freq"));
    const double g = value(band, QStringLiteral("gain"));
    const double x = f > 0.0 ? width * (std::log(f) - LnLow) / LnSpan : 0.0;
    return {x, g * half / MaxDb};
}

void PEQCurvePlotter::setControlPoint(int band, int x, int y)
{
    const float width = static_cast<float>(m_boundRectangle.width());
    const float half = static_cast<float>(m_boundRectangle.height());
    if (!validBand(band) || width <= 0.0f || half <= 0.0f) {
        return;
    }
    m_lastNormFreq = float(x) / width;
    m_values.insert({band, QStringLiteral("freq")}, double(std::exp(float(x) / width * LnSpan + LnLow)));
    switch (m_calculator.band(band).type) {
    case CurveCalculator::LowPass:
        m_lastNormFreq = std::max(m_lastNormFreq, PassLimit);
        m_lastNormGain = PassNormGain;
        break;
    case CurveCalculator::HighPass:
        m_lastNormFreq = std::min(m_lastNormFreq, PassLimit);
        m_lastNormGain = PassNormGain;
        break;
    default:
        // With half at 100, y 50 gives 0.75, which onValueChanged would turn into 10 dB, the same
        // figure that is stored below.
        m_lastNormGain = 1.0f - float(y) / (2.0f * half);
        break;
    }
    m_values.insert({band, QStringLiteral("gain")}, double((half - float(y)) * MaxDb / half));
    // A running timer is not restarted: later moves only overwrite the pair, so a steady drag
    // still announces as it goes.
    if (!m_timer.isActive()) {
        m_timer.start(TouchTimerMs);
    }
}

void PEQCurvePlotter::finishDrag()
{
    if (m_timer.isActive()) {
        // Stopped first, so that the timeout does not announce the same pair again.
        m_timer.stop();
        timerTick();
    }
}

void PEQCurvePlotter::timerTick()
{
    emit newFrequency(m_lastNormFreq);
    emit newGain(m_lastNormGain);
}

// Uses the constants, not the members that init sets, so it works before init. On a width of 1000
// pixels, 1 kHz gives about 558.6.
float PEQCurvePlotter::xForFreq(float hertz) const
{
    const float width = static_cast<float>(m_boundRectangle.width());
    const float half = static_cast<float>(m_boundRectangle.height());
    if (width == 0.0f || half == 0.0f) {
        return 0.0f;
    }
    return width * (std::log10(std::clamp(hertz, 20.0f, 22000.0f)) - LogLow) / Decades;
}

// -20 dB gives 0, 0 dB gives half and +20 dB gives twice half.
float PEQCurvePlotter::yForGain(float decibels) const
{
    const float width = static_cast<float>(m_boundRectangle.width());
    const float half = static_cast<float>(m_boundRectangle.height());
    if (width == 0.0f || half == 0.0f) {
        return 0.0f;
    }
    return (std::clamp(decibels, -MaxDb, MaxDb) + MaxDb) / (2.0f * MaxDb) * 2.0f * half;
}

// Evaluates the band that refreshBandPoints prepared last; it does not prepare one itself.
QPair<float, float> PEQCurvePlotter::gainPointForLogFreq(int x) const
{
    const float width = static_cast<float>(m_boundRectangle.width());
    if (width <= 0.0f) {
        return {0.0f, 0.0f};
    }
    const float f = std::pow(10.0f, Decades * float(x) / width + LogLow);
    const float g = std::clamp(m_calculator.gainForFreq(f), -MaxDb, MaxDb);
    return {g * static_cast<float>(m_boundRectangle.height()) / MaxDb, g};
}
