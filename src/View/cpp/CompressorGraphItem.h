#pragma once

#include <QQuickPaintedItem>

// Draws the transfer curve of a compressor.
class CompressorGraphItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit CompressorGraphItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};
