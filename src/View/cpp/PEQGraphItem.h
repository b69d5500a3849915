#pragma once

#include <QQuickPaintedItem>

// Draws the response curve of a parametric equaliser.
class PEQGraphItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit PEQGraphItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};
