#include "ScreenInfo.h"

ScreenInfo::ScreenInfo(QObject* parent)
    : QObject(parent)
{}

void ScreenInfo::onCurrentScreenChanged(QScreen*) {}
