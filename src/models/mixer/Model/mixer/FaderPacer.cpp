/*
 * Moves of a held fader mark the position unwritten, and flush writes it once, from the timer or
 * on release.
 */
#include "Model/mixer/FaderPacer.h"

namespace Nestra {

FaderPacer::FaderPacer(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_pressed) {
            flush();
        }
    });
}

void FaderPacer::setPressed(bool pressed)
{
    if (pressed == m_pressed) {
        return;
    }
    m_pressed = pressed;
    if (!pressed) {
        m_timer.stop();
        // Written before pressedChanged, so listeners to the release find the final value already
        // sent.
        flush();
    }
    emit pressedChanged(pressed);
}

void FaderPacer::setPosition(double position)
{
    if (position == m_position) {
        return;
    }
    m_position = position;
    emit positionChanged(position);
    if (m_pressed) {
        m_unwritten = true;
        // A running timer is not restarted, or a steady drag would keep postponing the write:
        // moves at 0, 20 and 40 ms give one write at 50 ms, of the last position.
        if (!m_timer.isActive()) {
            m_timer.start();
        }
    }
}

void FaderPacer::setIntervalMs(int intervalMs)
{
    if (intervalMs != m_timer.interval()) {
        m_timer.setInterval(intervalMs);
        emit intervalMsChanged(intervalMs);
    }
}

void FaderPacer::flush()
{
    if (m_unwritten) {
        m_unwritten = false;
        emit write(m_position);
    }
}

} // namespace Nestra
