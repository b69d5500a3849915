#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>
#include <vector>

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

// Waits until what `state` reads of the scene stands still in what the window shows: a frame of
// the scene as it is is shown (see waitForShownFrame) and `state` reads after it what it read
// before it. The render loop steps animations by frames, so an opening, a slide or a fade ends
// after as many frames however slowly they come. False at once for a window that shows nothing,
// and when the scene still changed after `timeoutMs`.
template <typename State>
bool waitForStillFrame(QQuickWindow* window, const State& state, int timeoutMs)
{
    if (!window || !window->isExposed()) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    auto before = state();
    while (timer.elapsed() < timeoutMs) {
        const int left = int(timeoutMs - timer.elapsed());
        const bool shown = waitForShownFrame(window, left > 0 ? left : 1);
        auto after = state();
        if (shown && after == before) {
            return true;
        }
        before = std::move(after);
    }
    return false;
}

// How an item of the scene is shown: where it lies in the scene (moved, scaled or turned with its
// parents), how opaque it is, and its colour (a rectangle's or a text's).
struct ShownItem
{
    const QQuickItem* item;
    QRectF rect;
    qreal opacity;
    QRgb colour;

    bool operator==(const ShownItem& other) const
    {
        return item == other.item && rect == other.rect && opacity == other.opacity && colour == other.colour;
    }
};

inline void collectShownItems(const QQuickItem* item, std::vector<ShownItem>& into)
{
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    const QVariant colour = item->property("color");
    into.push_back({item, item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), item->opacity(),
                    colour.canConvert<QColor>() ? colour.value<QColor>().rgba() : 0});
    for (const QQuickItem* child : item->childItems()) {
        collectShownItems(child, into);
    }
}

// Every shown item of the window's scene as it is shown: what moves, grows, fades or changes
// colour changes it.
inline std::vector<ShownItem> shownItems(const QQuickWindow* window)
{
    std::vector<ShownItem> items;
    collectShownItems(window->contentItem(), items);
    return items;
}

// Waits until the window's whole scene stands still in what the window shows (shownItems).
inline bool waitForStillScene(QQuickWindow* window, int timeoutMs)
{
    return waitForStillFrame(
        window, [window] { return shownItems(window); }, timeoutMs);
}

} // namespace OmbrelTest
