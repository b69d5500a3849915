#pragma once

#include <QBrush>
#include <QQuickPaintedItem>

// A rectangle filled with a hatched brush; the loudspeaker set-up screen lays one over a muted
// group. The default brush is a dark grey backward-diagonal hatch.
class BrushedRectangle : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QBrush brush READ brush WRITE setBrush NOTIFY brushChanged)

public:
    explicit BrushedRectangle(QQuickItem* parent = nullptr);

    QBrush brush() const { return m_brush; }
    // Takes the brush for the next paint; does not repaint by itself.
    void setBrush(const QBrush& brush);

    // Fills the item's size truncated to whole pixels.
    void paint(QPainter* painter) override;

signals:
    void brushChanged();

private:
    QBrush m_brush{QColor(0x26, 0x26, 0x26), Qt::BDiagPattern};
};
