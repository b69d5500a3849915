/*
 * Converts between graph values, pixels and normalised positions, and draws the grid as
 * scene-graph nodes. Each axis maps a value to a position from 0 to 1 and back; the conversions
 * scale that by the item's size and flip y. For a frame, updatePaintNode calls the virtual
 * drawTree, whose base version is drawAxes. On a hardware renderer that tree is returned as it is;
 * on the software renderer it is built temporarily, painted by paintTree into an image and shown
 * through one image node.
 */
#include "View/cpp/Graph.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRendererInterface>
#include <QSGSimpleRectNode>
#include <QSGTransformNode>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Nestra {

// On a logarithmic axis from 20 to 20000, the value 200 lies at log10(10) / log10(1000) = 1/3.
float Graph::Axis::position(float v) const
{
    if (logScale) {
        return std::log10(v / min) / std::log10(max / min);
    }
    return (v - min) / (max - min);
}

// The inverse of position: on the axis from 20 to 20000, c = 1/3 gives 20 * 10^(1/3 * 3) = 200.
float Graph::Axis::valueAt(float c) const
{
    if (logScale) {
        return min * std::pow(10.0f, c * std::log10(max / min));
    }
    return min + c * (max - min);
}

Graph::Graph(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode.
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
    return m_y.valueAt(float(1.0 - s / height()));
}

float Graph::screenToNormValX(float s) const
{
    return std::clamp(float(s / width()), 0.0f, 1.0f);
}

// In an item 200 pixels high, s = 50 gives 0.75, while s = -10, above the item, gives 1.05 and is
// clamped to 1.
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
    // The parent deletes the node along with itself, so deleting a root frees all rectangles
    // appended to it.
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
    // Emptying the root first keeps the grid of earlier frames, and the nodes subclasses appended
    // to it, from piling up.
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    if (!m_showAxes) {
        return root;
    }
    // Children are drawn in the order they are appended: the background has to come first, and
    // horizontal lines lie over vertical ones.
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

QSGNode* Graph::drawTree(QSGNode* oldNode)
{
    return drawAxes(oldNode);
}

namespace {

bool softwareRenderer(const QQuickWindow* window)
{
    const QSGRendererInterface* renderer = window ? window->rendererInterface() : nullptr;
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

// Paints one geometry node: its triangles filled and its lines stroked in the colour of its
// flat-colour material. Other materials and drawing modes are not used by the graphs.
void paintGeometry(QPainter& painter, const QSGGeometryNode& node)
{
    const auto* material = dynamic_cast<const QSGFlatColorMaterial*>(node.material());
    const QSGGeometry* geometry = node.geometry();
    // The vertices are read below as plain x, y pairs, so geometry with any other vertex size is
    // left out.
    if (!material || !geometry || geometry->sizeOfVertex() != int(sizeof(QSGGeometry::Point2D))) {
        return;
    }
    const QColor colour = material->color();
    // A rectangle node knows its rectangle, so it is filled directly instead of through its
    // triangles.
    if (const auto* rect = dynamic_cast<const QSGSimpleRectNode*>(&node)) {
        painter.fillRect(rect->rect(), colour);
        return;
    }
    const QSGGeometry::Point2D* v = geometry->vertexDataAsPoint2D();
    const int count = geometry->vertexCount();
    const auto at = [v](int i) { return QPointF(v[i].x, v[i].y); };
    // All triangles go into one path that is filled once, so a translucent colour is not blended
    // twice where they meet. With the winding rule, areas covered twice in the same direction stay
    // filled; the default odd-even rule would leave holes there.
    QPainterPath triangles;
    triangles.setFillRule(Qt::WindingFill);
    const auto triangle = [&](int a, int b, int c) {
        triangles.addPolygon(QPolygonF(QVector<QPointF>{at(a), at(b), at(c)}));
        triangles.closeSubpath();
    };
    QPolygonF line;
    switch (geometry->drawingMode()) {
    case QSGGeometry::DrawTriangleStrip:
        // Each vertex from the third on forms a triangle with the two before it: four vertices
        // give (0, 1, 2) and (1, 2, 3).
        for (int i = 2; i < count; ++i) {
            triangle(i - 2, i - 1, i);
        }
        break;
    case QSGGeometry::DrawTriangles:
        // Vertices left over after the last full group of three are ignored: seven give two
        // triangles.
        for (int i = 2; i < count; i += 3) {
            triangle(i - 2, i - 1, i);
        }
        break;
    case QSGGeometry::DrawTriangleFan:
        for (int i = 2; i < count; ++i) {
            triangle(0, i - 1, i);
        }
        break;
    case QSGGeometry::DrawLineStrip:
        for (int i = 0; i < count; ++i) {
            line << at(i);
        }
        // Lines thinner than 1 are drawn 1 wide.
        painter.setPen(QPen(colour, qMax<qreal>(1.0, geometry->lineWidth())));
        painter.drawPolyline(line);
        break;
    case QSGGeometry::DrawLines:
        painter.setPen(QPen(colour, qMax<qreal>(1.0, geometry->lineWidth())));
        for (int i = 1; i < count; i += 2) {
            painter.drawLine(at(i - 1), at(i));
        }
        break;
    default:
        break;
    }
    if (!triangles.isEmpty()) {
        painter.fillPath(triangles, colour);
    }
}

// Paints a node, then its children in order, so later siblings cover earlier ones. The save and
// restore pair confines a node's transform and opacity to its own subtree.
void paintTree(QPainter& painter, const QSGNode& node)
{
    painter.save();
    switch (node.type()) {
    case QSGNode::GeometryNodeType:
        paintGeometry(painter, static_cast<const QSGGeometryNode&>(node));
        break;
    case QSGNode::TransformNodeType:
        // Passing true combines the matrix with those of the ancestors instead of replacing them.
        painter.setTransform(static_cast<const QSGTransformNode&>(node).matrix().toTransform(), true);
        break;
    case QSGNode::OpacityNodeType:
        // Opacities multiply down the tree: 0.5 inside 0.5 paints at 0.25.
        painter.setOpacity(painter.opacity() * static_cast<const QSGOpacityNode&>(node).opacity());
        break;
    default:
        break;
    }
    for (const QSGNode* child = node.firstChild(); child; child = child->nextSibling()) {
        paintTree(painter, *child);
    }
    painter.restore();
}

} // namespace

QSGNode* Graph::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QQuickWindow* shownIn = window();
    if (!softwareRenderer(shownIn)) {
        return drawTree(oldNode);
    }
    const qreal ratio = shownIn->effectiveDevicePixelRatio();
    // Rounded up so that the image covers the whole item: a width of 100.5 at ratio 1.5 is 150.75
    // and takes 151 pixels.
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (pixels.isEmpty()) {
        // Nothing of it shows; the last picture, if any, stays as it is.
        return oldNode;
    }
    // Built from null rather than oldNode, which in this branch is the image node and not a tree
    // root. The tree is freed on return.
    const std::unique_ptr<QSGNode> tree(drawTree(nullptr));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter work in item coordinates, as the nodes do, while the image holds device
    // pixels.
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, and whatever the tree does not cover must stay
    // see-through.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is turned into a texture.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintTree(painter, *tree);
    }
    // The node owns its texture and lets the previous one go when it takes the next.
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!node) {
        node = shownIn->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(shownIn->createTextureFromImage(image));
    node->setRect(boundingRect());
    return node;
}

} // namespace Nestra
