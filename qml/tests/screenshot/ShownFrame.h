#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>

namespace OmbrelTest {

// Waits until the window has shown a frame of its scene as it is at the call, however slow its
// renderer: asks for a frame (a window's update draws one, changed or not) and waits for the
// first frame shown whose synchronisation with the scene came after the request. The render
// loop may emit from its own thread, while the scene waits for it. False when no such frame
// came within `timeoutMs`.
inline bool waitForShownFrame(QQuickWindow* window, int timeoutMs)
{
    if (!window) {
        return false;
    }
    enum Step
    {
        Asked,
        Synchronised,
        Shown
    };
    auto step = std::make_shared<std::atomic<Step>>(Asked);
    const auto advance = [step](Step from, Step to) {
        return [step, from, to] {
            Step expected = from;
            step->compare_exchange_strong(expected, to);
        };
    };
    const auto synchronised = QObject::connect(window, &QQuickWindow::afterSynchronizing, window,
                                               advance(Asked, Synchronised), Qt::DirectConnection);
    const auto shown = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                        advance(Synchronised, Shown), Qt::DirectConnection);
    window->update();
    const bool came = QTest::qWaitFor([&step] { return step->load() == Shown; }, timeoutMs);
    QObject::disconnect(synchronised);
    QObject::disconnect(shown);
    return came;
}

} // namespace OmbrelTest
