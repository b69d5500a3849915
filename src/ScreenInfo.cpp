/*
 * Derives the two factors from fixed reference and target sizes whenever the screen or its
 * geometry changes, while a change of the dots per inch sets the font factor alone, so the later
 * of the two events decides it.
 */
#include "ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

ScreenInfo::ScreenInfo(QObject* parent)
    : QObject(parent)
    , m_currentScreen(QGuiApplication::primaryScreen())
{
    onGeometryChanged(m_currentScreen ? m_currentScreen->geometry() : QRect());
}

void ScreenInfo::setScaleFactor(double factor)
{
    if (factor != m_scaleFactor) {
        m_scaleFactor = factor;
        emit scaleFactorChanged(factor);
    }
}

void ScreenInfo::setFontFactor(double factor)
{
    if (factor != m_fontFactor) {
        m_fontFactor = factor;
        emit fontFactorChanged(factor);
    }
}

void ScreenInfo::onCurrentScreenChanged(QScreen* currentScreen)
{
    m_currentScreen = currentScreen;
    onGeometryChanged(currentScreen ? currentScreen->geometry() : QRect());
}

void ScreenInfo::onGeometryChanged(const QRect&)
{
    // The smaller ratio wins so that both dimensions fit: 1024 / 1366 is about 0.7496 and 768 /
    // 1024 is 0.75, which gives a scale of 0.7496 and a font factor of about 0.862.
    const double scale = std::min(m_targetWidth / m_referenceWidth, m_targetHeight / m_referenceHeight);
    setScaleFactor(scale);
    setFontFactor(scale * 1.15);
}

void ScreenInfo::onLogicalDotsPerInchChanged(double dpi)
{
    // 96 dpi gives 1.0 and 120 dpi gives 1.25.
    setFontFactor(dpi / m_referenceResolution);
}
