/*
 * Hands its parent to QQuickPaintedItem; its paint function draws nothing.
 */
#include "View/cpp/BrushedRectangle.h"

BrushedRectangle::BrushedRectangle(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{}

void BrushedRectangle::paint(QPainter*) {}
