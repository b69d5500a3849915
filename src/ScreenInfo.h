#pragma once

#include <QObject>

class QScreen;

// The factors by which the scene scales its layout and its text.
class ScreenInfo : public QObject
{
    Q_OBJECT

public:
    explicit ScreenInfo(QObject* parent = nullptr);

public slots:
    void onCurrentScreenChanged(QScreen* screen);
};
