#pragma once

#include "FakeMixer.h"

#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>

// A fake mixer on a thread of its own, as a mixer on the network goes on answering whatever
// the application's GUI thread is doing: a whole-application run that builds or draws a screen
// for seconds on a loaded machine must not leave its mixer silent for as long, or the link's
// watchdog rightly drops it. The fake is made, set up and ended on its thread; lineReceived is
// called there as well. The hand-overs between the threads go through locks of our own, which
// ThreadSanitizer sees.
class FakeMixerThread : private QThread
{
public:
    FakeMixerThread(QByteArray modelLine, const QHostAddress& address, quint16 port,
                    std::function<void(FakeMixer&)> setUp = {})
        : m_modelLine(std::move(modelLine))
        , m_address(address)
        , m_port(port)
        , m_setUp(std::move(setUp))
    {
        setObjectName(QStringLiteral("fake mixer"));
        start();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_fake != nullptr; });
    }

    ~FakeMixerThread() override
    {
        {
            // Orders all this thread did with the fake before the fake's thread ends it.
            std::lock_guard<std::mutex> lock(m_mutex);
        }
        quit();
        wait();
        // The thread's last unlock orders all it did before what follows here.
        std::lock_guard<std::mutex> lock(m_mutex);
    }

    FakeMixerThread(const FakeMixerThread&) = delete;
    FakeMixerThread& operator=(const FakeMixerThread&) = delete;

    FakeMixer& fake() { return *m_fake; }
    const FakeMixer& fake() const { return *m_fake; }

private:
    void run() override
    {
        {
            FakeMixer fake(m_modelLine, m_address, m_port);
            if (m_setUp) {
                m_setUp(fake);
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_fake = &fake;
            }
            m_changed.notify_all();
            exec();
            // After the destructor's lock: nothing reads the fake any more.
            std::lock_guard<std::mutex> lock(m_mutex);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fake = nullptr;
    }

    const QByteArray m_modelLine;
    const QHostAddress m_address;
    const quint16 m_port;
    const std::function<void(FakeMixer&)> m_setUp;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    FakeMixer* m_fake = nullptr;
};
