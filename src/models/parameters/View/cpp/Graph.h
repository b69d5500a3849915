#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVector2D>
#include <QVector>

class QSGNode;

namespace Nestra {

// Base of the scene-graph plot items: two axes (range, linear or logarithmic scale and the
// values of the grid lines), the conversions between graph values (hertz, decibels ...),
// pixels of the item and normalised positions 0..1, and the background and grid. Screen y
// grows downwards, so an axis maximum is at the top. Subclasses set the axes and add their
// curves and knobs.
class Graph : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(QColor primaryLineColor READ primaryLineColor WRITE setPrimaryLineColor NOTIFY
                   primaryLineColorChanged)
    Q_PROPERTY(bool showAxes READ showAxes WRITE setShowAxes NOTIFY showAxesChanged)
    Q_PROPERTY(bool showKnobs READ showKnobs WRITE setShowKnobs NOTIFY showKnobsChanged)
    Q_PROPERTY(int numBands READ numBands WRITE setNumBands NOTIFY numBandsChanged)

public:
    // One axis: its range in the axis unit and the values of its fine, minor and major grid
    // lines. A logarithmic axis needs a positive range.
    struct Axis
    {
        int logScale = 0;
        float min = 0.0f;
        float max = 1.0f;
        QVector<float> fine;
        QVector<float> minor;
        QVector<float> major;

        // Where v lies along the axis, 0 at the minimum and 1 at the maximum.
        float position(float v) const;
        // The value at position c (not clamped).
        float valueAt(float c) const;
    };

    explicit Graph(QQuickItem* parent = nullptr);

    const Axis& xAxis() const { return m_x; }
    const Axis& yAxis() const { return m_y; }

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    QColor primaryLineColor() const { return m_primaryLineColor; }
    void setPrimaryLineColor(const QColor& color);
    bool showAxes() const { return m_showAxes; }
    virtual void setShowKnobs(bool show);
    bool showKnobs() const { return m_showKnobs; }
    virtual void setShowAxes(bool show);
    int numBands() const { return m_numBands; }
    void setNumBands(int bands) { m_numBands = bands; }

    Q_INVOKABLE float graphToScreenX(float v) const;
    Q_INVOKABLE float graphToScreenY(float v) const;
    Q_INVOKABLE double normValToScreenX(double n) const;
    Q_INVOKABLE double normValToScreenY(double n) const;
    Q_INVOKABLE float screenToGraphX(float s) const;
    Q_INVOKABLE float screenToGraphY(float s) const;
    // Clamped to 0..1.
    Q_INVOKABLE float screenToNormValX(float s) const;
    Q_INVOKABLE float screenToNormValY(float s) const;
    QVector2D graphToScreen(QVector2D v) const;
    QVector2D screenToGraph(QVector2D s) const;

    // Appends a rectangle covering the item in color to node.
    void DrawBackground(QSGNode* node) const;

signals:
    void colorChanged();
    void borderColorChanged();
    void primaryLineColorChanged();
    void horizontalDivisionsChanged();
    void showAxesChanged();
    void showKnobsChanged();
    void numBandsChanged();

protected:
    // The drawing of drawTree. Under the software renderer, which draws no geometry nodes of
    // its own, the tree is painted into an image that one image node shows.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) final;
    // Rebuilds the whole tree in oldNode (or a new root): background and grid (nothing at all
    // without showAxes). Subclasses append their curves.
    virtual QSGNode* drawTree(QSGNode* oldNode);
    // The base drawing in oldNode emptied (or a new root); subclasses append their own nodes.
    QSGNode* drawAxes(QSGNode* oldNode) const;
    // A solid rectangle node appended to parent.
    static void appendRect(QSGNode* parent, const QRectF& rect, const QColor& color);

    Axis m_x;
    Axis m_y;

private:
    QColor m_color;
    QColor m_borderColor;
    QColor m_primaryLineColor;
    bool m_showAxes = true;
    bool m_showKnobs = false;
    int m_numBands = 0;
};

} // namespace Nestra
