#pragma once

#include <QQuickPaintedItem>

// A rectangle painted with a brushed-metal texture.
class BrushedRectangle : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit BrushedRectangle(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};
