/*
 * Converts between axis values, normalised positions from 0 to 1 and item pixels, and draws a
 * background with grid lines as scene graph nodes. The conversions go through Axis::position and
 * its inverse valueAt, so linear and logarithmic axes share the rest of the code. Screen y grows
 * downwards, so each vertical conversion subtracts from 1. On each update the grid is rebuilt
 * under a root node that is kept between frames.
 */
#include "View/cpp/Graph.h"

#include <QSGNode>
#include <QSGSimpleRectNode>

#include <algorithm>
#include <cmath>

namespace Nestra {

// Maps min to 0 and max to 1; values outside the range are not clamped. min and max must differ,
// and on a logarithmic axis they and v must be positive. With min 20 and max 20000, v = 200 gives
// log10(10) / log10(1000) = 1/3.
float Graph::Axis::position(float v) const
{
    if (logScale) {
        return std::log10(v / min) / std::log10(max / min);
    }
    return (v - min) / (max - min);
}

float Graph::Axis::valueAt(float c) const
{
    if (logScale) {
        // The inverse of position: with min 20 and max 20000, c = 1/3 gives 20 * 10^1 = 200.
        return min * std::pow(10.0f, c * std::log10(max / min));
    }
    return min + c * (max - min);
}

Graph::Graph(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode and the item stays invisible.
    setFlag(ItemHasContents, true);
}

void Graph::setColor(const QColor& color)
{
    m_color = color;
    emit colorChanged();
}

void Graph::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    emit borderColorChanged();
}

void Graph::setPrimaryLineColor(const QColor& color)
{
    m_primaryLineColor = color;
    emit primaryLineColorChanged();
}

void Graph::setShowKnobs(bool show)
{
    m_showKnobs = show;
}

void Graph::setShowAxes(bool show)
{
    m_showAxes = show;
}

float Graph::graphToScreenX(float v) const
{
    return float(m_x.position(v) * width());
}

float Graph::graphToScreenY(float v) const
{
    // The maximum is at the top.
    return float((1.0f - m_y.position(v)) * height());
}

double Graph::normValToScreenX(double n) const
{
    return n * width();
}

double Graph::normValToScreenY(double n) const
{
    return (1.0 - n) * height();
}

float Graph::screenToGraphX(float s) const
{
    return m_x.valueAt(float(s / width()));
}

float Graph::screenToGraphY(float s) const
{
    // Undoes the flip of graphToScreenY: at a height of 200, s = 50 gives the position 0.75.
    return m_y.valueAt(float(1.0 - s / height()));
}

float Graph::screenToNormValX(float s) const
{
    // Unlike screenToGraphX, this clamps, so a drag beyond the item's edge stays at 0 or 1.
    return std::clamp(float(s / width()), 0.0f, 1.0f);
}

float Graph::screenToNormValY(float s) const
{
    return std::clamp(float(1.0 - s / height()), 0.0f, 1.0f);
}

QVector2D Graph::graphToScreen(QVector2D v) const
{
    return {graphToScreenX(v.x()), graphToScreenY(v.y())};
}

QVector2D Graph::screenToGraph(QVector2D s) const
{
    return {screenToGraphX(s.x()), screenToGraphY(s.y())};
}

void Graph::appendRect(QSGNode* parent, const QRectF& rect, const QColor& color)
{
    auto* node = new QSGSimpleRectNode(rect, color);
    // The parent deletes the node with itself; drawAxes deletes it earlier when it redraws.
    node->setFlag(QSGNode::OwnedByParent);
    node->markDirty(QSGNode::DirtyForceUpdate);
    parent->appendChildNode(node);
}

void Graph::DrawBackground(QSGNode* node) const
{
    appendRect(node, boundingRect(), m_color);
}

QSGNode* Graph::drawAxes(QSGNode* oldNode) const
{
    // The root is kept and its contents drawn anew.
    QSGNode* root = oldNode ? oldNode : new QSGNode;
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    // Hidden axes leave out the background too, but the emptied root is still returned for the
    // next update.
    if (!m_showAxes) {
        return root;
    }
    // Nodes paint in the order they are appended, so the background comes first and the lines lie
    // over it.
    DrawBackground(root);
    const QRectF r = boundingRect();
    const QColor darker = m_primaryLineColor.darker(200);
    // Lines start at their coordinate rather than being centred on it.
    const auto vertical = [&](const QVector<float>& values, const QColor& color, qreal lineWidth) {
        for (float v : values) {
            const qreal x = m_x.position(v) * r.width();
            appendRect(root, QRectF(x, r.top(), lineWidth, r.height()), color);
        }
    };
    const auto horizontal = [&](const QVector<float>& values, const QColor& color, qreal lineWidth) {
        for (float v : values) {
            const qreal y = (1.0f - m_y.position(v)) * r.height();
            appendRect(root, QRectF(r.left(), y, r.width(), lineWidth), color);
        }
    };
    vertical(m_x.major, m_primaryLineColor, 2);
    vertical(m_x.minor, darker, 1);
    vertical(m_x.fine, darker, 0.5);
    horizontal(m_y.major, m_primaryLineColor, 2);
    horizontal(m_y.minor, darker, 1);
    horizontal(m_y.fine, darker, 1);
    return root;
}

QSGNode* Graph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    return drawAxes(oldNode);
}

} // namespace Nestra
