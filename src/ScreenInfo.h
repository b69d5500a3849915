#pragma once

#include <QObject>
#include <QRect>

class QScreen;

// The factors by which the scene scales its layout (scaleFactor) and its text (fontFactor).
// The layout numbers of the scene refer to a 1366 x 1024 design scaled to 1024 x 768, so the
// factors do not depend on the screen's geometry.
class ScreenInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(double fontFactor READ fontFactor WRITE setFontFactor NOTIFY fontFactorChanged)

public:
    explicit ScreenInfo(QObject* parent = nullptr);

    double scaleFactor() const { return m_scaleFactor; }
    // Stores and signals only when the value differs.
    void setScaleFactor(double factor);
    double fontFactor() const { return m_fontFactor; }
    void setFontFactor(double factor);

public slots:
    void onCurrentScreenChanged(QScreen* currentScreen);

protected slots:
    void onGeometryChanged(const QRect& geometry);
    void onLogicalDotsPerInchChanged(double dpi);

signals:
    void scaleFactorChanged(double scaleFactor);
    void fontFactorChanged(double fontFactor);

private:
    double m_scaleFactor = 0;
    double m_fontFactor = 0;
    QScreen* m_currentScreen = nullptr;
    double m_referenceResolution = 96.0;
    double m_referenceWidth = 1366.0;
    double m_referenceHeight = 1024.0;
    double m_targetWidth = 1024.0;
    double m_targetHeight = 768.0;
};
