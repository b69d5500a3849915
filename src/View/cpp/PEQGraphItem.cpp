/*
 * Hands its parent to QQuickPaintedItem; its paint function draws nothing.
 */
#include "View/cpp/PEQGraphItem.h"

PEQGraphItem::PEQGraphItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

void PEQGraphItem::paint(QPainter*) {}
