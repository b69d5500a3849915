#pragma once

#include <QObject>
#include <QTimer>

namespace Nestra {

// Paces the writes of a held fader into a model: while the fader is pressed, a move
// starts a timer (unless it runs) and the position is written when it fires; when the
// fader is let go, a position not yet written is written at once, so the model keeps the
// last value the user set instead of the one of the last timer tick. Positions set while
// the fader is not held are the model's own and are not written back.
class FaderPacer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(int intervalMs READ intervalMs WRITE setIntervalMs NOTIFY intervalMsChanged)

public:
    explicit FaderPacer(QObject* parent = nullptr);

    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    double position() const { return m_position; }
    void setPosition(double position);
    int intervalMs() const { return m_timer.interval(); }
    void setIntervalMs(int intervalMs);

signals:
    // The position to write into the model.
    void write(double position);
    void pressedChanged(bool pressed);
    void positionChanged(double position);
    void intervalMsChanged(int intervalMs);

private:
    void flush();

    QTimer m_timer;
    bool m_pressed = false;
    double m_position = 0.0;
    bool m_unwritten = false;
};

} // namespace Nestra
