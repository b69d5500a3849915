/*
 * Hands its parent to QQuickPaintedItem; its paint function draws nothing.
 */
#include "View/cpp/CompressorGraphItem.h"

CompressorGraphItem::CompressorGraphItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

void CompressorGraphItem::paint(QPainter*) {}
