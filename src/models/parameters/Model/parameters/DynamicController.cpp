/*
 * Connects the knobs and the signal dot of a compressor's transfer graph to a CompressorModel.
 * Knob moves arrive in setKnobGraphPosition, are converted from screen to normalised positions and
 * written to the model, which holds threshold and ratio. The input level and the bypass state are
 * kept here, and a new level places the dot on the curve computed from the model. Without a model,
 * the threshold and ratio setters do nothing.
 */
#include "Model/parameters/DynamicController.h"

#include "Model/parameters/CompressorModel.h"

#include <QMetaMethod>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

#include <algorithm>

namespace Nestra {

DynamicController::DynamicController(QQuickItem* parent)
    : Graph(parent)
{
    // Normalised axes, the transfer graph's input across and output up, with a line at every
    // quarter.
    for (Axis* axis : {&m_x, &m_y}) {
        axis->min = 0.0f;
        axis->max = 1.0f;
        axis->minor = {0.25f, 0.5f, 0.75f};
    }
    setShowAxes(false);
}

double DynamicController::normThreshold() const
{
    return m_model ? m_model->threshold() : 0.0;
}

double DynamicController::normRatio() const
{
    return m_model ? m_model->normRatio() : 0.0;
}

void DynamicController::setCompModel(CompressorModel* model)
{
    // The colours are set on each call, even when the model stays the same.
    setColor(Qt::transparent);
    setBorderColor(QColor(64, 64, 64));
    if (m_model != model) {
        m_model = model;
        emit compModelChanged();
        update();
    }
}

void DynamicController::setNormThreshold(double t)
{
    if (!m_model) {
        return;
    }
    m_model->setThreshold(t, false);
    update();
    emit normThresholdChanged(t);
}

void DynamicController::setNormRatio(double r)
{
    if (!m_model) {
        return;
    }
    // The model is written only on a change, but the signal below goes out either way.
    if (m_model->normRatio() != r) {
        m_model->setNormRatio(r, false);
        update();
    }
    emit normRatioChanged(r);
}

void DynamicController::setInputSignalLevel(double level)
{
    m_inputSignalLevel = level;
    updateSigLvl();
    emit inputSignalLevelChanged(level);
}

void DynamicController::setIsBypassed(bool bypassed)
{
    m_isBypassed = bypassed;
    emit isBypassedChanged();
    update();
}

void DynamicController::setShowKnobs(bool show)
{
    Graph::setShowKnobs(show);
    setKnobVisibility();
}

void DynamicController::setKnobVisibility()
{
    for (QQuickItem* knob : {m_thresholdKnob.data(), m_ratioKnob.data()}) {
        if (knob) {
            knob->setVisible(true);
        }
    }
    update();
}

void DynamicController::setKnobGraphPosition(int n, double x, double y)
{
    // Knob 0 uses only its height, for the ratio, and knob 1 only its horizontal position, for the
    // threshold. Other numbers just cause a repaint.
    if (n == 0) {
        setRatioFromKnobPosition(y);
    } else if (n == 1) {
        setThresholdFromKnobPosition(x);
    }
    update();
}

void DynamicController::setThresholdFromKnobPosition(double x)
{
    const QRectF r = boundingRect();
    // Clamping keeps a knob dragged past the edge at the edge's value.
    const double t = screenToNormValX(float(std::clamp(x, r.left(), r.right())));
    if (m_model) {
        m_model->setThreshold(t, false);
        update();
        emit normThresholdChanged(t);
    }
}

void DynamicController::setRatioFromKnobPosition(double y)
{
    if (!m_model) {
        return;
    }
    const QRectF r = boundingRect();
    const float n = screenToNormValY(float(std::clamp(y, r.top(), r.bottom())));
    const float t = float(m_model->threshold());
    // The knob's height n is the output at input 1. The line from (t, t) to (1, n) rises by (n -
    // t) / (1 - t), and the ratio is the inverse: t = 0.5 and n = 0.75 give 0.5 / 0.25 = 2. At n =
    // t the quotient is infinite or NaN, which the n <= t test below catches.
    float ratio = (1.0f - t) / (n - t);
    // At or below the threshold's height the line would fall: the steepest ratio.
    if (ratio < 0.0f || ratio > MaxRatio || n <= t) {
        ratio = MaxRatio;
    } else if (ratio < MinRatio) {
        ratio = MinRatio;
    }
    // Linear position between the two limits; graphToSigDotXY applies the reverse mapping, so the
    // two must change together.
    const double norm = double(ratio - MinRatio) / (MaxRatio - MinRatio);
    if (m_model->normRatio() != norm) {
        m_model->setNormRatio(norm, false);
        update();
    }
    emit normRatioChanged(norm);
}

void DynamicController::graphToSigDotXY()
{
    if (!m_model || !m_sigDot) {
        return;
    }
    const double t = m_model->threshold();
    const double level = m_inputSignalLevel;
    // Up to the threshold the output equals the input; above it the excess is divided by the
    // ratio. With t = 0.5, level 0.9 and ratio 4, the output is 0.5 + 0.4 / 4 = 0.6.
    const double out =
        t >= level ? level : t + (level - t) / (MinRatio + (MaxRatio - MinRatio) * m_model->normRatio());
    m_sigDot->setX(float(normValToScreenX(level)));
    m_sigDot->setY(float(normValToScreenY(out)));
}

void DynamicController::updateSigLvl()
{
    graphToSigDotXY();
    update();
}

void DynamicController::appendKnob(QQuickItem* knob)
{
    if (!knob) {
        return;
    }
    // This sets the visual parent only; QObject ownership of the knob is unchanged.
    knob->setParentItem(this);
    // A knob without an index property is numbered by arrival: the first becomes the ratio knob,
    // the next the threshold knob.
    const int index =
        knob->property("index").isValid() ? knob->property("index").toInt() : (m_ratioKnob ? 1 : 0);
    (index == 0 ? m_ratioKnob : m_thresholdKnob) = knob;
    const QMetaObject* meta = knob->metaObject();
    const int signal = meta->indexOfSignal("knobmove(int,double,double)");
    // Both ends are found by signature text at run time, so renaming the method or changing its
    // parameter types would still compile but break the connection. A knob without the signal is
    // kept unconnected.
    const int slot = metaObject()->indexOfMethod("setKnobGraphPosition(int,double,double)");
    if (signal >= 0) {
        connect(knob, meta->method(signal), this, metaObject()->method(slot));
    }
}

void DynamicController::createSigLevelDot(QQuickItem* sigdot)
{
    if (!sigdot) {
        return;
    }
    sigdot->setParentItem(this);
    sigdot->setProperty("isBypassed", m_isBypassed);
    // Must be set before graphToSigDotXY, which returns early without a dot.
    m_sigDot = sigdot;
    graphToSigDotXY();
}

QSGGeometry* DynamicController::getLineGeometry(QSGNode* node, int count) const
{
    // Each call appends a new line node. The node owns geometry and material and is itself deleted
    // with its parent, so the caller fills in the count vertices, which start uninitialised, but
    // must not delete the result.
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), count);
    geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
    geometry->setLineWidth(5);
    auto* material = new QSGFlatColorMaterial;
    material->setColor(m_curveColor);
    material->setFlag(QSGMaterial::Blending);
    auto* line = new QSGGeometryNode;
    line->setGeometry(geometry);
    line->setMaterial(material);
    line->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial | QSGNode::OwnedByParent);
    node->appendChildNode(line);
    return geometry;
}

} // namespace Nestra
