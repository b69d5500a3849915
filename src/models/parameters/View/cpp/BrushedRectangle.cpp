/*
 * Keeps a brush and fills the item with it.
 */
#include "View/cpp/BrushedRectangle.h"

#include <QPainter>

BrushedRectangle::BrushedRectangle(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

void BrushedRectangle::setBrush(const QBrush& brush)
{
    m_brush = brush;
    emit brushChanged();
}

void BrushedRectangle::paint(QPainter* painter)
{
    painter->setBrush(m_brush);
    // Without this the painter's default pen would outline the rectangle; the zero radii keep its
    // corners square.
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawRoundedRect(QRectF(0, 0, int(width()), int(height())), 0, 0);
}
