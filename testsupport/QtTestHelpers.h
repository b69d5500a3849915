#pragma once

#include "Patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace OmbrelTest {

// Runs the event loop until the predicate holds or the time runs out (longer in the sanitizer
// builds); returns the predicate's last answer.
template <typename Predicate>
bool waitFor(Predicate predicate, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(patientMs(timeoutMs));
    while (!predicate()) {
        if (deadline.hasExpired()) {
            return predicate();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for the time given, in every build: a pause in a case's story (letting
// queued reports arrive, or showing that nothing more follows), not a wait that gives up.
inline void runEventsFor(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

} // namespace OmbrelTest

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable Qt texts in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}
